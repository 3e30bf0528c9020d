/*
 * Builds the JSON that the remote configuration tests give to the local server, a helper that
 * reads back English app names, and an object that records notifications. appRecord derives every
 * URL from a slug of the English name. goodValues puts two such records and one ad, one offer and
 * one tutorial entry under the four top-level keys. json turns an object into a response body.
 */
#include "RemoteFixtures.h"

#include "platform/NotificationCenter.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace RemoteFixtures {

QJsonObject appRecord(const QString &englishName, const QStringList &identifiers)
{
    // The English name is lower-cased and its spaces become hyphens: "Remote Multi" gives
    // "remote-multi", which is used in every URL below.
    const QString slug = englishName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
    return QJsonObject{
        {QStringLiteral("appIdentifiers"), QJsonArray::fromStringList(identifiers)},
        {QStringLiteral("appName"), QJsonObject{{QStringLiteral("en"), englishName}, {QStringLiteral("de"), englishName + QStringLiteral(" DE")}}},
        {QStringLiteral("appURL"), slug + QStringLiteral("://")},
        {QStringLiteral("appURLPro"), slug + QStringLiteral("-pro://")},
        {QStringLiteral("ratingURL"), QStringLiteral("https://ovra.app/%1/rate").arg(slug)},
        {QStringLiteral("ratingURLPro"), QStringLiteral("https://ovra.app/%1-pro/rate").arg(slug)},
        {QStringLiteral("storeURL"), QStringLiteral("https://ovra.app/%1").arg(slug)},
        {QStringLiteral("storeURLPro"), QStringLiteral("https://ovra.app/%1-pro").arg(slug)},
        {QStringLiteral("shouldShow"), true},
        {QStringLiteral("calculationsUntilInterstitial"), 3}};
}

QJsonObject goodValues()
{
    QJsonObject multi = appRecord(QStringLiteral("Remote Multi"), {QStringLiteral("com.ovra.remote-multi")});
    // Only the second record sets isMultiApp; the first leaves the key out.
    multi.insert(QStringLiteral("isMultiApp"), true);
    const QJsonArray apps{appRecord(QStringLiteral("Remote Single"), {QStringLiteral("com.ovra.remote-single")}), multi};
    const QJsonObject ad{{QStringLiteral("imageName"), QStringLiteral("banner")},
                         {QStringLiteral("linkingString"), QStringLiteral("https://ovra.app/sale")},
                         {QStringLiteral("discountNumber"), QStringLiteral("30")}};
    const QJsonObject offer{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Get it")}}},
                            {QStringLiteral("offerId"), QStringLiteral("spring")}};
    const QJsonObject tutorials{
        {QStringLiteral("KZ"), QJsonObject{{QStringLiteral("en"), QJsonArray{QStringLiteral("https://youtu.be/en-1")}},
                                           {QStringLiteral("fr"), QJsonArray{QStringLiteral("https://youtu.be/fr-1")}}}}};
    return QJsonObject{{QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), apps}}},
                       {QStringLiteral("ads"), QJsonObject{{QStringLiteral("menu"), QJsonArray{ad}}}},
                       {QStringLiteral("offers"), QJsonObject{{QStringLiteral("start"), QJsonArray{offer}}}},
                       {QStringLiteral("videoTutorials"), tutorials}};
}

QByteArray json(const QJsonObject &object)
{
    // Compact output has no whitespace between tokens.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QStringList englishNames(const QList<AppMetaData> &apps)
{
    QStringList names;
    for (const AppMetaData &app : apps)
        names.append(app.appName.value(QStringLiteral("en")));
    return names;
}

} // namespace RemoteFixtures

NotificationRecorder::NotificationRecorder()
{
    // Observes the four load notifications; names records them in the order they arrive, repeats
    // included.
    for (const char *name : {"didLoadMenu", "didLoadOvraAds", "didLoadOffers", "didLoadVideoTutorialsData"}) {
        const QString notification = QString::fromLatin1(name);
        NotificationCenter::shared().observe(notification, this, [this, notification](const QVariantMap &) {
            names.append(notification);
        });
    }
}
