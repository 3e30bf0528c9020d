#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One app of the maker's catalogue, as the remote configuration lists it.
struct AppMetaData {
    QStringList appIdentifiers;       // bundle identifiers the app is published under
    QMap<QString, QString> appName;   // language code -> display name
    QString appURL;                   // opens the free edition when installed
    QString appURLPro;                // opens the pro edition when installed
    QString ratingURL;
    QString ratingURLPro;
    QString storeURL;
    QString storeURLPro;
    std::optional<bool> isMultiApp;   // true: the app covers many topics
    bool shouldShow = false;          // false: never list the app
    qint64 calculationsUntilInterstitial = 0; // kept, not read

    // Strict decoding: every key but "isMultiApp" (absent or null: none) must be
    // present with its JSON type. Unknown keys are ignored. On failure returns
    // nothing and describes the fault in *error. Names are cut to the limits
    // of RemoteConfigLimits, which also bound the number of names.
    static std::optional<AppMetaData> fromJson(const QJsonObject &object, QString *error);

    // Identifiers and links within RemoteConfigLimits; a list leaves out an
    // app that is not.
    bool isWithinLimits() const;

    friend bool operator==(const AppMetaData &, const AppMetaData &) = default;
};
