#include "remote/RemoteConfigStorage.h"

#include "remote/RemoteConfigLog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

const QString fetchedFile = QStringLiteral("fetched.json");
const QString activeFile = QStringLiteral("active.json");
const QString valuesKey = QStringLiteral("values");
const QString fetchTimeKey = QStringLiteral("fetchTime");
const QString sourceKey = QStringLiteral("source");

} // namespace

RemoteConfigStorage::RemoteConfigStorage(const QString &folder) : m_folder(folder) {}

std::optional<RemoteConfigStorage::Fetched> RemoteConfigStorage::readFetched() const
{
    const std::optional<QJsonObject> object = readObject(fetchedFile);
    if (!object)
        return std::nullopt;
    const QDateTime fetchTime = QDateTime::fromString(object->value(fetchTimeKey).toString(), Qt::ISODateWithMs);
    if (!object->value(valuesKey).isObject() || !fetchTime.isValid()) {
        qCWarning(lcRemoteConfig) << "Ignoring the damaged file" << QDir(m_folder).filePath(fetchedFile);
        return std::nullopt;
    }
    return Fetched{object->value(valuesKey).toObject(), fetchTime, QUrl(object->value(sourceKey).toString())};
}

std::optional<QJsonObject> RemoteConfigStorage::readActive() const
{
    return readObject(activeFile);
}

bool RemoteConfigStorage::writeFetched(const Fetched &fetched) const
{
    return writeObject(fetchedFile, QJsonObject{{valuesKey, fetched.values},
                                                {fetchTimeKey, fetched.fetchTime.toUTC().toString(Qt::ISODateWithMs)},
                                                {sourceKey, fetched.source.toString()}});
}

bool RemoteConfigStorage::writeActive(const QJsonObject &values) const
{
    return writeObject(activeFile, values);
}

std::optional<QJsonObject> RemoteConfigStorage::readObject(const QString &fileName) const
{
    QFile file(QDir(m_folder).filePath(fileName));
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRemoteConfig) << "Could not read" << file.fileName() << file.errorString();
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcRemoteConfig) << "Ignoring the damaged file" << file.fileName();
        return std::nullopt;
    }
    return document.object();
}

bool RemoteConfigStorage::writeObject(const QString &fileName, const QJsonObject &object) const
{
    QSaveFile file(QDir(m_folder).filePath(fileName));
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (!QDir().mkpath(m_folder) || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        qCWarning(lcRemoteConfig) << "Could not save" << file.fileName() << file.errorString();
        return false;
    }
    return true;
}
