// The first start as a person meets it: the onboarding pages, the privacy
// prompt on top, and later starts that show only what is still open. Each
// later start is a process of its own (this program with --report-startup),
// so every start runs the app's whole start-up.
#include "AppDelegate.h"
#include "AppSetup.h"
#include "../platform/OpenPopups.h"
#include "QmlPlugins.h"
#include "localization/LocalizedText.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

const char reportOption[] = "--report-startup";

// The app launched in the process with its stored data in folder.
struct LaunchedApp
{
    std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow *window = nullptr;

    bool launch()
    {
        AppSetup::prepareEngine(*engine);
        if (!AppDelegate::shared().didFinishLaunching(*engine))
            return false;
        window = AppDelegate::shared().window();
        return window && QTest::qWaitForWindowExposed(window);
    }

    // Lets the start-up's queued presentations and their transitions end:
    // false when a popup is still opening or closing.
    [[nodiscard]] bool settle() const
    {
        const OpenPopups popups(window);
        const auto still = [&] { return popups.all("QQuickPopup", false) == popups.all(); };
        const bool settled = QTest::qWaitFor(still, 2000);
        // A presentation queued behind the last one starts a little later.
        QTest::qWait(300);
        return QTest::qWaitFor(still, 2000) && settled;
    }

    QQuickItem *onboarding() const
    {
        return OpenPopups::find(window->contentItem(), QStringLiteral("onboardingPagePresenter"));
    }
};

// What a start shows, as one line: "onboarding=<0|1> prompt=<buttons or 0> top=<onboarding|prompt|drawer>".
QString describe(const LaunchedApp &app)
{
    const OpenPopups popups(app.window);
    QObject *prompt = popups.topAlert();
    QObject *top = popups.top();
    const QString topName = !top ? QStringLiteral("drawer") : top == prompt ? QStringLiteral("prompt")
                                                                            : QStringLiteral("onboarding");
    return QStringLiteral("onboarding=%1 prompt=%2 top=%3")
        .arg(app.onboarding() ? 1 : 0)
        .arg(prompt ? OpenPopups::buttons(prompt).size() : 0)
        .arg(topName);
}

// The child process: presets from the arguments ("isOnboardingFinished"),
// launches in the folder of OVRA_STARTUP_FOLDER and prints what it shows.
int reportStartup(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    keepStoredDataIn(qEnvironmentVariable("OVRA_STARTUP_FOLDER"));
    AppSetup::prepareApplication(QStringLiteral("en"));
    for (const QString &argument : QCoreApplication::arguments().mid(2))
        PreferencesStore::standard().setValue(PreferenceKey<bool>{argument, false}, true);
    LaunchedApp app;
    if (!app.launch())
        return 1;
    if (!app.settle())
        return 2;
    std::printf("%s\n", qPrintable(describe(app)));
    return 0;
}

} // namespace

class tst_StartupScreens : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_firstStartFolder;
    LaunchedApp m_app;

    static QString startIn(const QString &folder, const QStringList &presets)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OVRA_STARTUP_FOLDER"), folder);
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(reportOption)} + presets);
        if (!process.waitForFinished(60000))
            return QStringLiteral("did not finish");
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("failed with exit code %1").arg(process.exitCode());
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    void click(QQuickItem *item) const
    {
        QTest::mouseClick(m_app.window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    static bool stored(const PreferenceKey<bool> &key) { return PreferencesStore::standard().value(key); }

private slots:
    void initTestCase()
    {
        keepStoredDataIn(m_firstStartFolder.path());
        AppSetup::prepareApplication(QStringLiteral("en"));
        QVERIFY(m_app.launch());
    }

    void firstStartShowsOnboardingWithThePromptOnTop()
    {
        const OpenPopups popups(m_app.window);
        QTRY_VERIFY(popups.topAlert());
        QVERIFY(m_app.settle());
        QCOMPARE(describe(m_app), QStringLiteral("onboarding=1 prompt=1 top=prompt"));
        QObject *onboardingPopup = popups.all().constFirst();
        QCOMPARE(onboardingPopup->property("animated").toBool(), false);

        QObject *prompt = popups.topAlert();
        QCOMPARE(prompt->property("title").toString(), localizedText(QStringLiteral("dsgvoTitleLite")));
        QCOMPARE(OpenPopups::buttonTitles(prompt), QStringList{localizedText(QStringLiteral("dsgvoAccept"))});
        // At the first start it closes only by accepting: no close button.
        QQuickItem *closeButton = OpenPopups::find(prompt->property("header").value<QQuickItem *>(),
                                                   QStringLiteral("alertCloseButton"));
        QVERIFY(!closeButton || !closeButton->isVisible());

        // Escape closes neither the prompt nor the pages beneath it, and Enter
        // does not reach the pages.
        QTest::keyClick(m_app.window, Qt::Key_Escape);
        QTest::keyClick(m_app.window, Qt::Key_Return);
        QTest::qWait(300);
        QCOMPARE(describe(m_app), QStringLiteral("onboarding=1 prompt=1 top=prompt"));
        QCOMPARE(m_app.onboarding()->property("currentIndex").toInt(), 0);

        click(OpenPopups::buttons(prompt).constFirst());
        QTRY_VERIFY(popups.all("QQuickDialog", false).isEmpty()); // closed, fade included
        QVERIFY(stored(PreferenceKeys::isDsgvoAccepted));
        QVERIFY(!stored(PreferenceKeys::isOnboardingFinished));
        QVERIFY(m_app.onboarding());
    }

    void completingThePagesIsStored()
    {
        QQuickItem *pages = m_app.onboarding();
        QVERIFY(pages);
        QQuickItem *advance = OpenPopups::find(pages, QStringLiteral("onboardingAdvanceButton"));
        for (int page = 0; page < 5; ++page) {
            QTRY_COMPARE(pages->property("currentIndex").toInt(), page);
            click(advance);
        }
        QVERIFY(stored(PreferenceKeys::isOnboardingFinished));
        QTRY_VERIFY(!m_app.onboarding());
    }

    void laterStarts_data()
    {
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<QString>("shown");

        QTest::newRow("nothing completed") << QStringList{} << "onboarding=1 prompt=1 top=prompt";
        QTest::newRow("onboarding completed, privacy not accepted")
            << QStringList{"isOnboardingFinished"} << "onboarding=0 prompt=1 top=prompt";
        QTest::newRow("privacy accepted, onboarding not completed")
            << QStringList{"isDsgvoAccepted"} << "onboarding=1 prompt=0 top=onboarding";
        QTest::newRow("both") << QStringList{"isOnboardingFinished", "isDsgvoAccepted"}
                              << "onboarding=0 prompt=0 top=drawer";
    }

    void laterStarts()
    {
        QFETCH(QStringList, presets);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QCOMPARE(startIn(folder.path(), presets), shown);
    }

    void startAfterTheFirstShowsNeither()
    {
        QCOMPARE(startIn(m_firstStartFolder.path(), {}), QStringLiteral("onboarding=0 prompt=0 top=drawer"));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], reportOption) == 0)
        return reportStartup(argc, argv);
    QGuiApplication application(argc, argv);
    tst_StartupScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startupscreens.moc"
