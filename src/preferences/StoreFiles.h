#pragma once

#include <QString>

// Where the app keeps what it stores, from the organization and application
// names: the preferences where QSettings keeps an application's settings, the
// history in the app's data folder.
namespace StoreFiles {

// <user configuration folder>/<organization>/<application>.conf (INI).
QString preferencesFile();

// The preferences file of earlier versions, beside the current one.
QString legacyPreferencesFile();

// <app data folder>/history.sqlite
QString historyDatabase();

} // namespace StoreFiles
