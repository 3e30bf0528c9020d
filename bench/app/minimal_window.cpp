// The baseline for the start-up benchmark: the smallest Qt Quick Controls
// window with the app's style, reporting its first frame like the app does.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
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
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        using namespace std::chrono;
        const auto now = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
        std::fprintf(stderr, "first frame at %lld\n", static_cast<long long>(now));
        QCoreApplication::quit();
    }, Qt::SingleShotConnection);
    return app.exec();
}
