/*
 * Decodes one catalogue app from JSON with JsonObjectReader and separately checks identifier and
 * link lengths against RemoteConfigLimits. fromJson does not call isWithinLimits, so each caller
 * decides what to do with an over-long app.
 */
#include "remote/AppMetaData.h"

#include "engine/catalogs/JsonObjectReader.h"
#include "remote/RemoteConfigLimits.h"

#include <algorithm>

namespace {

// Only length is checked, not the characters.
bool isId(const QString &text)
{
    return text.size() <= RemoteConfigLimits::maximumIdLength;
}

bool isLink(const QString &text)
{
    return text.size() <= RemoteConfigLimits::maximumLinkLength;
}

} // namespace

std::optional<AppMetaData> AppMetaData::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    AppMetaData app;
    app.appIdentifiers = reader.stringList(QStringLiteral("appIdentifiers"));
    app.appName = RemoteConfigLimits::boundedTexts(reader.stringMap(QStringLiteral("appName")));
    app.appURL = reader.string(QStringLiteral("appURL"));
    app.appURLPro = reader.string(QStringLiteral("appURLPro"));
    app.ratingURL = reader.string(QStringLiteral("ratingURL"));
    app.ratingURLPro = reader.string(QStringLiteral("ratingURLPro"));
    app.storeURL = reader.string(QStringLiteral("storeURL"));
    app.storeURLPro = reader.string(QStringLiteral("storeURLPro"));
    app.isMultiApp = reader.optionalBoolean(QStringLiteral("isMultiApp"));
    app.shouldShow = reader.boolean(QStringLiteral("shouldShow"));
    app.calculationsUntilInterstitial = reader.integer(QStringLiteral("calculationsUntilInterstitial"));
    // The reader is asked for its state once, after every key has been read, so one failure
    // anywhere rejects the whole app.
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return app;
}

bool AppMetaData::isWithinLimits() const
{
    // The number of identifiers is bounded as well as each one; appName is not checked here.
    return appIdentifiers.size() <= RemoteConfigLimits::maximumEntries && std::all_of(appIdentifiers.begin(), appIdentifiers.end(), isId)
           && isLink(appURL) && isLink(appURLPro) && isLink(ratingURL) && isLink(ratingURLPro) && isLink(storeURL)
           && isLink(storeURLPro);
}
