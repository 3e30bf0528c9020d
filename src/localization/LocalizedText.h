#pragma once

#include <QString>

// The user-visible text of a key. The comment is a note for translators and
// takes no part in the lookup; a key without an entry shows itself.
QString localizedText(const QString &key, const QString &comment = {});

// Loads the translation table of a language ("en", "de", ...) and makes that
// language the default QLocale; "none" or an unknown code loads nothing, so
// every key shows itself. Returns whether a table was loaded.
bool installTranslation(const QString &languageCode);

// The language whose table installTranslation loaded last; empty when none is.
QString installedLanguage();
