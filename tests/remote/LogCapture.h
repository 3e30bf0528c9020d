#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the messages of one logging category while it exists; messages of
// other categories go on to the previous handler. One at a time.
class LogCapture
{
public:
    explicit LogCapture(const char *category);
    ~LogCapture();

    QStringList lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    const char *m_category;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
