#include "preferences/SetAside.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>

namespace {

bool nameIsFree(const QString &name, const QStringList &companionSuffixes)
{
    if (QFile::exists(name))
        return false;
    for (const QString &suffix : companionSuffixes) {
        if (QFile::exists(name + suffix))
            return false;
    }
    return true;
}

QString freeName(const QString &path, const QString &reason, const QStringList &companionSuffixes)
{
    const QString base = path + u'.' + reason + u'-'
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    // If the stamped name is taken, "-2" is tried, then "-3", and so on, so two copies in the same
    // second get distinct names.
    for (int n = 2; !nameIsFree(name, companionSuffixes); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

} // namespace

namespace SetAside {

QString copy(const QString &path, const QString &reason, const QStringList &companionSuffixes)
{
    const QString name = freeName(path, reason, companionSuffixes);
    if (!QFile::copy(path, name)) {
        qWarning() << "Could not copy" << path << "to" << name;
        return {};
    }
    // A failed companion copy answers empty even though the main copy already exists.
    for (const QString &suffix : companionSuffixes) {
        if (QFile::exists(path + suffix) && !QFile::copy(path + suffix, name + suffix)) {
            qWarning() << "Could not copy" << path + suffix << "to" << name + suffix;
            return {};
        }
    }
    return name;
}

QString rename(const QString &path, const QString &reason)
{
    const QString name = freeName(path, reason, {});
    if (!QFile::rename(path, name)) {
        qWarning() << "Could not rename" << path << "to" << name;
        return {};
    }
    return name;
}

} // namespace SetAside
