#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// XML property lists (the form Apple's tools write, DOCTYPE optional).
namespace PropertyList {

// The plist's root value: <dict> as QVariantMap, <array> as QVariantList,
// <string>, <integer> (qint64), <real> (double), <true/> and <false/>,
// <date> (QDateTime, UTC) and <data> (base64, QByteArray). Returns nothing
// and describes the fault in *error for anything else, including a dict key
// without a value, an integer out of range and nesting deeper than 128.
std::optional<QVariant> read(const QByteArray &xml, QString *error);

} // namespace PropertyList
