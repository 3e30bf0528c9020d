#include "remote/AppMetaData.h"

#include "engine/catalogs/JsonObjectReader.h"

std::optional<AppMetaData> AppMetaData::fromJson(const QJsonObject &object, QString *error)
{
    JsonObjectReader reader(object);
    AppMetaData app;
    app.appIdentifiers = reader.stringList(QStringLiteral("appIdentifiers"));
    app.appName = reader.stringMap(QStringLiteral("appName"));
    app.appURL = reader.string(QStringLiteral("appURL"));
    app.appURLPro = reader.string(QStringLiteral("appURLPro"));
    app.ratingURL = reader.string(QStringLiteral("ratingURL"));
    app.ratingURLPro = reader.string(QStringLiteral("ratingURLPro"));
    app.storeURL = reader.string(QStringLiteral("storeURL"));
    app.storeURLPro = reader.string(QStringLiteral("storeURLPro"));
    app.isMultiApp = reader.optionalBoolean(QStringLiteral("isMultiApp"));
    app.shouldShow = reader.boolean(QStringLiteral("shouldShow"));
    app.calculationsUntilInterstitial = reader.integer(QStringLiteral("calculationsUntilInterstitial"));
    if (!reader.ok()) {
        *error = reader.error();
        return std::nullopt;
    }
    return app;
}
