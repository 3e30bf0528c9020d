#include "AppDelegate.h"
#include "AppSetup.h"
#include "LocalConfigServer.h"
#include "QmlPlugins.h"
#include "RemoteFixtures.h"
#include "../preferences/StoreLocation.h"
#include "remote/RemoteConfigManager.h"
#include "../engagement/FirstStartDone.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

// The app's start-up with the configuration address pointing at a local
// server that holds its answer: the window comes up without waiting, the
// bundled catalogue serves until the answer arrives, and becoming active
// fetches again.
class tst_RemoteConfigStartup : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_preferencesFolder;
    LocalConfigServer m_server;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<NotificationRecorder> m_notifications;

    static QStringList appNames() { return RemoteFixtures::englishNames(RemoteConfigManager::shared().apps()); }

private slots:
    void initTestCase()
    {
        // A fresh installation in a folder of its own.
        keepStoredDataIn(m_preferencesFolder.path());
        AppSetup::prepareApplication();
        markFirstStartDone(); // the start-up screens have tests of their own

        m_server.setAnswer({LocalConfigServer::Answer::Kind::Held, 200, RemoteFixtures::json(RemoteFixtures::goodValues())});
        RemoteConfigClient::shared().setConfigURL(m_server.url());
        RemoteConfigClient::shared().setTimeout(30s);
        m_notifications = std::make_unique<NotificationRecorder>();

        m_engine = std::make_unique<QQmlApplicationEngine>();
        AppSetup::prepareEngine(*m_engine);
        QVERIFY(AppDelegate::shared().didFinishLaunching(*m_engine));
    }

    void cleanupTestCase()
    {
        m_engine.reset();
    }

    void windowComesUpWhileTheServerHoldsItsAnswer()
    {
        QQuickWindow *window = AppDelegate::shared().window();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(m_server.requestCount(), 1);
        // The menu's drawer is built once the first frame is out: the app runs on.
        QTRY_VERIFY(AppDelegate::shared().navigationDrawer()->findChild<QObject *>(QStringLiteral("leftDrawer")));

        QCOMPARE(appNames(), QStringList({QStringLiteral("Percentage Calculator"), QStringLiteral("Ovra Math Calculator"),
                                          QStringLiteral("Triangle Calculator")}));
        QCOMPARE(m_notifications->names, QStringList{QStringLiteral("didLoadMenu")});
    }

    void answerIsActivatedAndApplied()
    {
        m_notifications->names.clear();
        m_server.releaseHeld();
        QTRY_COMPARE(appNames(), QStringList({QStringLiteral("Remote Single"), QStringLiteral("Remote Multi")}));
        QCOMPARE(m_notifications->names, QStringList({QStringLiteral("didLoadMenu"), QStringLiteral("didLoadOvraAds"),
                                                      QStringLiteral("didLoadOffers"), QStringLiteral("didLoadVideoTutorialsData")}));
        QCOMPARE(RemoteConfigManager::shared().videoTutorialURLs(QStringLiteral("KZ")), QStringList{QStringLiteral("https://youtu.be/en-1")});
    }

    void becomingActiveAgainFetchesUnderTheExpiration()
    {
        m_notifications->names.clear();
        emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        // Fetched moments ago: the client answers without asking the server,
        // and the values are applied again.
        QTRY_COMPARE(m_notifications->names.size(), 4);
        QCOMPARE(m_server.requestCount(), 1);
    }
};

QTEST_MAIN(tst_RemoteConfigStartup)
#include "tst_remoteconfigstartup.moc"
