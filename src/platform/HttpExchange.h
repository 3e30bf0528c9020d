#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

class QSslSocket;

// One HTTP/1.1 request on a connection of its own, bounded in every way a
// server could abuse: one deadline for the whole exchange, a size limit for
// the head (status line, headers, chunk lines) and one for the body, both
// counted as the bytes arrive. https is checked as the system checks
// certificates. Whatever ends the exchange closes the connection at once.
// Sends no cookies and keeps none; follows no redirects.
class HttpExchange : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        qint64 maximumHeadSize = 64 * 1024;
        qint64 maximumBodySize = 1024 * 1024;
        std::chrono::milliseconds deadline{20000};
    };
    using Headers = QList<std::pair<QByteArray, QByteArray>>;
    struct Response {
        int status = 0;
        Headers headers; // names in lower case
        QByteArray body;

        // The first header of that name (lower case), empty when there is none.
        QByteArray header(const QByteArray &name) const;
    };
    struct Outcome {
        std::optional<Response> response; // nothing on failure
        QString error;
    };
    using Completion = std::function<void(const Outcome &outcome)>;

    // method: "GET" or "HEAD" (whose answer has no body); headers go with
    // the request. The completion runs once, later, from the event loop,
    // unless owner is destroyed first; the exchange is a child of owner and
    // deletes itself when done.
    static void start(const QByteArray &method, const QUrl &url, const Headers &headers, const Limits &limits,
                      QObject *owner, Completion completion);

private:
    enum class Stage { head, sizedBody, chunkSize, chunkData, chunkEnd, trailer, bodyUntilClose };

    HttpExchange(const QUrl &url, const Limits &limits, QObject *owner, Completion completion);

    void connectToServer(const QByteArray &request);
    void receive();
    bool advance();
    bool readHead();
    bool readChunkSize();
    bool readUntil(const QByteArray &mark, QByteArray *text);
    void appendBody(qint64 size);
    void connectionClosed();
    void succeed();
    void fail(const QString &error);
    void finish(const Outcome &outcome);

    bool m_headOnly = false;
    QUrl m_url;
    Limits m_limits;
    Completion m_completion;
    QSslSocket *m_socket;
    QTimer m_deadline;
    QByteArray m_buffer; // received, not yet read
    Stage m_stage = Stage::head;
    qint64 m_headBytes = 0;
    qint64 m_remaining = 0; // of the sized body or the current chunk
    Response m_response;
    bool m_finished = false;
};
