/*
 * Persists the client's values as two compact JSON files in m_folder. fetched.json wraps the
 * values with their fetch time and source; active.json holds the bare values. Every read and write
 * goes through readObject and writeObject, which apply the size bound and the regular-file rule.
 * Before writing, the folder is created with owner-only permissions and a link or special file is
 * cleared from the target. The file is then written through QSaveFile, so the old one survives a
 * failed write.
 */
#include "remote/RemoteConfigStorage.h"

#include "remote/RemoteConfigLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {

const QString fetchedFile = QStringLiteral("fetched.json");
const QString activeFile = QStringLiteral("active.json");
const QString valuesKey = QStringLiteral("values");
const QString fetchTimeKey = QStringLiteral("fetchTime");
const QString sourceKey = QStringLiteral("source");
// Used for the files. The folder adds ExeOwner so its owner can enter it.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

} // namespace

RemoteConfigStorage::RemoteConfigStorage(const QString &folder) : m_folder(folder) {}

std::optional<RemoteConfigStorage::Fetched> RemoteConfigStorage::readFetched() const
{
    const std::optional<QJsonObject> object = readObject(fetchedFile);
    if (!object)
        return std::nullopt;
    // writeFetched stores UTC with milliseconds. A missing or malformed time gives an invalid
    // QDateTime, and the file is then treated as damaged.
    const QDateTime fetchTime = QDateTime::fromString(object->value(fetchTimeKey).toString(), Qt::ISODateWithMs);
    if (!object->value(valuesKey).isObject() || !fetchTime.isValid()) {
        qCWarning(lcRemoteConfig) << "Ignoring the damaged file" << QDir(m_folder).filePath(fetchedFile);
        return std::nullopt;
    }
    // source is not checked; a missing one becomes an empty QUrl.
    return Fetched{object->value(valuesKey).toObject(), fetchTime, QUrl(object->value(sourceKey).toString())};
}

std::optional<QJsonObject> RemoteConfigStorage::readActive() const
{
    return readObject(activeFile);
}

bool RemoteConfigStorage::writeFetched(const Fetched &fetched) const
{
    // The time is converted to UTC first, so the stored text does not depend on the local zone.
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
    const QString path = QDir(m_folder).filePath(fileName);
    const QFileInfo info(path);
    // A dangling link does not exist by QFileInfo's reckoning, yet it is still a link. It
    // therefore falls through and is refused rather than treated as a missing file.
    if (!info.exists() && !info.isSymLink())
        return std::nullopt;
    if (info.isSymLink() || !info.isFile()) {
        qCWarning(lcRemoteConfig) << "Ignoring" << path << "- not a regular file";
        return std::nullopt;
    }
    // Checked before opening, so an oversized file is never read.
    if (info.size() > maximumFileSize) {
        qCWarning(lcRemoteConfig) << "Ignoring" << path << "- larger than" << maximumFileSize << "bytes";
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRemoteConfig) << "Could not read" << path << file.errorString();
        return std::nullopt;
    }
    // Reads at most one byte over the limit. That catches a file that grew after the size check
    // without reading all of it.
    const QByteArray bytes = file.read(maximumFileSize + 1);
    if (bytes.size() > maximumFileSize) {
        qCWarning(lcRemoteConfig) << "Ignoring" << path << "- larger than" << maximumFileSize << "bytes";
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // A valid document whose root is an array is rejected as well.
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcRemoteConfig) << "Ignoring the damaged file" << path;
        return std::nullopt;
    }
    return document.object();
}

bool RemoteConfigStorage::writeObject(const QString &fileName, const QJsonObject &object) const
{
    const QString path = QDir(m_folder).filePath(fileName);
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // Checked before touching the disk, so no folder is created and nothing is cleared for a
    // document that will not be saved.
    if (bytes.size() > maximumFileSize) {
        qCWarning(lcRemoteConfig) << "Not saving" << path << "- larger than" << maximumFileSize << "bytes";
        return false;
    }
    if (!prepareFolder() || !clearPlaceOf(path))
        return false;
    QSaveFile file(path);
    // A failed open, permission change, short write or commit aborts the save. QSaveFile replaces
    // the target only on commit, so the previous file stays in place.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        qCWarning(lcRemoteConfig) << "Could not save" << path << file.errorString();
        return false;
    }
    return true;
}

bool RemoteConfigStorage::prepareFolder() const
{
    // mkpath also succeeds for an existing folder. The permissions are reapplied on every save, so
    // a folder whose permissions were widened is narrowed again.
    if (!QDir().mkpath(m_folder)
        || !QFile::setPermissions(m_folder, ownerOnly | QFileDevice::ExeOwner)) {
        qCWarning(lcRemoteConfig) << "Could not prepare the folder" << m_folder;
        return false;
    }
    return true;
}

// A save would write through a link to wherever it points, and could
// block on a pipe: links are removed (what they point to stays as it is),
// anything else that is not a regular file is renamed out of the way.
bool RemoteConfigStorage::clearPlaceOf(const QString &path) const
{
    const QFileInfo info(path);
    // Removing the path removes the link itself, not its target.
    if (info.isSymLink()) {
        qCWarning(lcRemoteConfig) << "Removing the link" << path << "to" << info.symLinkTarget();
        if (QFile::remove(path))
            return true;
    } else if (!info.exists() || info.isFile()) {
        return true;
    } else {
        // The millisecond count keeps the new name distinct across attempts, e.g.
        // active.json.set-aside-<milliseconds since the epoch>.
        const QString aside = path + QStringLiteral(".set-aside-%1").arg(QDateTime::currentMSecsSinceEpoch());
        qCWarning(lcRemoteConfig) << "Setting aside" << path << "as" << aside << "- not a regular file";
        if (QDir().rename(path, aside))
            return true;
    }
    // Reached only when removing the link or renaming the special file failed; the save is then
    // abandoned.
    qCWarning(lcRemoteConfig) << "Could not clear the place of" << path;
    return false;
}
