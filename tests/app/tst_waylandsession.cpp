// The app under a real Wayland compositor, as on a phone shell: Debian's
// weston, headless, on a private socket. The app must draw its first frame
// and save its picture: full screen on a phone-sized output, the output's
// area on a larger one.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class tst_WaylandSession : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    static bool drawsMoreThanOneColour(const QImage &image)
    {
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); y += 4) {
            for (int x = 0; x < image.width(); x += 4) {
                if (image.pixel(x, y) != first)
                    return true;
            }
        }
        return false;
    }

private slots:
    void firstFrameUnderWeston_data()
    {
        QTest::addColumn<QSize>("output");
        QTest::newRow("phone") << QSize(360, 720);
        QTest::newRow("tablet") << QSize(1024, 640);
    }

    void firstFrameUnderWeston()
    {
        QFETCH(QSize, output);
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            QSKIP("weston is not installed (scripts/setup.sh installs it)");

        // The compositor's socket lives in a runtime folder only we can enter.
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString socket = QStringLiteral("ovra-test-%1").arg(QCoreApplication::applicationPid());

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("DISPLAY"));

        QProcess compositor;
        compositor.setProcessEnvironment(environment);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        // No idle lock: a slow machine must not see a lock screen instead.
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                  QStringLiteral("--socket=") + socket,
                                  QStringLiteral("--width=%1").arg(output.width()),
                                  QStringLiteral("--height=%1").arg(output.height()),
                                  QStringLiteral("--no-config"), QStringLiteral("--idle-time=0")});
        const QString socketPath = runtime.filePath(socket);
        const bool listening = QTest::qWaitFor([&] {
            return QFile::exists(socketPath) || compositor.state() == QProcess::NotRunning;
        }, 20000) && compositor.state() == QProcess::Running;
        if (!listening) {
            compositor.kill();
            compositor.waitForFinished();
            const QByteArray reason = "weston could not start: " + compositor.readAll().right(400);
            QSKIP(reason.constData());
        }
        // The shell's own clients (panel, keyboard) settle before the app comes.
        QTest::qWait(500);

        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("ovra.startup.info=true"));
        // A headless weston has no seat (no input devices), and Qt 6.4's Wayland
        // input context then reads a seat that is not there; a phone always has one.
        environment.insert(QStringLiteral("QT_IM_MODULE"), QStringLiteral("none"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            environment.insert(QString::fromLatin1(name), m_home.filePath(QString::fromLatin1(name)));
        const QString picture = m_home.filePath(QStringLiteral("wayland-%1.png").arg(QTest::currentDataTag()));

        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(OVRA_APP), {QStringLiteral("--screenshot"), picture});
        const bool finished = app.waitForFinished(120000);
        if (!finished)
            app.kill();
        app.waitForFinished();
        const QByteArray log = app.readAllStandardError();
        compositor.terminate();
        if (!compositor.waitForFinished(10000)) {
            compositor.kill();
            compositor.waitForFinished();
        }

        QVERIFY2(finished, log.constData());
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, log.constData());
        QVERIFY2(log.contains("first frame at"), log.constData());
        const QImage image(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        QCOMPARE(image.size(), output);
        QVERIFY(drawsMoreThanOneColour(image));
    }
};

QTEST_GUILESS_MAIN(tst_WaylandSession)
#include "tst_waylandsession.moc"
