// The baseline for the start-up benchmark: the smallest Qt Quick Controls
// window with the app's style, reporting its first frame like the app does.
// With "--screenshot FILE" it ends as the app's --screenshot does (a short
// settle, a grab, a PNG), so that their peak memory compares like for like.
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype screenshotAt = arguments.indexOf(QStringLiteral("--screenshot"));
    const QString screenshot = screenshotAt > 0 ? arguments.value(screenshotAt + 1) : QString();

    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        import QtQuick.Controls
        ApplicationWindow {
            width: 420; height: 800; visible: true
            header: ToolBar { Label { text: "Minimal"; anchors.centerIn: parent } }
            Button { text: "OK"; anchors.centerIn: parent }
        })");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [window, screenshot] {
        using namespace std::chrono;
        const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(now));
        if (screenshot.isEmpty()) {
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(500, window, [window, screenshot] {
            QCoreApplication::exit(window->grabWindow().save(screenshot) ? 0 : 1);
        });
    }, Qt::SingleShotConnection);
    return app.exec();
}
