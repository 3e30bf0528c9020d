#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {

// A running app that does not answer this fast is taken for hung.
constexpr int answerMilliseconds = 2000;
// Long enough for a first start to begin listening.
constexpr int reachMilliseconds = 3000;
// Arguments are a few words; more is not from us.
constexpr qint64 maxMessageBytes = 64 * 1024;

QString runtimeBase(const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray dataFolder
        = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toUtf8();
    const QByteArray key
        = QCryptographicHash::hash(dataFolder, QCryptographicHash::Sha256).toHex().left(16);
    return folder + u'/' + name + u'-' + QString::fromLatin1(key);
}

} // namespace

SingleInstance::SingleInstance(const QString &name)
    : m_socketName(runtimeBase(name) + QStringLiteral(".socket"))
    , m_lock(runtimeBase(name) + QStringLiteral(".lock"))
{
    m_lock.setStaleLockTime(0); // stale only when its process is gone
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::receive);
}

bool SingleInstance::claim(const QStringList &arguments)
{
    const QDeadlineTimer deadline(reachMilliseconds);
    while (!m_lock.tryLock(0)) {
        if (m_lock.error() != QLockFile::LockFailedError)
            return true; // no runtime folder to coordinate in: run all the same
        if (handOver(arguments))
            return false;
        if (deadline.hasExpired()) {
            qWarning() << "Another start of the app holds" << m_socketName
                       << "but does not answer; starting all the same";
            return true;
        }
        QThread::msleep(100);
    }
    // A crashed start may have left its socket file behind.
    QLocalServer::removeServer(m_socketName);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server.listen(m_socketName))
        qWarning() << "Could not listen on" << m_socketName << ":" << m_server.errorString();
    return true;
}

bool SingleInstance::handOver(const QStringList &arguments) const
{
    QLocalSocket socket;
    socket.connectToServer(m_socketName);
    if (!socket.waitForConnected(answerMilliseconds))
        return false;
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream << arguments;
    socket.write(message);
    if (!socket.waitForBytesWritten(answerMilliseconds))
        return false;
    // The running app answers once it has the arguments.
    return socket.waitForReadyRead(answerMilliseconds) && socket.read(1) == "1";
}

void SingleInstance::receive()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() > maxMessageBytes) {
                socket->abort();
                return;
            }
            QDataStream stream(socket);
            stream.startTransaction();
            QStringList arguments;
            stream >> arguments;
            if (!stream.commitTransaction())
                return; // the rest is still coming
            socket->write("1");
            socket->flush();
            emit argumentsReceived(arguments);
        });
    }
}
