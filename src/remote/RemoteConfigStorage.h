#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// The configuration client's values on disk, in one folder: the last fetched
// document with the time and address of that fetch, and the active values.
// Each file is replaced atomically, so a crash mid-write leaves the previous
// one; folder and files are the owner's alone. What is not a regular file
// where a file belongs (a link, a pipe, a device) is never read or written
// through: a link is removed, anything else is set aside. Files larger than
// maximumFileSize are neither read nor written.
class RemoteConfigStorage
{
public:
    // The largest document and room for the file's own fields.
    static constexpr qint64 maximumFileSize = 1024 * 1024 + 64 * 1024;

    struct Fetched {
        QJsonObject values;
        QDateTime fetchTime;
        QUrl source; // the address they came from
    };

    explicit RemoteConfigStorage(const QString &folder);

    // Nothing when never written, unreadable or too large (logged).
    std::optional<Fetched> readFetched() const;
    std::optional<QJsonObject> readActive() const;

    // False, logged, when the file could not be written.
    bool writeFetched(const Fetched &fetched) const;
    bool writeActive(const QJsonObject &values) const;

private:
    std::optional<QJsonObject> readObject(const QString &fileName) const;
    bool writeObject(const QString &fileName, const QJsonObject &object) const;
    bool prepareFolder() const;
    bool clearPlaceOf(const QString &path) const;

    QString m_folder;
};
