// The size the window opens at: the screen's available area on phones and
// tablets, an upright tablet's size on larger desktops, never more than the
// screen; full screen on phones; a minimum size the screen has room for. The
// rules, then the app itself started on screens of those sizes.
#include "look/SizeClass.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Checks the window-size rules twice: SizeClass's functions are called directly on sizes, and then
// the built app is started as a child process on a simulated screen, with the size of the window
// read from the screenshot it saves.
class tst_WindowSize : public QObject
{
    Q_OBJECT

private:
    // Home for every child app and its XDG folders, so the started apps neither read nor change
    // the settings of the user running the tests. Screen config files and pictures are written
    // here too.
    QTemporaryDir m_home;

    // Rows shared by the rule tests. Up to the laptop row the window equals the screen. The
    // 2560x1440 desktop gets an upright 768x1024, and the 1920x1000 desktop keeps the 768 width
    // but its height is held to the screen's 1000.
    static void addScreens()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("small phone") << QSize(320, 568) << QSize(320, 568);
        QTest::newRow("phone") << QSize(390, 844) << QSize(390, 844);
        QTest::newRow("phone sideways") << QSize(740, 360) << QSize(740, 360);
        QTest::newRow("tablet upright") << QSize(1024, 1366) << QSize(1024, 1366);
        QTest::newRow("tablet") << QSize(1366, 1024) << QSize(1366, 1024);
        QTest::newRow("laptop") << QSize(1366, 768) << QSize(1366, 768);
        QTest::newRow("desktop") << QSize(2560, 1440) << QSize(768, 1024);
        QTest::newRow("low wide desktop") << QSize(1920, 1000) << QSize(768, 1000);
    }

    // The app started on one offscreen screen of that size; its first
    // picture has the window's size.
    QSize openedWindow(const QSize &screen, const QStringList &arguments = {})
    {
        // One config file per screen size, for example screen-390x844.json. If it can't be
        // written, an empty size is returned and the comparison fails.
        const QString config = m_home.filePath(QStringLiteral("screen-%1x%2.json").arg(screen.width()).arg(screen.height()));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        // A single screen at the origin with 96 dpi and a device pixel ratio of 1, so the
        // picture's pixels equal the window's logical size.
        const QJsonObject oneScreen{{QStringLiteral("name"), QStringLiteral("screen")},
                                    {QStringLiteral("x"), 0},
                                    {QStringLiteral("y"), 0},
                                    {QStringLiteral("width"), screen.width()},
                                    {QStringLiteral("height"), screen.height()},
                                    {QStringLiteral("logicalDpi"), 96},
                                    {QStringLiteral("logicalBaseDpi"), 96},
                                    {QStringLiteral("dpr"), 1}};
        // No frame margins are emulated, so the window's geometry is not shifted by a frame.
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("windowFrameMargins"), false},
                                             {QStringLiteral("screens"), QJsonArray{oneScreen}}})
                       .toJson());
        file.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.insert(QString::fromLatin1(name), m_home.filePath(QString::fromLatin1(name)));
        // The offscreen platform reads its screen list from the config file written above.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
        const QString picture = m_home.filePath(QStringLiteral("window.png"));
        // Removed first, so a run that saves no picture gives a null image and an empty size
        // instead of the size left by an earlier row.
        QFile::remove(picture);
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(QStringLiteral(OVRA_APP), arguments + QStringList{QStringLiteral("--screenshot"), picture});
        // Two minutes for start-up and screenshot. On a timeout the app is killed and an empty
        // size returned.
        if (!app.waitForFinished(120000)) {
            app.kill();
            app.waitForFinished();
            return {};
        }
        // A failing exit only prints the app's error output. The picture is still read, so the
        // comparison shows what size, if any, was reached.
        if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
            qWarning().noquote() << app.readAllStandardError();
        return QImage(picture).size();
    }

private slots:
    void rule_data() { addScreens(); }

    void rule()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        const QSize opened = SizeClass::initialWindowSize(screen);
        QCOMPARE(opened, window);
        // Checked for every row as well as the expected size: no rule row may ever open past the
        // screen's edges.
        QVERIFY(opened.width() <= screen.width() && opened.height() <= screen.height());
    }

    void fullScreen_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("small phone") << QSize(320, 568) << true;
        QTest::newRow("phone") << QSize(360, 720) << true;
        QTest::newRow("phone sideways") << QSize(844, 390) << true;
        QTest::newRow("small tablet upright") << QSize(600, 960) << false;
        QTest::newRow("netbook") << QSize(1024, 576) << false;
        QTest::newRow("tablet") << QSize(1366, 1024) << false;
        QTest::newRow("desktop") << QSize(2560, 1440) << false;
        // An invalid QSize, as when no screen is known, never opens full screen.
        QTest::newRow("no screen") << QSize() << false;
    }

    void fullScreen()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, fullScreen);
        QCOMPARE(SizeClass::opensFullScreen(screen), fullScreen);
    }

    void minimumSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("phone") << QSize(360, 720) << QSize(320, 320);
        QTest::newRow("desktop") << QSize(2560, 1440) << QSize(320, 320);
        // A screen only 300 high brings the minimum height down to 300, while the minimum width
        // stays at 320.
        QTest::newRow("low wide screen") << QSize(1280, 300) << QSize(320, 300);
        QTest::newRow("tiny screen") << QSize(240, 240) << QSize(240, 240);
        // With no screen size, the default 320x320 minimum applies.
        QTest::newRow("no screen") << QSize() << QSize(320, 320);
    }

    void minimumSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, minimum);
        QCOMPARE(SizeClass::minimumWindowSize(screen), minimum);
    }

    void appOpensAtTheRuleSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(390, 844) << QSize(390, 844);
        QTest::newRow("desktop") << QSize(2560, 1440) << QSize(768, 1024);
        QTest::newRow("tiny phone") << QSize(300, 300) << QSize(300, 300);
        // The running app on a 1280x300 screen opens at the screen's full size.
        QTest::newRow("low wide screen") << QSize(1280, 300) << QSize(1280, 300);
    }

    void appOpensAtTheRuleSize()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QCOMPARE(openedWindow(screen), window);
    }

    // Full screen fills a phone whatever window size was asked for.
    void appOpensFullScreenOnAPhone_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::newRow("phone") << QSize(360, 720) << QSize(360, 720);
        // On a 700x1000 screen the 400x600 asked for is kept, so the window is not full screen; on
        // the 360x720 phone the request is overridden.
        QTest::newRow("tablet") << QSize(700, 1000) << QSize(400, 600);
    }

    void appOpensFullScreenOnAPhone()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        // -qwindowgeometry is Qt's standard command-line option for the first window's geometry.
        QCOMPARE(openedWindow(screen, {QStringLiteral("-qwindowgeometry"), QStringLiteral("400x600")}), window);
    }
};

// Only the child apps open windows; this process just reads their pictures.
QTEST_GUILESS_MAIN(tst_WindowSize)
#include "tst_windowsize.moc"
