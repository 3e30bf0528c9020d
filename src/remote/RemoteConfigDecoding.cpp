/*
 * Turns the JSON text of each remote configuration key into typed structures. parseObject requires
 * a non-empty JSON object. recordListsByKey then decodes every member as a record list through
 * decodeRecordList, while videoTutorials goes two object levels down to string arrays through
 * linksByLanguage. A shape error aborts with a message naming the path. Keys longer than an id,
 * entries beyond the maximum and over-long links are dropped without an error.
 */
#include "remote/RemoteConfigDecoding.h"

#include "remote/JsonRecordList.h"
#include "remote/RemoteConfigLimits.h"
#include "remote/RemoteConfigLog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

std::optional<QJsonObject> parseObject(const QByteArray &json, QString *error)
{
    // Empty bytes are what configValue gives for an absent key; they are reported as their own
    // fault rather than as a parse error.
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

bool isId(const QString &key)
{
    return key.size() <= RemoteConfigLimits::maximumIdLength;
}

template <typename Record>
std::optional<QMap<QString, QList<Record>>> recordListsByKey(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> object = parseObject(json, error);
    if (!object)
        return std::nullopt;
    QMap<QString, QList<Record>> lists;
    for (auto it = object->begin(); it != object->end(); ++it) {
        // Each member is fully decoded before its key is checked, so a malformed list under a key
        // that would be dropped still fails the whole value.
        std::optional<QList<Record>> records = decodeRecordList<Record>(*it, RemoteConfigLog::quoted(it.key()), error);
        if (!records)
            return std::nullopt;
        // QJsonObject iterates in sorted key order, so once maximumEntries keys are kept, the keys
        // that sort later are dropped.
        if (isId(it.key()) && lists.size() < RemoteConfigLimits::maximumEntries)
            lists.insert(it.key(), std::move(*records));
    }
    return lists;
}

// One topic's links by language; links longer than a link can be are left out.
std::optional<QMap<QString, QStringList>> linksByLanguage(const QJsonValue &value, const QString &path, QString *error)
{
    if (!value.isObject()) {
        *error = QStringLiteral("%1 is not an object").arg(path);
        return std::nullopt;
    }
    const QJsonObject byLanguage = value.toObject();
    QMap<QString, QStringList> links;
    for (auto language = byLanguage.begin(); language != byLanguage.end(); ++language) {
        // The path joins the quoted topic and language keys, so a fault deep in the value names
        // both levels.
        const QString languagePath = QStringLiteral("%1: %2").arg(path, RemoteConfigLog::quoted(language.key()));
        if (!language->isArray()) {
            *error = QStringLiteral("%1 is not an array").arg(languagePath);
            return std::nullopt;
        }
        const QJsonArray array = language->toArray();
        QStringList list;
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (!array.at(i).isString()) {
                *error = QStringLiteral("%1[%2] is not a string").arg(languagePath).arg(i);
                return std::nullopt;
            }
            const QString link = array.at(i).toString();
            // A link that is too long is dropped, but the error index i still counts positions in
            // the original array.
            if (link.size() <= RemoteConfigLimits::maximumLinkLength && list.size() < RemoteConfigLimits::maximumEntries)
                list.append(link);
        }
        // As with topics, a language key longer than an id is dropped only after its links have
        // all been checked.
        if (isId(language.key()) && links.size() < RemoteConfigLimits::maximumEntries)
            links.insert(language.key(), list);
    }
    return links;
}

} // namespace

namespace RemoteConfigDecoding {

std::optional<AllAppMetaData> apps(const QByteArray &json, QString *error)
{
    const std::optional<QJsonObject> object = parseObject(json, error);
    if (!object)
        return std::nullopt;
    // Limits and field checks are left to AllAppMetaData::fromJson, which receives the same error
    // pointer.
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
        std::optional<QMap<QString, QStringList>> links = linksByLanguage(*topic, RemoteConfigLog::quoted(topic.key()), error);
        if (!links)
            return std::nullopt;
        // The topic's links are validated before the topic key's length and the entry count are
        // checked.
        if (isId(topic.key()) && tutorials.size() < RemoteConfigLimits::maximumEntries)
            tutorials.insert(topic.key(), std::move(*links));
    }
    return tutorials;
}

} // namespace RemoteConfigDecoding
