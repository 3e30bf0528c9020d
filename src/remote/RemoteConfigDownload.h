#pragma once

#include "platform/HttpExchange.h"

#include <QDeadlineTimer>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

// One GET of the configuration document, bounded in every way a server could
// abuse: https only (http only to this machine), redirects checked the same
// way and never to a less safe scheme, at most maximumHeadSize bytes of head
// and maximumBodySize of document, one deadline for everything, redirects
// included. The answer must be one JSON object. No cookies are sent or kept.
class RemoteConfigDownload : public QObject
{
    Q_OBJECT

public:
    struct Result {
        std::optional<QJsonObject> values; // nothing on failure
        QString error;
    };
    using Completion = std::function<void(const Result &result)>;

    static constexpr qint64 maximumBodySize = 1024 * 1024;
    static constexpr qint64 maximumHeadSize = 64 * 1024;
    static constexpr int maximumRedirects = 5;

    // Starts the download as a child of owner; the completion runs once,
    // later, from the event loop, unless owner is destroyed first.
    static void start(QObject *owner, const QUrl &url, std::chrono::milliseconds timeout, Completion completion);

    // https anywhere, http only to a loopback address.
    static bool isAllowedAddress(const QUrl &url);

private:
    RemoteConfigDownload(QObject *owner, std::chrono::milliseconds timeout, Completion completion);

    void get(const QUrl &url);
    void answered(const HttpExchange::Outcome &outcome);
    void redirect(const QByteArray &location);
    void finish(const Result &result);
    void fail(const QString &error) { finish({std::nullopt, error}); }

    Completion m_completion;
    QDeadlineTimer m_deadline;
    QUrl m_url;
    int m_redirects = 0;
};
