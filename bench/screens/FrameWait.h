#pragma once

#include <QEventLoop>
#include <QObject>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

// Runs the event loop until a frame of the window has been drawn after which
// done() holds, or ten seconds have passed; answers done().
inline bool waitForFrame(QQuickWindow *window, const std::function<bool()> &done)
{
    QEventLoop loop;
    const auto check = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(check);
    return done();
}
