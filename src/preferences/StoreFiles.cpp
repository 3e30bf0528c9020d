/*
 * Builds each store's path from QStandardPaths locations. Both preferences files share one base,
 * the user configuration folder plus organization and application names, and differ only in
 * extension.
 */
#include "preferences/StoreFiles.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

QString preferencesBase()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
        + QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName();
}

} // namespace

namespace StoreFiles {

QString preferencesFile()
{
    return preferencesBase() + QStringLiteral(".conf");
}

QString legacyPreferencesFile()
{
    return preferencesBase() + QStringLiteral(".prefs");
}

QString historyDatabase()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/history.sqlite");
}

} // namespace StoreFiles
