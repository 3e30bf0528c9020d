#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QString>

// Points everything the app stores at a folder of the test's own: the
// preferences under <folder>/config, the history and other data under
// <folder>/data. Tests never touch the user's files, and a second process
// given the same folder opens the same stores. Must run before any store is
// first used.
inline void keepStoredDataIn(const QString &folder)
{
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
}

// The same, under the names the store tests use.
inline void useStoreIn(const QString &folder)
{
    keepStoredDataIn(folder);
    QCoreApplication::setOrganizationName(QStringLiteral("OvraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Percent"));
}

// The files of the stores in a folder given to useStoreIn.
inline QString storeFileIn(const QString &folder)
{
    return folder + QStringLiteral("/config/OvraTest/Percent.conf");
}

inline QString legacyStoreFileIn(const QString &folder)
{
    return folder + QStringLiteral("/config/OvraTest/Percent.prefs");
}

inline QString historyFileIn(const QString &folder)
{
    return folder + QStringLiteral("/data/OvraTest/Percent/history.sqlite");
}
