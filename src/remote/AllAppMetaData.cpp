/*
 * Decodes the catalogue: a missing "apps" key is reported here, and decoding the array and each
 * app is left to decodeRecordList.
 */
#include "remote/AllAppMetaData.h"

#include "remote/JsonRecordList.h"

std::optional<AllAppMetaData> AllAppMetaData::fromJson(const QJsonObject &object, QString *error)
{
    const QString key = QStringLiteral("apps");
    if (!object.contains(key)) {
        *error = QStringLiteral("missing key \"apps\"");
        return std::nullopt;
    }
    std::optional<QList<AppMetaData>> apps = decodeRecordList<AppMetaData>(object.value(key), key, error);
    if (!apps)
        return std::nullopt;
    return AllAppMetaData{std::move(*apps)};
}
