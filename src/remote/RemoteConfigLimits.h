#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

// What a screen can use of the remote configuration's values: texts that are
// only shown are cut to a length a row can hold; identifiers and links cannot
// be cut without changing what they mean, so a record with a longer one is
// left out; lists keep their first entries.
namespace RemoteConfigLimits {

// Names, titles and button texts.
inline constexpr qsizetype maximumTextLength = 100;
// Identifiers, language and topic codes, keys.
inline constexpr qsizetype maximumIdLength = 256;
inline constexpr qsizetype maximumLinkLength = 2048;
// Records per list, entries per object, links per language.
inline constexpr qsizetype maximumEntries = 100;

// text cut to maximumTextLength characters, never inside a surrogate pair.
QString cutText(const QString &text);
// Texts by language: the first maximumEntries whose codes fit
// maximumIdLength, each text cut.
QMap<QString, QString> boundedTexts(const QMap<QString, QString> &texts);

} // namespace RemoteConfigLimits
