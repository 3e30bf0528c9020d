/*
 * Implements the client's two stages. fetch() downloads a JSON object of values through
 * RemoteConfigDownload and keeps it in memory and in RemoteConfigStorage, with its fetch time and
 * a cleaned source address. activate() merges those values into the active object key by key,
 * passing each through the optional value check. Overlapping fetch calls queue their completions,
 * and completeFetches answers them together. configure() loads both sets from earlier runs; until
 * it runs, both are empty.
 */
#include "remote/RemoteConfigClient.h"

#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigDownload.h"
#include "remote/RemoteConfigLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace {

// A value as raw data: a string's UTF-8 bytes, anything else as compact JSON text.
QByteArray valueData(const QJsonValue &value)
{
    // An absent key gives empty bytes, which is what configValue returns for an unknown key.
    if (value.isUndefined())
        return {};
    if (value.isString())
        return value.toString().toUtf8();
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare number, boolean or null: its JSON text without the array around it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Qt serialises only arrays and objects, so the value is wrapped in an array: 42 becomes [42],
    // and mid(1, size - 2) keeps 42; true and null come out as true and null.
    return wrapped.mid(1, wrapped.size() - 2);
}

// The address as kept on disk: user info and query may hold credentials.
QUrl sourceAddress(const QUrl &url)
{
    // fetch compares this form, so addresses that differ only in query, user info or fragment
    // count as the same source.
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

RemoteConfigClient &RemoteConfigClient::shared()
{
    // A function-local static is built on the first call and lives until the program exits.
    static RemoteConfigClient client(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                     + QStringLiteral("/remote-config"));
    return client;
}

RemoteConfigClient::RemoteConfigClient(const QString &storageFolder, QObject *parent)
    : QObject(parent), m_storage(storageFolder)
{
}

RemoteConfigClient::~RemoteConfigClient() = default;

void RemoteConfigClient::configure()
{
    m_fetched = m_storage.readFetched();
    m_active = m_storage.readActive().value_or(QJsonObject());
}

QUrl RemoteConfigClient::configURL() const
{
    // An explicitly set address wins, even an empty one, and hides the environment variable and
    // the preference.
    if (m_configURL)
        return *m_configURL;
    if (qEnvironmentVariableIsSet("OVRA_REMOTE_CONFIG_URL"))
        return QUrl(qEnvironmentVariable("OVRA_REMOTE_CONFIG_URL"));
    return QUrl(PreferencesStore::standard().value(PreferenceKeys::remoteConfigURL));
}

void RemoteConfigClient::setConfigURL(const QUrl &url)
{
    m_configURL = url;
}

void RemoteConfigClient::fetch(qint64 expirationDuration, FetchCompletion completion)
{
    m_pendingFetches.append(std::move(completion));
    // Only the first caller starts work. Later calls while it runs just queue their completion and
    // are answered by the same completeFetches call.
    if (m_pendingFetches.size() > 1)
        return;

    // Queued so that no completion runs inside fetch() itself, matching the download path, whose
    // results arrive from the event loop.
    const auto completeLater = [this](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
        QMetaObject::invokeMethod(
            this, [this, status, error] { completeFetches(status, error); }, Qt::QueuedConnection);
    };
    const QUrl url = configURL();
    if (url.isEmpty()) {
        completeLater(RemoteConfigFetchStatus::failure, QStringLiteral("no configuration address is set"));
        return;
    }
    // Values from another address, or from the future (the clock was set
    // back), are never young.
    if (m_fetched && m_fetched->source == sourceAddress(url)) {
        // secsTo is negative when the stored time lies ahead of now. With expirationDuration
        // 43200, an age of 600 completes without a request, while an age of 43200 downloads again.
        const qint64 age = m_fetched->fetchTime.secsTo(QDateTime::currentDateTimeUtc());
        if (age >= 0 && age < expirationDuration) {
            completeLater(RemoteConfigFetchStatus::success, std::nullopt);
            return;
        }
    }
    RemoteConfigDownload::start(this, url, m_timeout, [this, url](const RemoteConfigDownload::Result &result) {
        if (!result.values) {
            completeFetches(RemoteConfigFetchStatus::failure, result.error);
            return;
        }
        // The source is stored without user info, query and fragment, so credentials are not
        // written to disk.
        m_fetched = RemoteConfigStorage::Fetched{*result.values, QDateTime::currentDateTimeUtc(), sourceAddress(url)};
        // A failed write is logged; the values still serve this run.
        m_storage.writeFetched(*m_fetched);
        completeFetches(RemoteConfigFetchStatus::success, std::nullopt);
    });
}

void RemoteConfigClient::activate(const ActivateCompletion &completion)
{
    if (!m_fetched) {
        completion(false, std::nullopt);
        return;
    }
    QJsonObject active = m_active;
    // Starting from a copy of m_active keeps active keys that the fetched values lack.
    for (auto it = m_fetched->values.begin(); it != m_fetched->values.end(); ++it) {
        if (m_valueCheck) {
            // The check sees the same bytes configValue would return, so it judges exactly what
            // readers would get.
            if (const std::optional<QString> fault = m_valueCheck(it.key(), valueData(*it))) {
                qCDebug(lcRemoteConfig).noquote() << RemoteConfigLog::printable(
                    QStringLiteral("Could not decode %1: %2; its last good value stays").arg(RemoteConfigLog::quoted(it.key()), *fault));
                continue;
            }
        }
        active.insert(it.key(), *it);
    }
    // QJsonObject equality compares all keys and values, so a fetch with identical values reports
    // no change and skips the disk write.
    if (active == m_active) {
        completion(false, std::nullopt);
        return;
    }
    // m_active is replaced before the write, so a failed save still changes the values served in
    // this run and reports changed as true.
    m_active = active;
    if (!m_storage.writeActive(m_active)) {
        completion(true, QStringLiteral("the active values could not be saved"));
        return;
    }
    completion(true, std::nullopt);
}

QByteArray RemoteConfigClient::configValue(const QString &key) const
{
    return valueData(m_active.value(key));
}

void RemoteConfigClient::completeFetches(RemoteConfigFetchStatus status, const std::optional<QString> &error)
{
    // exchange empties the queue before any completion runs, so a completion that calls fetch()
    // starts a new fetch instead of joining the finished one.
    const QList<FetchCompletion> completions = std::exchange(m_pendingFetches, {});
    for (const FetchCompletion &completion : completions)
        completion(status, error);
}
