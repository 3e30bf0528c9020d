#pragma once

#include "remote/RemoteConfigLimits.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Decodes a JSON array of objects with Record::fromJson. Any element that is
// not an object or not a valid record rejects the whole list; *error then
// names the element by its path, e.g. apps[2]. Records beyond the limits
// (Record::isWithinLimits) are left out, and the list keeps its first
// RemoteConfigLimits::maximumEntries records.
template <typename Record>
std::optional<QList<Record>> decodeRecordList(const QJsonValue &value, const QString &path, QString *error)
{
    if (!value.isArray()) {
        *error = QStringLiteral("%1 is not an array").arg(path);
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    QList<Record> records;
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QString elementPath = QStringLiteral("%1[%2]").arg(path).arg(i);
        if (!array.at(i).isObject()) {
            *error = QStringLiteral("%1 is not an object").arg(elementPath);
            return std::nullopt;
        }
        QString recordError;
        std::optional<Record> record = Record::fromJson(array.at(i).toObject(), &recordError);
        if (!record) {
            *error = QStringLiteral("%1: %2").arg(elementPath, recordError);
            return std::nullopt;
        }
        if (record->isWithinLimits() && records.size() < RemoteConfigLimits::maximumEntries)
            records.append(std::move(*record));
    }
    return records;
}
