#include "AppDelegate.h"
#include "AppSetup.h"
#include "look/ColorManager.h"
#include "QmlPlugins.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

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
    QGuiApplication app(argc, argv);
    AppSetup::prepareApplication();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Percentage calculator with step-by-step solutions."));
    parser.addHelpOption();
    const QCommandLineOption screenshotOption(
        QStringLiteral("screenshot"), QStringLiteral("Render the window after start-up into <file> (PNG) and exit."),
        QStringLiteral("file"));
    const QCommandLineOption appearanceOption(
        QStringLiteral("appearance"), QStringLiteral("Force the light or dark look (light, dark)."),
        QStringLiteral("look"));
    parser.addOption(screenshotOption);
    parser.addOption(appearanceOption);
    parser.process(app);

    const QString appearance = parser.value(appearanceOption);
    if (appearance == QLatin1String("light"))
        ColorManager::setAppearance(ColorManager::Appearance::Light);
    else if (appearance == QLatin1String("dark"))
        ColorManager::setAppearance(ColorManager::Appearance::Dark);
    else if (!appearance.isEmpty())
        parser.showHelp(2);

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    AppDelegate &delegate = AppDelegate::shared();
    delegate.didFinishLaunching(engine);

    QQuickWindow *window = delegate.window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        qCInfo(lcStartup) << "first frame at" << nowMicroseconds();
    }, Qt::SingleShotConnection);
    if (parser.isSet(screenshotOption))
        saveScreenshotAndQuit(window, parser.value(screenshotOption));

    return app.exec();
}
