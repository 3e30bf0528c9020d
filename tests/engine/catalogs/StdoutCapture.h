#pragma once

#include <QString>
#include <QTemporaryFile>

// Redirects the process's standard output into a file while alive; lines()
// returns what was written so far.
class StdoutCapture
{
public:
    StdoutCapture();
    ~StdoutCapture();

    QStringList lines();

private:
    QTemporaryFile m_file;
    int m_savedFd = -1;
};
