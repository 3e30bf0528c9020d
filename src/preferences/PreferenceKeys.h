#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// A key of the preferences store with the type a read yields and the value
// it yields when nothing (or a value of another type) is stored. Keys whose
// absence means something read as std::optional and default to none.
template <typename T>
struct PreferenceKey
{
    QString name;
    T defaultValue{};
};

// Every key the app keeps in its preferences. Each owner reads and writes
// only its own keys. The history itself ("Calculations", "CurrentCalculation",
// "CurrentSelectedCalculation") lives in the history database.
namespace PreferenceKeys {

// Launch: date and time of the first launch, written once.
inline const PreferenceKey<std::optional<QDateTime>> firstAppStartAt{
    QStringLiteral("firstAppStartAt")};

// Language: the code of the language the app starts in ("de", "ja", ...);
// empty or a code the app does not speak follows the system.
inline const PreferenceKey<QString> appLanguage{QStringLiteral("appLanguage"), {}};

// Onboarding: set once any onboarding page list has been completed.
inline const PreferenceKey<bool> isOnboardingFinished{
    QStringLiteral("isOnboardingFinished"), false};

// Privacy: the general prompt was accepted.
inline const PreferenceKey<bool> isDsgvoAccepted{QStringLiteral("isDsgvoAccepted"), false};

// Privacy: video content may be loaded (changes both ways).
inline const PreferenceKey<bool> isYoutubeDsgvoAccepted{
    QStringLiteral("isYoutubeDsgvoAccepted"), false};

// Rating: countdown to the next prompt; absent until the first rating check.
inline const PreferenceKey<std::optional<qint64>> counterForRating{
    QStringLiteral("counterForRating")};

// Rating: the prompt has been handled.
inline const PreferenceKey<bool> isRatingAlreadyDone{QStringLiteral("isRatingAlreadyDone"), false};

// History: layout version of the stored history; lower than the current one
// wipes it at launch.
inline const PreferenceKey<qint64> lastHistoryDataBaseVersion{
    QStringLiteral("lastHistoryDataBaseVersion"), 0};

// Remote configuration: the address its values are fetched from; empty: none.
inline const PreferenceKey<QString> remoteConfigURL{QStringLiteral("remoteConfigURL"), {}};

// Tutorial videos: the address the embed pages of the videos are under (the
// video id follows it); empty: the video site's privacy-enhanced embed pages.
inline const PreferenceKey<QString> videoEmbedURL{QStringLiteral("videoEmbedURL"), {}};

// Side menu: the community chat's address; empty: the product's own.
inline const PreferenceKey<QString> communityURL{QStringLiteral("communityURL"), {}};

// Connectivity check: the address asked whether the internet can be reached;
// empty: the built-in public one.
inline const PreferenceKey<QString> connectivityCheckURL{QStringLiteral("connectivityCheckURL"), {}};

} // namespace PreferenceKeys
