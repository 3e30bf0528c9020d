#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>

// One app at a time on the same user data, as desktop apps do: the first
// start holds a lock file and listens on a local socket, both in the
// runtime folder; a later start hands its arguments over that socket and
// ends. A lock left by a crashed start is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `name` tells apps apart; the user's data folder is part of the key.
    explicit SingleInstance(const QString &name);

    // True when this process runs the app (or no running one could be
    // reached); false when a running one took the arguments.
    bool claim(const QStringList &arguments);

signals:
    // A later start handed these over.
    void argumentsReceived(const QStringList &arguments);

private:
    bool handOver(const QStringList &arguments) const;
    void receive();

    const QString m_socketName;
    QLockFile m_lock;
    QLocalServer m_server;
};
