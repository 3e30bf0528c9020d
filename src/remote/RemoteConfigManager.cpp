/*
 * Keeps the decoded remote values in step with the client. The constructor gives the client
 * valueFault as its check on fetched values. handleFetchCompletion then activates and applies, or
 * re-applies the values in force after an error. Each apply step decodes one key through
 * RemoteConfigDecoding, and posts its NotificationCenter notification only when the field was
 * replaced. The menu and current-app queries filter the catalogue by MainBundle's bundle
 * identifier. The current app and the pro flag are cached on first use.
 */
#include "remote/RemoteConfigManager.h"

#include "platform/MainBundle.h"
#include "platform/NotificationCenter.h"
#include "remote/PropertyList.h"
#include "remote/RemoteConfigLog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

// Decodes one key's active value into field; on success posts notification.
template <typename Field, typename Decode>
void apply(const RemoteConfigClient &remoteConfig, const QString &key, Decode decode, Field &field,
           const QString &notification)
{
    QString error;
    // decode receives the key's active bytes and the address of error, and returns an empty
    // optional when the value does not decode.
    auto decoded = decode(remoteConfig.configValue(key), &error);
    if (!decoded) {
        qCDebug(lcRemoteConfig).noquote()
            << RemoteConfigLog::printable(QStringLiteral("Could not decode \"%1\": %2").arg(key, error));
        return;
    }
    // Moved in only on success, so a bad value keeps the previous field and listeners are not
    // told.
    field = std::move(*decoded);
    NotificationCenter::shared().post(notification);
}

// Why a fetched value of one of the four keys may not become active; other keys may.
std::optional<QString> valueFault(const QString &key, const QByteArray &value)
{
    QString error;
    bool decodes = true;
    // Keys other than the four leave decodes true, so they never yield a fault.
    if (key == QLatin1String("apps"))
        decodes = RemoteConfigDecoding::apps(value, &error).has_value();
    else if (key == QLatin1String("ads"))
        decodes = RemoteConfigDecoding::ads(value, &error).has_value();
    else if (key == QLatin1String("offers"))
        decodes = RemoteConfigDecoding::offers(value, &error).has_value();
    else if (key == QLatin1String("videoTutorials"))
        decodes = RemoteConfigDecoding::videoTutorials(value, &error).has_value();
    if (decodes)
        return std::nullopt;
    // The decoder's message, which stays empty if the decoder set none.
    return error;
}

} // namespace

RemoteConfigManager &RemoteConfigManager::shared()
{
    // Built on the first call with the client singleton and the default property-list path, and
    // kept until program exit.
    static RemoteConfigManager manager(RemoteConfigClient::shared());
    return manager;
}

RemoteConfigManager::RemoteConfigManager(RemoteConfigClient &remoteConfig, const QString &defaultsPath)
    : m_remoteConfig(remoteConfig), m_defaultsPath(defaultsPath)
{
    // The zero is the minimum fetch interval the header describes.
    m_remoteConfig.setConfigSettings(RemoteConfigSettings{0});
    m_remoteConfig.setValueCheck(valueFault);
}

void RemoteConfigManager::applyApps(const RemoteConfigClient &remoteConfig)
{
    QString error;
    std::optional<AllAppMetaData> decoded = RemoteConfigDecoding::apps(remoteConfig.configValue(QStringLiteral("apps")), &error);
    if (!decoded) {
        qCDebug(lcRemoteConfig).noquote() << RemoteConfigLog::printable(QStringLiteral("Could not decode \"apps\": %1").arg(error));
        // The bundled catalogue replaces an undecodable remote one. If that is missing or bad too,
        // m_apps stays as it was and nothing is posted.
        decoded = defaultApps();
        if (!decoded)
            return;
    }
    m_apps = std::move(decoded->apps);
    // Posted both for a remote catalogue and for the bundled fallback.
    NotificationCenter::shared().post(QStringLiteral("didLoadMenu"));
}

void RemoteConfigManager::applyAds(const RemoteConfigClient &remoteConfig)
{
    apply(remoteConfig, QStringLiteral("ads"), RemoteConfigDecoding::ads, m_ads, QStringLiteral("didLoadOvraAds"));
}

void RemoteConfigManager::applyOffers(const RemoteConfigClient &remoteConfig)
{
    apply(remoteConfig, QStringLiteral("offers"), RemoteConfigDecoding::offers, m_offers,
          QStringLiteral("didLoadOffers"));
}

void RemoteConfigManager::applyVideoTutorials(const RemoteConfigClient &remoteConfig)
{
    apply(remoteConfig, QStringLiteral("videoTutorials"), RemoteConfigDecoding::videoTutorials, m_videoTutorials,
          QStringLiteral("didLoadVideoTutorialsData"));
}

void RemoteConfigManager::applyActiveValues()
{
    // Each step stands alone, so a key that fails to decode does not stop the later ones.
    applyApps(m_remoteConfig);
    applyAds(m_remoteConfig);
    applyOffers(m_remoteConfig);
    applyVideoTutorials(m_remoteConfig);
}

std::optional<AllAppMetaData> RemoteConfigManager::defaultApps() const
{
    // The property list's root dictionary is turned into JSON and passed to the same decoder as
    // the remote value, so both catalogues must follow one format. A missing file is silent; an
    // unreadable one is logged.
    QFile file(m_defaultsPath);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcRemoteConfig).noquote()
            << QStringLiteral("Could not read %1: %2").arg(m_defaultsPath, file.errorString());
        return std::nullopt;
    }
    QString error;
    const std::optional<QVariant> root = PropertyList::read(file.readAll(), &error);
    if (!root || root->typeId() != QMetaType::QVariantMap) {
        // When the read fails, its own error is logged; a parsed root that is not a map gets this
        // message instead.
        const QString fault = root ? QStringLiteral("the root is not a dictionary") : error;
        qCDebug(lcRemoteConfig).noquote() << QStringLiteral("Could not read %1: %2").arg(m_defaultsPath, fault);
        return std::nullopt;
    }
    const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(root->toMap())).toJson(QJsonDocument::Indented);
    return RemoteConfigDecoding::apps(json, &error);
}

QList<AppMetaData> RemoteConfigManager::singleApps() const
{
    return menuApps(false);
}

QList<AppMetaData> RemoteConfigManager::multiApps() const
{
    return menuApps(true);
}

QList<AppMetaData> RemoteConfigManager::menuApps(bool multiApps) const
{
    // Without a bundle identifier the running app cannot be left out, so both lists are empty.
    const QString bundleIdentifier = MainBundle::bundleIdentifier();
    if (bundleIdentifier.isEmpty())
        return {};
    QList<AppMetaData> apps;
    for (const AppMetaData &app : m_apps) {
        // An absent isMultiApp counts as false. For example, shouldShow true with no isMultiApp is
        // listed only when multiApps is false.
        const bool listed = app.shouldShow && app.isMultiApp.value_or(false) == multiApps;
        if (listed && !app.appIdentifiers.contains(bundleIdentifier))
            apps.append(app);
    }
    return apps;
}

std::optional<AppMetaData> RemoteConfigManager::currentAppMetaData()
{
    // The cache is not cleared when m_apps is replaced later.
    if (m_currentApp)
        return m_currentApp;
    // When no app matches, nothing is cached, and the next call searches the catalogue again.
    const QString bundleIdentifier = MainBundle::bundleIdentifier();
    if (bundleIdentifier.isEmpty())
        return std::nullopt;
    for (const AppMetaData &app : m_apps) {
        if (app.appIdentifiers.contains(bundleIdentifier)) {
            m_currentApp = app;
            break;
        }
    }
    return m_currentApp;
}

QStringList RemoteConfigManager::videoTutorialURLs(const QString &topic) const
{
    // m_videoTutorials stays empty until a value decodes. An unknown topic gives no links.
    if (!m_videoTutorials || !m_videoTutorials->contains(topic))
        return {};
    const QMap<QString, QStringList> &byLanguage = *m_videoTutorials->find(topic);
    const QString language = tutorialLanguage();
    QStringList links = byLanguage.value(language);
    const QString english = QStringLiteral("en");
    // For example, French with both "fr" and "en" entries gives the French links, then the English
    // ones. With "en" itself, the English links appear only once. A supported language with no
    // entry gives only English.
    if (language != english && byLanguage.contains(english))
        links += byLanguage.value(english);
    return links;
}

QString RemoteConfigManager::tutorialLanguage()
{
    // languageToCode gives the locale's language code, e.g. "de" for German. Any code not in the
    // list falls back to "en".
    const QString language = QLocale::languageToCode(QLocale().language());
    return supportedTutorialLanguages().contains(language) ? language : QStringLiteral("en");
}

const QStringList &RemoteConfigManager::supportedTutorialLanguages()
{
    static const QStringList languages = {
        QStringLiteral("de"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("en"),
        QStringLiteral("es"), QStringLiteral("ko"), QStringLiteral("pt"), QStringLiteral("ru"),
        QStringLiteral("fr"), QStringLiteral("id"), QStringLiteral("hi")};
    return languages;
}

bool RemoteConfigManager::isProEdition()
{
    // The result is cached after the first call, including false for an empty identifier.
    if (!m_isProEdition)
        m_isProEdition = MainBundle::bundleIdentifier().contains(QStringLiteral("-pro-"));
    return *m_isProEdition;
}

void RemoteConfigManager::handleFetchCompletion(RemoteConfigFetchStatus status, const std::optional<QString> &error)
{
    // An error takes precedence over the status: the values already in force are applied again.
    if (error) {
        qCDebug(lcRemoteConfig).noquote() << RemoteConfigLog::printable(QStringLiteral("Config not fetched: %1").arg(*error));
        applyActiveValues();
        return;
    }
    if (status == RemoteConfigFetchStatus::success) {
        // Applied whatever the activation's outcome: the values in force stay valid.
        m_remoteConfig.activate([this](bool, const std::optional<QString> &activationError) {
            if (activationError)
                qCDebug(lcRemoteConfig).noquote()
                    << RemoteConfigLog::printable(QStringLiteral("Activation failed: %1").arg(*activationError));
            applyActiveValues();
        });
        return;
    }
    // With neither an error nor success, nothing is applied; only these two debug lines are
    // written.
    qCDebug(lcRemoteConfig).noquote() << "Config not fetched";
    qCDebug(lcRemoteConfig).noquote() << "Error: No error available.";
}
