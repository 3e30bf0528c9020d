#include "AppCommandLine.h"
#include "AppDelegate.h"
#include "AppSetup.h"
#include "ProductInfo.h"
#include "look/ColorManager.h"
#include "QmlPlugins.h"
#include "platform/MainBundle.h"
#include "platform/SingleInstance.h"
#include "remote/RemoteConfigClient.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <optional>

Q_LOGGING_CATEGORY(lcStartup, "ovra.startup", QtWarningMsg)

namespace {

// Wall-clock microseconds, comparable with the start time a launcher records.
qint64 nowMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Saves the window once start-up has drawn it, then quits: the app seen
// without a display.
void saveScreenshotAndQuit(QQuickWindow *window, const QString &filePath)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, filePath] {
        // Let queued start-up work and the first layout passes settle.
        QTimer::singleShot(500, window, [window, filePath] {
            const QImage image = window->grabWindow();
            if (image.isNull() || !image.save(filePath)) {
                std::fprintf(stderr, "Could not save the screenshot to %s\n", qPrintable(filePath));
                QCoreApplication::exit(1);
                return;
            }
            QCoreApplication::exit(0);
        });
    }, Qt::SingleShotConnection);
}

} // namespace

int main(int argc, char *argv[])
{
    AppCommandLine commandLine;
    // Before the application object looks for a display.
    if (const std::optional<int> status = commandLine.answerInformationRequest(argc, argv))
        return *status;

    // The video players' web engine shares the window's OpenGL context, which
    // must be set up before the application is; the engine itself loads with
    // the first player.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    if (!commandLine.parse(QCoreApplication::arguments()))
        return 2;
    // One app at a time on the same data: a later start hands over and ends
    // (a screenshot run only draws and quits).
    SingleInstance instance(QLatin1String(ProductInfo::appId));
    if (commandLine.screenshotFile().isEmpty() && !instance.claim(QCoreApplication::arguments()))
        return 0;
    AppSetup::prepareApplication(commandLine.language());
    if (const auto appearance = commandLine.appearance())
        ColorManager::setAppearance(*appearance);
    if (const auto url = commandLine.remoteConfigURL())
        RemoteConfigClient::shared().setConfigURL(*url);
    if (const auto identifier = commandLine.bundleIdentifier())
        MainBundle::setBundleIdentifier(*identifier);

    QQmlApplicationEngine engine;
    AppDelegate &delegate = AppDelegate::shared();
    delegate.didFinishLaunching(engine);

    QQuickWindow *window = delegate.window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        qCInfo(lcStartup) << "first frame at" << nowMicroseconds();
    }, Qt::SingleShotConnection);
    QObject::connect(&instance, &SingleInstance::argumentsReceived, window, [window] {
        qCInfo(lcStartup) << "a later start handed over; raising the window";
        window->show();
        window->raise();
        window->requestActivate();
    });
    if (!commandLine.screenshotFile().isEmpty())
        saveScreenshotAndQuit(window, commandLine.screenshotFile());

    return app.exec();
}
