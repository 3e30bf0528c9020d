#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

// One GET of the configuration document, bounded in every way a server could
// abuse: https only (http only to this machine), redirects checked the same
// way and never to a less safe scheme, at most maximumBodySize bytes, a total
// deadline. The answer must be one JSON object.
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
    static constexpr int maximumRedirects = 5;

    // Starts the download; the completion runs once, later, from the event
    // loop, unless the network manager is destroyed first.
    static void start(QNetworkAccessManager &network, const QUrl &url, std::chrono::milliseconds timeout,
                      Completion completion);

    // https anywhere, http only to a loopback address.
    static bool isAllowedAddress(const QUrl &url);

private:
    RemoteConfigDownload(QNetworkAccessManager &network, Completion completion);

    void get(const QUrl &url, std::chrono::milliseconds timeout);
    void checkRedirect(const QUrl &target);
    void checkDeclaredSize();
    void readBody();
    void replyFinished();
    void finish(const Result &result);
    void fail(const QString &error) { finish({std::nullopt, error}); }

    QNetworkAccessManager &m_network;
    Completion m_completion;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QByteArray m_body;
    QTimer m_deadline;
    bool m_finished = false;
};
