#pragma once

#include "remote/AppMetaData.h"
#include "remote/RemoteConfigClient.h"
#include "remote/RemoteConfigDecoding.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Holds what the maker configures remotely: the app catalogue, ads, offers
// and the tutorial video links per topic and language. Each apply operation
// decodes one key of the client's active values and, on success, replaces its
// field and posts the key's notification ("didLoadMenu", "didLoadOvraAds",
// "didLoadOffers", "didLoadVideoTutorialsData") on the NotificationCenter;
// a value that does not decode is logged and leaves the field as it was
// ("apps" falls back to the bundled catalogue). Main thread only.
class RemoteConfigManager
{
public:
    static RemoteConfigManager &shared();

    // Sets the client's minimum fetch interval to 0, and lets a fetched value
    // of the four keys become active only when it decodes. defaultsPath:
    // the property list "apps" falls back to.
    explicit RemoteConfigManager(RemoteConfigClient &remoteConfig,
                                 const QString &defaultsPath = QStringLiteral(":/RemoteConfigDefaults.plist"));

    RemoteConfigClient &remoteConfig() const { return m_remoteConfig; }
    const QList<AppMetaData> &apps() const { return m_apps; }
    const OvraAds &ads() const { return m_ads; }
    const Offers &offers() const { return m_offers; }
    const std::optional<VideoTutorials> &videoTutorials() const { return m_videoTutorials; }

    void applyApps(const RemoteConfigClient &remoteConfig);
    void applyAds(const RemoteConfigClient &remoteConfig);
    void applyOffers(const RemoteConfigClient &remoteConfig);
    void applyVideoTutorials(const RemoteConfigClient &remoteConfig);
    // The four above, in that order, with remoteConfig().
    void applyActiveValues();

    // The side menu's lists: apps to show that cover one topic (isMultiApp
    // absent or false) or many, in catalogue order, without the running app.
    // Empty when the app has no bundle identifier.
    QList<AppMetaData> singleApps() const;
    QList<AppMetaData> multiApps() const;
    // The running app's record: the first app listing its bundle identifier.
    // Once found it is kept, whatever later catalogues say.
    std::optional<AppMetaData> currentAppMetaData();

    // The links for a topic code ("KZ" for this app): those of the tutorial
    // language, then the English ones when that language is not English.
    QStringList videoTutorialURLs(const QString &topic) const;
    // The current locale's language when it is one of supportedTutorialLanguages(), else "en".
    static QString tutorialLanguage();
    static const QStringList &supportedTutorialLanguages();

    // The pro edition: the bundle identifier contains "-pro-". Read once.
    bool isProEdition();

    // Given to the client's fetch: applies the values in force after an
    // error, activates and applies after a success.
    void handleFetchCompletion(RemoteConfigFetchStatus status, const std::optional<QString> &error);

private:
    std::optional<AllAppMetaData> defaultApps() const;
    QList<AppMetaData> menuApps(bool multiApps) const;

    RemoteConfigClient &m_remoteConfig;
    QString m_defaultsPath;
    std::optional<AppMetaData> m_currentApp;
    QList<AppMetaData> m_apps;
    OvraAds m_ads;
    Offers m_offers;
    std::optional<VideoTutorials> m_videoTutorials;
    std::optional<bool> m_isProEdition;
};
