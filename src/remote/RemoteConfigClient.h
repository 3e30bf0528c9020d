#pragma once

#include "remote/RemoteConfigStorage.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

enum class RemoteConfigFetchStatus { success, failure };

struct RemoteConfigSettings {
    qint64 minimumFetchInterval = 43200; // seconds
};

// The remote configuration client: fetches one JSON object of values from
// the configuration address, keeps the fetched and the active values on
// disk, and serves the active ones. Values only change through fetch() and
// activate(); everything runs on the thread that owns the client.
class RemoteConfigClient : public QObject
{
    Q_OBJECT

public:
    using FetchCompletion = std::function<void(RemoteConfigFetchStatus status, const std::optional<QString> &error)>;
    using ActivateCompletion = std::function<void(bool changed, const std::optional<QString> &error)>;

    // Stores its values in "remote-config" in the application data folder.
    static RemoteConfigClient &shared();

    explicit RemoteConfigClient(const QString &storageFolder, QObject *parent = nullptr);
    ~RemoteConfigClient() override;

    // Once at launch: reads the values kept from earlier runs.
    void configure();

    RemoteConfigSettings configSettings() const { return m_settings; }
    void setConfigSettings(const RemoteConfigSettings &settings) { m_settings = settings; }

    // Where fetch() asks: the address given to setConfigURL (the command line,
    // tests), else the environment variable OVRA_REMOTE_CONFIG_URL, else the
    // preference "remoteConfigURL". Empty: there is none. Kept on disk
    // without user info and query, which may hold credentials.
    QUrl configURL() const;
    void setConfigURL(const QUrl &url);

    // Longest a fetch may take, from request to the last byte, redirects included.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // Fetches the values unless the last successful fetch from the same
    // address is younger than expirationDuration seconds; then it completes
    // with success and without a request. The completion runs later, from the event loop,
    // with an error when there is no address, no network, a timeout, an HTTP
    // error or an unacceptable document; the fetched values then stay.
    // A fetch while one is running joins it.
    void fetch(qint64 expirationDuration, FetchCompletion completion);

    // Makes the fetched values the active ones, key by key, and keeps them
    // on disk; the completion runs before activate() returns. changed: the
    // active values differ now. A key that the value check refuses, or that
    // the fetched values lack, keeps its active value (logged).
    void activate(const ActivateCompletion &completion);

    // Says why a fetched value may not become active; nothing when it may.
    using ValueCheck = std::function<std::optional<QString>(const QString &key, const QByteArray &value)>;
    void setValueCheck(ValueCheck check) { m_valueCheck = std::move(check); }

    // An active value as raw data: a string value's UTF-8 bytes, any other
    // value as compact JSON text; empty when the key is absent.
    QByteArray configValue(const QString &key) const;

private:
    void completeFetches(RemoteConfigFetchStatus status, const std::optional<QString> &error);

    RemoteConfigStorage m_storage;
    RemoteConfigSettings m_settings;
    std::optional<QUrl> m_configURL;
    std::chrono::milliseconds m_timeout{std::chrono::seconds(20)};
    ValueCheck m_valueCheck;
    std::optional<RemoteConfigStorage::Fetched> m_fetched;
    QJsonObject m_active;
    QList<FetchCompletion> m_pendingFetches;
};
