/*
 * Replaces Qt's message handler while it exists: messages whose category name matches exactly are
 * stored, others are forwarded to the previous handler. A single static pointer means only one
 * capture can be active at a time.
 */
#include "LogCapture.h"

#include <cstring>

namespace {

LogCapture *current = nullptr;

} // namespace

LogCapture::LogCapture(const char *category) : m_category(category)
{
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (current && context.category && std::strcmp(context.category, current->m_category) == 0) {
        current->m_lines.append(message);
        return;
    }
    if (current && current->m_previous)
        current->m_previous(type, context, message);
}
