/*
 * Runs one HTTP/1.1 request over its own socket and parses the answer as the bytes arrive. start
 * builds the request text and passes it to connectToServer, which writes it once the TCP or TLS
 * connection is up. Each readyRead appends to m_buffer, and receive drives advance, a state
 * machine over Stage, until it needs more bytes or the exchange ends. readUntil counts head bytes
 * and appendBody counts body bytes against the Limits, while the deadline timer bounds the whole
 * exchange. succeed and fail both go through finish, which runs the completion at most once and
 * schedules the object's deletion.
 */
#include "platform/HttpExchange.h"

#include <QSslSocket>

#include <algorithm>

namespace {

const QByteArray crlf = "\r\n";

// The Host value: an IPv6 literal gets its brackets back and an explicit port is appended, so host
// ::1 with port 8080 gives "[::1]:8080", while a URL without a port gives the host alone.
QByteArray hostHeader(const QUrl &url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray requestTarget(const QUrl &url)
{
    QByteArray target = url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    return target;
}

// A header value that cannot end the line it is on.
bool isSafeValue(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n');
}

} // namespace

QByteArray HttpExchange::Response::header(const QByteArray &name) const
{
    // Scans in received order, so for a repeated header the first occurrence wins; names are
    // compared exactly, hence the lower-case rule.
    for (const auto &[key, value] : headers) {
        if (key == name)
            return value;
    }
    return {};
}

void HttpExchange::start(const QByteArray &method, const QUrl &url, const Headers &headers, const Limits &limits,
                         QObject *owner, Completion completion)
{
    auto *exchange = new HttpExchange(url, limits, owner, std::move(completion));
    // An answer to HEAD has headers that announce a body that never comes, so readHead must stop
    // after the head.
    exchange->m_headOnly = method == "HEAD";
    QByteArray request = method + ' ' + requestTarget(url) + " HTTP/1.1\r\n";
    request += "Host: " + hostHeader(url) + crlf;
    // User info in the URL becomes Basic credentials: user "a" with password "b" sends the base64
    // of "a:b".
    if (!url.userName().isEmpty()) {
        const QString credentials = url.userName(QUrl::FullyDecoded) + u':' + url.password(QUrl::FullyDecoded);
        request += "Authorization: Basic " + credentials.toUtf8().toBase64() + crlf;
    }
    for (const auto &[name, value] : headers) {
        // A header whose name or value holds CR or LF is dropped without notice, so it cannot add
        // lines to the request.
        if (isSafeValue(name) && isSafeValue(value))
            request += name + ": " + value + crlf;
    }
    // Identity encoding keeps the body uncompressed, so it is stored as received; Connection:
    // close lets an answer with neither length nor chunks end at the close.
    request += "Accept-Encoding: identity\r\nConnection: close\r\n\r\n";
    exchange->connectToServer(request);
}

HttpExchange::HttpExchange(const QUrl &url, const Limits &limits, QObject *owner, Completion completion)
    : QObject(owner), m_url(url), m_limits(limits), m_completion(std::move(completion)), m_socket(new QSslSocket(this))
{
    // Single-shot and started in connectToServer, so it bounds connecting, the TLS handshake and
    // the whole answer together, not any one read.
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(QStringLiteral("the server did not answer in time")); });
    // What the server sends beyond this waits in the system's buffers.
    m_socket->setReadBufferSize(64 * 1024);
    connect(m_socket, &QSslSocket::readyRead, this, &HttpExchange::receive);
    connect(m_socket, &QAbstractSocket::disconnected, this, &HttpExchange::connectionClosed);
    // A server closing its side is not a failure by itself: an answer that runs until the close
    // still succeeds through connectionClosed.
    connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            connectionClosed();
        else
            fail(m_socket->errorString());
    });
}

void HttpExchange::connectToServer(const QByteArray &request)
{
    m_deadline.start(m_limits.deadline);
    if (m_url.scheme() == QLatin1String("https")) {
        // The request is written only after the TLS handshake, so it never leaves in clear; the
        // lambda holds its own copy of the request.
        connect(m_socket, &QSslSocket::encrypted, this, [this, request] { m_socket->write(request); });
        // Without a port in the URL this uses 443, and the plain branch uses 80.
        m_socket->connectToHostEncrypted(m_url.host(), quint16(m_url.port(443)));
    } else {
        connect(m_socket, &QAbstractSocket::connected, this, [this, request] { m_socket->write(request); });
        m_socket->connectToHost(m_url.host(), quint16(m_url.port(80)));
    }
}

void HttpExchange::receive()
{
    if (m_finished)
        return;
    m_buffer += m_socket->readAll();
    // Each advance takes one step; looping until it returns false or the exchange ends lets a
    // single read carry the head, several chunks and the trailer.
    while (!m_finished && advance()) {
    }
}

// Reads what the buffer holds of the current stage; false when it needs more.
bool HttpExchange::advance()
{
    switch (m_stage) {
    case Stage::head:
        return readHead();
    case Stage::sizedBody:
    case Stage::chunkData: {
        // Sized bodies and chunk data share this step: with 10 bytes left and 4 buffered it
        // appends 4 and leaves 6, and the next round finds 0 and waits.
        const qint64 size = std::min<qint64>(m_remaining, m_buffer.size());
        if (size == 0)
            return false;
        appendBody(size);
        m_remaining -= size;
        if (m_remaining == 0 && m_stage == Stage::sizedBody)
            succeed();
        else if (m_remaining == 0)
            m_stage = Stage::chunkEnd;
        // appendBody may have failed on the body limit, and then nothing more is read.
        return !m_finished;
    }
    case Stage::chunkSize:
        return readChunkSize();
    case Stage::chunkEnd: {
        QByteArray line;
        if (!readUntil(crlf, &line))
            return false;
        // The CRLF after chunk data must stand alone; any bytes before it mean the chunk was
        // longer than its size line said.
        if (!line.isEmpty()) {
            fail(QStringLiteral("a malformed chunk"));
            return false;
        }
        m_stage = Stage::chunkSize;
        return true;
    }
    case Stage::trailer: {
        QByteArray line;
        if (!readUntil(crlf, &line))
            return false;
        // Trailer lines are read and discarded, each counted toward the head limit, until the
        // empty line that ends the message.
        if (line.isEmpty())
            succeed();
        return !m_finished;
    }
    case Stage::bodyUntilClose:
        if (m_buffer.isEmpty())
            return false;
        // Everything buffered is body; false because only the connection closing ends this stage.
        appendBody(m_buffer.size());
        return false;
    }
    return false;
}

bool HttpExchange::readHead()
{
    QByteArray head;
    // The head is complete only at the blank line; splitting on LF leaves a CR on each line, which
    // trimmed() removes.
    if (!readUntil("\r\n\r\n", &head))
        return false;
    const QList<QByteArray> lines = head.split('\n');

    // "HTTP/1.1 200 OK" splits into "HTTP/1.1", "200" and "OK"; the code must be a number from 100
    // to 999.
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    bool isNumber = false;
    const int status = statusLine.value(1).toInt(&isNumber);
    if (!statusLine.first().startsWith("HTTP/1.") || !isNumber || status < 100 || status > 999) {
        fail(QStringLiteral("the server's answer is not HTTP"));
        return false;
    }
    Headers headers;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        // Lines without a colon, or starting with one, are skipped; names are lower-cased and
        // values trimmed.
        if (colon > 0)
            headers.append({lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed()});
    }
    // An interim answer: the real one follows.
    if (status < 200)
        return true;
    m_response.status = status;
    m_response.headers = headers;
    // These answers carry no body, whatever their headers say.
    if (m_headOnly || status == 204 || status == 304) {
        succeed();
        return false;
    }
    // Chunked transfer takes precedence over any Content-Length.
    if (m_response.header("transfer-encoding").toLower().contains("chunked")) {
        m_stage = Stage::chunkSize;
        return true;
    }
    const QByteArray length = m_response.header("content-length");
    // Neither chunked nor sized: the body runs until the server closes, which Connection: close
    // allows.
    if (length.isEmpty()) {
        m_stage = Stage::bodyUntilClose;
        return true;
    }
    bool isLength = false;
    m_remaining = length.toLongLong(&isLength);
    // toLongLong accepts a leading plus sign, so "+5" is refused here by hand.
    if (!isLength || m_remaining < 0 || length.startsWith('+')) {
        fail(QStringLiteral("the answer's length is malformed"));
        return false;
    }
    // A declared length over the limit fails before any byte of the body is read.
    if (m_remaining > m_limits.maximumBodySize) {
        fail(QStringLiteral("the document is larger than %1 bytes").arg(m_limits.maximumBodySize));
        return false;
    }
    m_stage = Stage::sizedBody;
    // Content-Length 0 ends the exchange at once, and returning !m_finished stops the loop.
    if (m_remaining == 0)
        succeed();
    return !m_finished;
}

bool HttpExchange::readChunkSize()
{
    QByteArray line;
    if (!readUntil(crlf, &line))
        return false;
    // Extensions after a semicolon are ignored.
    const qsizetype extensions = line.indexOf(';');
    // "1a;name=x" gives the digits "1a", which base 16 reads as 26.
    const QByteArray digits = (extensions < 0 ? line : line.left(extensions)).trimmed();
    bool isSize = false;
    m_remaining = digits.toLongLong(&isSize, 16);
    if (!isSize || m_remaining < 0 || digits.startsWith('+') || digits.startsWith('-')) {
        fail(QStringLiteral("a malformed chunk"));
        return false;
    }
    // Compares with the room left: with a limit of 1048576 and 1048570 bytes already received, a
    // chunk of size 10 (16 bytes) is refused.
    if (m_remaining > m_limits.maximumBodySize - m_response.body.size()) {
        fail(QStringLiteral("the document is larger than %1 bytes").arg(m_limits.maximumBodySize));
        return false;
    }
    // A zero-size chunk is the last one, and the trailer follows it.
    m_stage = m_remaining == 0 ? Stage::trailer : Stage::chunkData;
    return true;
}

// The text up to the mark, the mark taken too. All but the body counts
// toward the head's limit: status line, headers, chunk lines, trailers.
bool HttpExchange::readUntil(const QByteArray &mark, QByteArray *text)
{
    const qsizetype end = m_buffer.indexOf(mark);
    // Without the mark the whole buffer counts, so a head that outgrows the limit fails before its
    // end arrives, such as 70000 header bytes with no blank line yet against 65536.
    const qint64 size = end < 0 ? m_buffer.size() : end + mark.size();
    if (m_headBytes + size > m_limits.maximumHeadSize) {
        fail(QStringLiteral("the answer's head is larger than %1 bytes").arg(m_limits.maximumHeadSize));
        return false;
    }
    if (end < 0)
        return false;
    // Only completed text is charged, so a partial line checked earlier is counted once, when it
    // is finally read.
    m_headBytes += size;
    *text = m_buffer.left(end);
    m_buffer.remove(0, size);
    return true;
}

void HttpExchange::appendBody(qint64 size)
{
    if (m_response.body.size() + size > m_limits.maximumBodySize) {
        fail(QStringLiteral("the document is larger than %1 bytes").arg(m_limits.maximumBodySize));
        return;
    }
    m_response.body += m_buffer.left(size);
    m_buffer.remove(0, size);
}

void HttpExchange::connectionClosed()
{
    if (m_finished)
        return;
    // Parses whatever arrived with the close first; if that ends the exchange, nothing is left to
    // decide.
    receive();
    if (m_finished)
        return;
    // Only an answer that runs until the close is complete at the close; in any other stage bytes
    // are missing.
    if (m_stage == Stage::bodyUntilClose)
        succeed();
    else
        fail(QStringLiteral("the connection closed before the answer was complete"));
}

void HttpExchange::succeed()
{
    // The completion gets a copy of the response gathered so far.
    finish({m_response, {}});
}

void HttpExchange::fail(const QString &error)
{
    finish({std::nullopt, error});
}

void HttpExchange::finish(const Outcome &outcome)
{
    // Only the first outcome counts; a later timeout, error or close finds m_finished set.
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    // The socket's signals are cut before abort, so the abort cannot re-enter connectionClosed or
    // the error handler.
    m_socket->disconnect(this);
    m_socket->abort();
    // The completion is moved out before deleteLater; deletion waits for the event loop, so the
    // object still exists while the completion runs.
    const Completion completion = std::move(m_completion);
    deleteLater();
    completion(outcome);
}
