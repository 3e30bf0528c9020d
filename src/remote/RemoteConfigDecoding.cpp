#include "remote/RemoteConfigDecoding.h"

#include "engine/catalogs/JsonObjectReader.h"
#include "remote/JsonRecordList.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

std::optional<QJsonObject> parseObject(const QByteArray &json, QString *error)
{
    if (json.isEmpty()) {
        *error = QStringLiteral("no value");
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("malformed JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("the value is not an object");
        return std::nullopt;
    }
    return document.object();
}

template <typename Record>
std::optional<QMap<QString, QList<Record>>> recordListsByKey(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> object = parseObject(json, error);
    if (!object)
        return std::nullopt;
    QMap<QString, QList<Record>> lists;
    for (auto it = object->begin(); it != object->end(); ++it) {
        const QString path = QLatin1Char('"') + it.key() + QLatin1Char('"');
        std::optional<QList<Record>> records = decodeRecordList<Record>(*it, path, error);
        if (!records)
            return std::nullopt;
        lists.insert(it.key(), std::move(*records));
    }
    return lists;
}

} // namespace

namespace RemoteConfigDecoding {

std::optional<AllAppMetaData> apps(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> object = parseObject(json, error);
    if (!object)
        return std::nullopt;
    return AllAppMetaData::fromJson(*object, error);
}

std::optional<OvraAds> ads(const QByteArray &json, QString *error)
{
    return recordListsByKey<OvraAdData>(json, error);
}

std::optional<Offers> offers(const QByteArray &json, QString *error)
{
    return recordListsByKey<OfferData>(json, error);
}

std::optional<VideoTutorials> videoTutorials(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> object = parseObject(json, error);
    if (!object)
        return std::nullopt;
    VideoTutorials tutorials;
    for (auto topic = object->begin(); topic != object->end(); ++topic) {
        const QString topicPath = QLatin1Char('"') + topic.key() + QLatin1Char('"');
        if (!topic->isObject()) {
            *error = QStringLiteral("%1 is not an object").arg(topicPath);
            return std::nullopt;
        }
        const QJsonObject byLanguage = topic->toObject();
        JsonObjectReader reader(byLanguage);
        QMap<QString, QStringList> links;
        for (auto language = byLanguage.begin(); language != byLanguage.end() && reader.ok(); ++language)
            links.insert(language.key(), reader.stringList(language.key()));
        if (!reader.ok()) {
            *error = QStringLiteral("%1: %2").arg(topicPath, reader.error());
            return std::nullopt;
        }
        tutorials.insert(topic.key(), links);
    }
    return tutorials;
}

} // namespace RemoteConfigDecoding
