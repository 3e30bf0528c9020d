#pragma once

#include "remote/AppMetaData.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>

// Values of the remote configuration as a maker would write them.
namespace RemoteFixtures {

// A complete app record whose English name is englishName.
QJsonObject appRecord(const QString &englishName, const QStringList &identifiers);
// The four keys with valid values: apps "Remote Single" (single topic) and
// "Remote Multi" (many topics), one ad list, one offer list, and tutorial
// links for "KZ" in "en" and "fr".
QJsonObject goodValues();
QByteArray json(const QJsonObject &object);
QStringList englishNames(const QList<AppMetaData> &apps);

} // namespace RemoteFixtures

// Records the remote configuration's notifications while it exists.
class NotificationRecorder : public QObject
{
public:
    NotificationRecorder();
    QStringList names;
};
