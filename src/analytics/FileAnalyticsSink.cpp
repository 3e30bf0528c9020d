/*
 * Each event is appended to the file given at construction as one compact JSON line holding a UTC
 * timestamp, the name and the parameters. The file is opened and closed again on every write.
 */
#include "analytics/FileAnalyticsSink.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

FileAnalyticsSink::FileAnalyticsSink(const QString &filePath)
    : m_filePath(filePath)
{
}

void FileAnalyticsSink::write(const QString &name, const QVariantMap &parameters)
{
    // The parent folder is created before every open, so a folder removed while the app runs is
    // made again.
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // Losing an event must never disturb the user's action.
        qWarning() << "Could not write analytics event" << name << "to" << m_filePath << file.errorString();
        return;
    }
    const QJsonObject line{
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("name"), name},
        {QStringLiteral("parameters"), QJsonObject::fromVariantMap(parameters)},
    };
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact));
    file.write("\n");
}
