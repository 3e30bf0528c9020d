#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A real HTTP server on 127.0.0.1 (ephemeral port) for the configuration
// client's tests. Every request gets the current answer.
class LocalConfigServer : public QObject
{
    Q_OBJECT

public:
    struct Answer {
        enum class Kind {
            Complete,   // status, headers and body, with Content-Length
            Silent,     // reads the request, never answers
            Held,       // answered like Complete once releaseHeld() is called
            Streamed,   // status and headers, then streamedSize bytes of body
            EndlessHead,  // the status line, then header lines as fast as they are read, forever
            TrickledHead, // the status line, then one header line every 100 ms, forever
        };
        Kind kind = Kind::Complete;
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        qint64 streamedSize = 0;
        bool declareStreamedSize = true; // Content-Length, else Connection: close
        bool chunked = false;            // Complete: the body in chunks of 1000 bytes
    };

    static Answer json(const QByteArray &body) { return {Answer::Kind::Complete, 200, body, {}, 0, true}; }
    static Answer of(Answer::Kind kind) { return {kind, 200, {}, {}, 0, true}; }
    static Answer status(int code) { return {Answer::Kind::Complete, code, "{}", {}, 0, true}; }
    static Answer redirect(const QByteArray &location)
    {
        return {Answer::Kind::Complete, 302, {}, {{"Location", location}}, 0, true};
    }

    LocalConfigServer();

    QUrl url(const QString &path = QStringLiteral("/config.json")) const;
    void setAnswer(const Answer &answer) { m_answer = answer; }
    // The answer for one path, ahead of the general one.
    void setAnswer(const QByteArray &path, const Answer &answer) { m_answersByPath.insert(path, answer); }
    // Answers the held requests with the current answer's status and body.
    void releaseHeld();

    int requestCount() const { return m_requestCount; }
    QList<QByteArray> requestPaths() const { return m_paths; }
    // Each request's head: request line and headers.
    QList<QByteArray> requestHeads() const { return m_heads; }
    // Connections the client has not closed yet.
    int openConnections() const;
    // Bytes of endless or trickled heads the server managed to send.
    qint64 headBytesSent() const { return m_headBytesSent; }
    // Body bytes the server managed to send in streamed answers.
    qint64 streamedBytesSent() const { return m_streamedBytesSent; }

private:
    void accept();
    void readRequest(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const Answer &answer);
    void streamMore(QTcpSocket *socket);
    void headMore(QTcpSocket *socket);

    QTcpServer m_server;
    Answer m_answer;
    QHash<QByteArray, Answer> m_answersByPath;
    QList<QPointer<QTcpSocket>> m_held;
    int m_requestCount = 0;
    QList<QByteArray> m_paths;
    QList<QByteArray> m_heads;
    QList<QPointer<QTcpSocket>> m_sockets;
    qint64 m_streamedBytesSent = 0;
    qint64 m_headBytesSent = 0;
};
