#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <optional>

// The configuration client's values on disk, in one folder: the last fetched
// document with the time and address of that fetch, and the active values. Each file is
// replaced atomically, so a crash mid-write leaves the previous one.
class RemoteConfigStorage
{
public:
    struct Fetched {
        QJsonObject values;
        QDateTime fetchTime;
        QUrl source; // the address they came from
    };

    explicit RemoteConfigStorage(const QString &folder);

    // Nothing when never written or unreadable (logged).
    std::optional<Fetched> readFetched() const;
    std::optional<QJsonObject> readActive() const;

    // False, logged, when the file could not be written.
    bool writeFetched(const Fetched &fetched) const;
    bool writeActive(const QJsonObject &values) const;

private:
    std::optional<QJsonObject> readObject(const QString &fileName) const;
    bool writeObject(const QString &fileName, const QJsonObject &object) const;

    QString m_folder;
};
