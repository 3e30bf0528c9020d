#pragma once

#include <QByteArray>

// Looks over the text of an INI preferences file before QSettings reads it.
// QSettings turns "@Variant(...)" and "@DateTime(...)" values into QDataStream
// reads, whose nesting and declared sizes come from the file; this app never
// writes such values, so lines that could hold one are set aside with every
// other line QSettings would not read as written: cut off at the end, not
// UTF-8, neither a section, a comment nor a key with a value, unbalanced
// quotes, or escapes that hide characters. Linear in the text, no recursion.
namespace PreferencesFileCheck {

struct Result
{
    // The lines that are safe to read, each ending in a newline.
    QByteArray readable;
    // No line had to be left out.
    bool whole = true;
};

// `text` is the file as far as it was read; `complete` says it was all of it.
Result check(const QByteArray &text, bool complete = true);

} // namespace PreferencesFileCheck
