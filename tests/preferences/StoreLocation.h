#pragma once

#include "preferences/PreferencesStore.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

// Points the app's preferences store at a folder of the test's own, so tests
// never touch the user's settings and a second process can open the same
// store. Must run before the store's first use.
inline void useStoreIn(const QString &folder)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OvraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Percent"));
    QSettings::setPath(PreferencesStore::format(), QSettings::UserScope, folder);
}

// The store of that folder opened directly, to write what an earlier version
// or a damaged file left there, or to see what is on disk.
inline QString storeFileIn(const QString &folder)
{
    return folder + QStringLiteral("/OvraTest/Percent.prefs");
}
