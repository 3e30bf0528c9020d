#pragma once

#include <QByteArray>
#include <QVariantMap>

#include <optional>

// The bytes of the preferences file. Values keep their own types (booleans,
// integers, dates as UTC instants, strings, lists and dictionaries; anything
// else through QDataStream), and a long history encodes in one pass.
namespace PreferencesFile {

QByteArray encode(const QVariantMap &values);

// None when the bytes are not a complete preferences file.
std::optional<QVariantMap> decode(const QByteArray &bytes);

} // namespace PreferencesFile
