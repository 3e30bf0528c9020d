/*
 * Serves canned HTTP answers to a test client over a local TCP port. Each accepted socket collects
 * bytes in a dynamic property until the blank line that ends the request head arrives; readRequest
 * then records the path and head and passes the socket to answer, which uses the per-path answer
 * or else the general one. Held sockets wait in m_held until releaseHeld answers them. Streamed
 * and endless-head answers refill the socket from its bytesWritten signal, so output grows only as
 * fast as the client drains it, and byte counters show how much got out.
 */
#include "LocalConfigServer.h"

#include <QHostAddress>
#include <QTimer>

#include <algorithm>

namespace {

// Dynamic property names on each socket: the request bytes received so far, and, for streamed
// answers, the body bytes still to send and the full body size.
const char *const requestKey = "request";
const char *const remainingKey = "remaining";
const char *const totalKey = "total";

// Only the statuses the fixtures use get their real phrase; any other code still gets a non-empty
// phrase, so the status line keeps its three parts.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

LocalConfigServer::LocalConfigServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LocalConfigServer::accept);
    // Port 0 lets the system pick a free port, which url() reads back through serverPort().
    m_server.listen(QHostAddress::LocalHost, 0);
}

QUrl LocalConfigServer::url(const QString &path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
}

void LocalConfigServer::releaseHeld()
{
    // Held requests get the current general answer forced to Complete, so a general answer that is
    // itself Held does not hold them again.
    Answer complete = m_answer;
    complete.kind = Answer::Kind::Complete;
    // Taking the list out first leaves m_held empty; sockets deleted since they were held are null
    // QPointers and are skipped.
    for (const QPointer<QTcpSocket> &socket : std::exchange(m_held, {})) {
        if (socket)
            answer(socket, complete);
    }
}

int LocalConfigServer::openConnections() const
{
    // Sockets delete themselves on disconnect, so their QPointers go null; only live, connected
    // sockets are counted.
    return int(std::count_if(m_sockets.begin(), m_sockets.end(), [](const QPointer<QTcpSocket> &socket) {
        return socket && socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void LocalConfigServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        m_sockets.append(socket);
        // This deletion is what turns the QPointer entries in m_sockets and m_held to null.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void LocalConfigServer::readRequest(QTcpSocket *socket)
{
    // A request head can arrive over several readyRead signals, so the bytes so far are kept on
    // the socket until the blank line shows up; a request body is not waited for.
    QByteArray request = socket->property(requestKey).toByteArray() + socket->readAll();
    socket->setProperty(requestKey, request);
    if (!request.contains("\r\n\r\n"))
        return;
    // Cleared so that a further request on the same connection starts empty.
    socket->setProperty(requestKey, QByteArray());
    ++m_requestCount;
    // The path is the second space-separated field of the request line: "GET /config.json
    // HTTP/1.1" gives "/config.json". A line with no space gives an empty path.
    const QByteArray path = request.left(request.indexOf("\r\n")).split(' ').value(1);
    m_paths.append(path);
    m_heads.append(request.left(request.indexOf("\r\n\r\n")));
    // An answer set for this exact path wins over the general one.
    answer(socket, m_answersByPath.value(path, m_answer));
}

void LocalConfigServer::answer(QTcpSocket *socket, const Answer &answer)
{
    if (answer.kind == Answer::Kind::Silent)
        return;
    // Nothing is written; the socket waits in m_held for releaseHeld.
    if (answer.kind == Answer::Kind::Held) {
        m_held.append(socket);
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reasonPhrase(answer.status) + "\r\n";
    // The blank line that ends a head is never sent; each drain of the socket calls headMore for
    // more header lines.
    if (answer.kind == Answer::Kind::EndlessHead) {
        socket->write(head);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { headMore(socket); });
        headMore(socket);
        return;
    }
    if (answer.kind == Answer::Kind::TrickledHead) {
        socket->write(head);
        // The timer is a child of the socket, so it is deleted with it; until then each tick adds
        // one header line and the head never ends.
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket] {
            m_headBytesSent += socket->write("X-Wait: 1\r\n");
        });
        timer->start(100);
        return;
    }
    head += "Content-Type: application/json\r\n";
    for (const auto &[name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    if (answer.kind == Answer::Kind::Streamed) {
        // Without Content-Length the client can only find the end of the body when the connection
        // closes, which streamMore does after the last byte.
        head += answer.declareStreamedSize ? "Content-Length: " + QByteArray::number(answer.streamedSize) + "\r\n"
                                           : QByteArray("Connection: close\r\n");
        socket->write(head + "\r\n");
        socket->setProperty(remainingKey, answer.streamedSize);
        socket->setProperty(totalKey, answer.streamedSize);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { streamMore(socket); });
        streamMore(socket);
        return;
    }
    if (answer.chunked) {
        QByteArray body;
        // Chunk sizes are written in hex: a 2500-byte body becomes chunks of 3e8, 3e8 and 1f4
        // bytes, followed by the zero-size chunk that ends the body.
        for (qsizetype at = 0; at < answer.body.size(); at += 1000) {
            const QByteArray chunk = answer.body.mid(at, 1000);
            body += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
        }
        socket->write(head + "Transfer-Encoding: chunked\r\n\r\n" + body + "0\r\n\r\n");
        return;
    }
    head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
    socket->write(head + "\r\n" + answer.body);
}

// Keeps about one chunk of header lines in flight, for as long as the client reads.
void LocalConfigServer::headMore(QTcpSocket *socket)
{
    constexpr qint64 chunkSize = 64 * 1024;
    // Stops when more than a chunk is still queued (the client is not reading) or when the socket
    // is closed.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > chunkSize)
        return;
    const QByteArray line = "X-Pad: " + QByteArray(56, 'x') + "\r\n";
    // A line is 7 + 56 + 2 = 65 bytes, so a chunk is 65536 / 65 = 1008 lines, or 65520 bytes.
    const QByteArray chunk = line.repeated(chunkSize / line.size());
    socket->write(chunk);
    m_headBytesSent += chunk.size();
}

// Keeps about one chunk in flight, so the body is made only as fast as it is read.
void LocalConfigServer::streamMore(QTcpSocket *socket)
{
    constexpr qint64 chunkSize = 64 * 1024;
    if (socket->bytesToWrite() > chunkSize)
        return;
    const qint64 remaining = socket->property(remainingKey).toLongLong();
    // The body is fully queued, so the next drain closes the connection; this is what ends a body
    // sent without Content-Length.
    if (remaining <= 0) {
        socket->disconnectFromHost();
        return;
    }
    // A valid document ({"pad":"xxx...x"}) in case the client read it all.
    const qint64 total = socket->property(totalKey).toLongLong();
    const qint64 size = std::min(chunkSize, remaining);
    QByteArray chunk(size, 'x');
    const QByteArray prefix = "{\"pad\":\"";
    // offset is the number of body bytes already sent. Only the bytes covering body offsets 0 to 7
    // take the 8-byte prefix, which in practice is the start of the first chunk.
    const qint64 offset = total - remaining;
    for (qint64 i = offset; i < std::min<qint64>(prefix.size(), offset + size); ++i)
        chunk[i - offset] = prefix[i];
    // The last chunk ends with the closing quote and brace. For a total of 100000, the first chunk
    // is 65536 bytes starting with the prefix, and the second is 34464 bytes ending in "}.
    if (remaining == size)
        chunk.replace(size - 2, 2, "\"}");
    socket->write(chunk);
    m_streamedBytesSent += size;
    socket->setProperty(remainingKey, remaining - size);
}
