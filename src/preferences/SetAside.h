#pragma once

#include <QString>
#include <QStringList>

// Keeps a file that is about to be replaced or retired, under a name that says
// why and when: "<file>.<reason>-<yyyyMMdd-HHmmss>", with "-2", "-3"... when
// that name is taken. Nothing is ever overwritten.
namespace SetAside {

// Copies the file, and each existing companion "<file><suffix>" to
// "<copy><suffix>". Answers the copy's path, or empty when it failed.
QString copy(const QString &path, const QString &reason, const QStringList &companionSuffixes = {});

// Renames the file. Answers the new path, or empty when it failed.
QString rename(const QString &path, const QString &reason);

} // namespace SetAside
