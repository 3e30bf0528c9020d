#pragma once

#include <QByteArray>
#include <QVariantMap>

// The preferences file of earlier versions: a format of their own (booleans,
// integers, dates, strings, lists and dictionaries, and a few other values
// through QDataStream). Read only, to carry the values over once.
namespace LegacyPreferencesFile {

struct Contents
{
    QVariantMap values;
    // Every value was read and nothing followed them.
    bool whole = false;
};

// As much as reads: the values before the first damaged one, and of a damaged
// list at the top level its items before the damage. Bounded by the bytes
// themselves: no recursion deeper than a fixed limit, no allocation sized
// by a count the bytes declare.
Contents read(const QByteArray &bytes);

} // namespace LegacyPreferencesFile
