/*
 * Swaps standard output's file descriptor for a temporary file while the object lives, and puts
 * the saved descriptor back on destruction.
 */
#include "StdoutCapture.h"

#include <cstdio>
#include <unistd.h>

StdoutCapture::StdoutCapture()
{
    if (!m_file.open())
        qFatal("cannot open a temporary file");
    // Flushing first keeps output buffered before the switch out of the file.
    std::fflush(stdout);
    m_savedFd = dup(STDOUT_FILENO);
    dup2(m_file.handle(), STDOUT_FILENO);
}

StdoutCapture::~StdoutCapture()
{
    std::fflush(stdout);
    dup2(m_savedFd, STDOUT_FILENO);
    close(m_savedFd);
}

QStringList StdoutCapture::lines()
{
    std::fflush(stdout);
    QFile reader(m_file.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(reader.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
