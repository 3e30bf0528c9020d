/*
 * Points ConnectivityCheck at a local test server whose reply is set per test, and checks which
 * replies count as reachable. Any HTTP status counts as reachable. Silence, endless headers,
 * unusable addresses and a closed port count as unreachable. askOnce wraps a single check and
 * requires its callback to arrive only after check() has returned. The last two tests go through
 * checkInternetConnection on a shown QQuickView: success runs the success action and shows no
 * alert, while failure shows an alert whose single OK button is what runs the failure action.
 * cleanup restores the server address and a 200 reply after every test.
 */
#include "LocalConfigServer.h"
#include "OpenPopups.h"
#include "localization/LocalizedText.h"
#include "platform/CheckInternetConnection.h"
#include "platform/ConnectivityCheck.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Ovra_PlatformPlugin)

Q_DECLARE_METATYPE(LocalConfigServer::Answer::Kind)

// The reachability question against a local server, and the alert that
// answers "no" on a real window.
class tst_ConnectivityCheck : public QObject
{
    Q_OBJECT

private:
    // Shown once for the whole run. The no-internet alert is parented to its content item, which
    // is where popups() searches.
    std::unique_ptr<QQuickView> m_view;
    LocalConfigServer m_server;

    OpenPopups popups() const { return OpenPopups(m_view.get()); }

    // The answer of one check; fails the test when none comes.
    static std::optional<bool> askOnce()
    {
        std::optional<bool> answer;
        bool returned = false;
        // returned is set only after check() comes back, so a callback that fires synchronously
        // inside check() fails this QVERIFY2.
        ConnectivityCheck::check([&](bool reachable) {
            QVERIFY2(returned, "answered before check() returned");
            answer = reachable;
        });
        returned = true;
        // QTRY macros return from the enclosing function when they fail, so they are wrapped in a
        // void lambda. On a timeout the test is already marked failed and answer stays empty.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 20000); }();
        return answer;
    }

private slots:
    void initTestCase()
    {
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->resize(360, 640);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup()
    {
        // Tests change the address and the reply; restoring both here keeps each test independent
        // of the order they run in.
        ConnectivityCheck::setCheckURL(m_server.url(QStringLiteral("/check")));
        m_server.setAnswer(LocalConfigServer::status(200));
    }

    void testsAskNoPublicHost()
    {
        // The test environment empties the address; nothing leaves the machine.
        QVERIFY(ConnectivityCheck::checkURL().isEmpty());
        // With an empty address the answer is false, and no request is sent.
        QCOMPARE(askOnce(), std::optional<bool>(false));
    }

    void answers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("reachable");

        // Any HTTP status, even 404 or 503, shows that the network answered, so each of these rows
        // expects reachable.
        QTest::newRow("ok") << 200 << false << true;
        QTest::newRow("no content") << 204 << false << true;
        QTest::newRow("not found") << 404 << false << true;
        QTest::newRow("server error") << 503 << false << true;
        // The redirect points to a closed local port, yet the row expects reachable, so the 302
        // reply itself decides the result.
        QTest::newRow("redirect, not followed") << 302 << false << true;
        // With silent set, the server is switched to the Silent kind and the status is not used.
        // No reply within the timeout means unreachable.
        QTest::newRow("no answer within the timeout") << 0 << true << false;
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(bool, silent);
        QFETCH(bool, reachable);
        LocalConfigServer::Answer answer = status == 302 ? LocalConfigServer::redirect("http://127.0.0.1:1/elsewhere")
                                                         : LocalConfigServer::status(status);
        if (silent)
            answer.kind = LocalConfigServer::Answer::Kind::Silent;
        m_server.setAnswer(answer);
        ConnectivityCheck::setCheckURL(m_server.url(QStringLiteral("/check")));
        const int before = m_server.requestCount();

        QCOMPARE(askOnce(), std::optional<bool>(reachable));
        // Exactly one request is made per check, to the configured path, so there is no retry and
        // the redirect is not followed.
        QCOMPARE(m_server.requestCount(), before + 1);
        QCOMPARE(m_server.requestPaths().constLast(), QByteArray("/check"));
    }

    void headsWithoutEndAreCutAtTheTimeout_data()
    {
        QTest::addColumn<LocalConfigServer::Answer::Kind>("kind");
        QTest::newRow("a header line every 100 ms") << LocalConfigServer::Answer::Kind::TrickledHead;
        QTest::newRow("header lines as fast as they go") << LocalConfigServer::Answer::Kind::EndlessHead;
    }

    void headsWithoutEndAreCutAtTheTimeout()
    {
        QFETCH(LocalConfigServer::Answer::Kind, kind);
        m_server.setAnswer(LocalConfigServer::of(kind));
        ConnectivityCheck::setCheckURL(m_server.url(QStringLiteral("/check")));
        std::optional<bool> answer;
        ConnectivityCheck::check([&](bool reachable) { answer = reachable; });
        // The timeout covers the whole exchange; a little more for a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), int(ConnectivityCheck::timeout.count()) + 2000);
        QCOMPARE(answer, std::optional<bool>(false));
        // The client has to drop the connection within a second of answering. Fewer than 16 MiB of
        // header sent shows that reading stopped early instead of draining the stream.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openConnections(), 0, 1000);
        QVERIFY(m_server.headBytesSent() < 16 * 1024 * 1024);
    }

    void addressesThatAreNotAsked_data()
    {
        QTest::addColumn<QString>("address");

        // Each of these gives false: a closed port, schemes other than http, a missing host, and a
        // string that cannot be parsed.
        QTest::newRow("closed port") << "http://127.0.0.1:1/";
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("ftp") << "ftp://127.0.0.1/";
        QTest::newRow("no host") << "https:///path";
        QTest::newRow("garbage") << "::not a url::";
    }

    void addressesThatAreNotAsked()
    {
        QFETCH(QString, address);
        ConnectivityCheck::setCheckURL(QUrl(address));
        QCOMPARE(askOnce(), std::optional<bool>(false));
    }

    void reachableRunsOnlyOnSuccess()
    {
        ConnectivityCheck::setCheckURL(m_server.url(QStringLiteral("/check")));
        int successes = 0;
        int failures = 0;
        // The first lambda is the success action and the second is the failure action.
        checkInternetConnection([&] { ++successes; }, [&] { ++failures; });
        QTRY_COMPARE(successes, 1);
        // A short pause gives a late failure call or alert a chance to appear before asserting
        // that there is none.
        QTest::qWait(50);
        QCOMPARE(failures, 0);
        QVERIFY(popups().alerts().isEmpty());
    }

    void unreachableShowsTheAlertWithOneOkButton_data()
    {
        QTest::addColumn<bool>("withFailureAction");
        QTest::newRow("with failure action") << true;
        QTest::newRow("without") << false;
    }

    void unreachableShowsTheAlertWithOneOkButton()
    {
        QFETCH(bool, withFailureAction);
        // Port 1 on the loopback address is closed, so the check fails quickly.
        ConnectivityCheck::setCheckURL(QUrl(QStringLiteral("http://127.0.0.1:1/")));
        int successes = 0;
        int failures = 0;
        // nullptr is accepted as the failure action, and the alert still appears.
        checkInternetConnection([&] { ++successes; },
                                withFailureAction ? std::function<void()>([&] { ++failures; }) : nullptr);
        QTRY_VERIFY(popups().topAlert());
        QObject *alert = popups().topAlert();
        QCOMPARE(alert->property("title").toString(), localizedText(QStringLiteral("noInternet")));
        QCOMPARE(OpenPopups::buttonTitles(alert), QStringList{localizedText(QStringLiteral("OK"))});
        QQuickItem *ok = OpenPopups::buttons(alert).constFirst();
        QCOMPARE(failures, 0); // only the button runs it

        QTest::mouseClick(m_view.get(), Qt::LeftButton, {},
                          ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
        // The click runs the failure action synchronously, if one was given, and never runs the
        // success action.
        QCOMPARE(failures, withFailureAction ? 1 : 0);
        QCOMPARE(successes, 0);
        // With openedOnly false this also waits for the closing transition to end.
        QTRY_VERIFY(popups().all("QQuickDialog", false).isEmpty());
    }
};

QTEST_MAIN(tst_ConnectivityCheck)
#include "tst_connectivitycheck.moc"
