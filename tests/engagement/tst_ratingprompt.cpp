// The rating prompt over the app's pages in a real window: the countdown,
// the stars by touch and keyboard, and what Send and Cancel lead to.
#include "AppWindow.h"
#include "LocalConfigServer.h"
#include "../platform/OpenPopups.h"
#include "QmlPlugins.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "engagement/RatingViewController.h"
#include "localization/LocalizedText.h"
#include "platform/ConnectivityCheck.h"
#include "platform/MainBundle.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Empty while the key is absent, as init leaves it before each test function.
std::optional<qint64> storedCounter()
{
    return PreferencesStore::standard().value(PreferenceKeys::counterForRating);
}

bool ratingDone()
{
    return PreferencesStore::standard().value(PreferenceKeys::isRatingAlreadyDone);
}

} // namespace

// Uses one window, an in-memory analytics sink, a URL handler that only records links, and a local
// server answering the connectivity check. init resets the shared state before each test function.
class tst_RatingPrompt : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    std::unique_ptr<AppWindow> m_app;
    // Collects every logged event; init clears it before each test function.
    std::shared_ptr<MemoryAnalyticsSink> m_events = std::make_shared<MemoryAnalyticsSink>();
    // Links the app asks to open. The handler set in initTestCase records them and reports success
    // without opening anything.
    QList<QUrl> m_opened;
    // Its /generate_204 URL is the connectivity check that init sets. Rows that test being offline
    // point the check elsewhere.
    LocalConfigServer m_server;

    OpenPopups popups() const { return OpenPopups(m_app->window()); }

    // The prompt's root item, or null while no prompt is shown.
    QQuickItem *prompt() const { return m_app->item(QStringLiteral("ratingViewController")); }

    // Lets queued work run without waiting for anything in particular.
    static void settle()
    {
        // Five passes give work posted during an earlier pass the chance to run as well.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    // The prompt, shown by counting down from 1.
    std::unique_ptr<RatingViewController> shownPrompt()
    {
        auto rating = std::make_unique<RatingViewController>();
        // With the counter at 1, a single showRatingIfNeeded counts down to 0 and shows the
        // prompt.
        PreferencesStore::standard().setValue(PreferenceKeys::counterForRating, 1);
        rating->showRatingIfNeeded();
        // Waits until the top popup is fully opaque, so clicks and keys are not sent while it is
        // still opening.
        [&] { QTRY_VERIFY(prompt() && popups().top() && popups().top()->property("opacity").toReal() == 1.0); }();
        // Returned to the test so the controller stays alive for as long as the prompt is driven.
        return rating;
    }

    // A touch on the stars where it gives that value.
    void touchStars(double value)
    {
        // Aims a click so that it yields exactly value. The click lands in star ceil(value), at
        // 3/4 of its width for whole values and 1/4 for halves. For 2.5, ceil gives 3, so x =
        // 2·size + 0.25·size; for 5.0, x = 4.75·size; for 0.5, x = 0.25·size.
        QQuickItem *stars = m_app->item(QStringLiteral("starRatingView"));
        const qreal size = stars->property("starSize").toReal();
        const qreal whole = std::ceil(value) - 1;
        const qreal x = whole * size + size * (value == std::ceil(value) ? 0.75 : 0.25);
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {},
                          stars->mapToScene(QPointF(x, stars->height() / 2)).toPoint());
    }

    // The titles of the alerts shown, in the order they came; answers them
    // all, each with its first button.
    QStringList answerAlerts()
    {
        QStringList titles;
        // The titles are all read before any alert is answered.
        const QList<QObject *> alerts = popups().alerts();
        for (QObject *alert : alerts)
            titles << alert->property("title").toString();
        // Each round answers the top alert, then waits for the count to drop by one before going
        // on to the next.
        for (qsizetype left = alerts.size(); left > 0; --left) {
            // A closing alert still takes the clicks meant for the one beneath.
            [&] { QTRY_COMPARE(popups().all("QQuickDialog", false).size(), left); }();
            // Always the first button of the top alert. With no alerts left this loop does
            // nothing.
            m_app->click(OpenPopups::buttons(popups().topAlert()).constFirst());
            [&] { QTRY_COMPARE(popups().alerts().size(), left - 1); }();
        }
        return titles;
    }

private slots:
    void initTestCase()
    {
        AppWindow::prepareProcess(m_folder.path(), QStringLiteral("en"));
        m_app = std::make_unique<AppWindow>();
        QVERIFY(m_app->window());
        AnalyticsLogger::setSink(m_events);
        UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
        // Applies the active remote values so that send finds a record for the running app.
        RemoteConfigManager::shared().applyActiveValues(); // the bundled catalogue
    }

    // Removes both global hooks, which point at this object's members.
    void cleanupTestCase()
    {
        AnalyticsLogger::setSink(nullptr);
        UrlOpener::setHandler({});
    }

    // Runs before every test function: no stored counter, rating not done, the check reachable,
    // the default bundle identifier, and no events or links recorded.
    void init()
    {
        PreferencesStore::standard().remove(PreferenceKeys::counterForRating);
        PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, false);
        ConnectivityCheck::setCheckURL(m_server.url(QStringLiteral("/generate_204")));
        MainBundle::setBundleIdentifier(MainBundle::defaultBundleIdentifier);
        m_events->clear();
        m_opened.clear();
    }

    void cleanup()
    {
        // Answers any alert a test leaves open, then waits until no popup at all remains.
        answerAlerts();
        QTRY_VERIFY(popups().all().isEmpty());
    }

    void countdownShowsThePromptAtTheFifthAppearance()
    {
        RatingViewController rating;
        QList<qint64> counters;
        // Starting with no stored counter, the first call stores 4; the next three store 3, 2 and
        // 1.
        for (int appearance = 1; appearance <= 4; ++appearance) {
            rating.showRatingIfNeeded();
            counters << storedCounter().value_or(-1);
            settle();
            QVERIFY(!prompt());
        }
        QCOMPARE(counters, (QList<qint64>{4, 3, 2, 1}));

        // The fifth call stores 0 and asks for the prompt, which appears only after the event loop
        // runs.
        rating.showRatingIfNeeded();
        QCOMPARE(storedCounter(), std::optional<qint64>(0));
        QVERIFY(!prompt()); // shown from the main loop
        QTRY_VERIFY(prompt());
        QVERIFY(rating.isShownInSession());
        QCOMPARE(OpenPopups::find(prompt(), QStringLiteral("ratingLabel"))->property("text").toString(),
                 localizedText(QStringLiteral("Rate")));

        // Shown once per process: no further countdown.
        for (int appearance = 6; appearance <= 8; ++appearance)
            rating.showRatingIfNeeded();
        QCOMPARE(storedCounter(), std::optional<qint64>(0));

        // Cancel starts the countdown again, for a later process.
        m_app->click(QStringLiteral("cancelRatingButton"));
        QTRY_VERIFY(!prompt());
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_rated_app_cancel")});
        QCOMPARE(storedCounter(), std::optional<qint64>(5));
        rating.showRatingIfNeeded();
        QCOMPARE(storedCounter(), std::optional<qint64>(5));
        settle();
        QVERIFY(popups().all().isEmpty());
        QVERIFY(!ratingDone());
    }

    void storedCounterCarriesOver()
    {
        // A counter stored earlier is counted down from, not replaced: 2 becomes 1, still short of
        // showing.
        PreferencesStore::standard().setValue(PreferenceKeys::counterForRating, 2);
        RatingViewController rating;
        rating.showRatingIfNeeded();
        QCOMPARE(storedCounter(), std::optional<qint64>(1));
        settle();
        QVERIFY(!prompt());
    }

    void nothingOnceTheRatingIsDone()
    {
        // Once the rating is done, the call neither counts down nor shows anything, even with the
        // counter at 1.
        PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);
        PreferencesStore::standard().setValue(PreferenceKeys::counterForRating, 1);
        RatingViewController rating;
        rating.showRatingIfNeeded();
        settle();
        QCOMPARE(storedCounter(), std::optional<qint64>(1));
        QVERIFY(!prompt());
    }

    void send_data()
    {
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<double>("stars");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("alerts"); // keys of the alerts' titles, in order
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("done");
        QTest::addColumn<qint64>("counter");

        const QString app = MainBundle::defaultBundleIdentifier;
        // Every row logs tapped_rated_app first.
        const QStringList sent{QStringLiteral("tapped_rated_app")};
        // First: the catalogue keeps the running app's record once it has found it.
        QTest::newRow("5 stars, no record for the running app")
            << "com.example.unknown" << 5.0 << true << QStringList{"noInternet", "Thanks"} << QStringList{} << sent
            << true << qint64(0);
        // Below four stars no link opens; only Thanks appears, and the rating counts as done.
        QTest::newRow("3.5 stars") << app << 3.5 << true << QStringList{"Thanks"} << QStringList{} << sent << true
                                   << qint64(0);
        // Below four stars connectivity does not matter.
        QTest::newRow("half a star, offline") << app << 0.5 << false << QStringList{"Thanks"} << QStringList{}
                                              << sent << true << qint64(0);
        // Four stars while online opens the rating link, logs a second event, and shows Thanks.
        QTest::newRow("4 stars") << app << 4.0 << true << QStringList{"Thanks"}
                                 << QStringList{"https://ovra.app/percent/rate"}
                                 << (sent + QStringList{"Tapped Rating in Menu"}) << true << qint64(0);
        // Four stars while offline shows only noInternet. The rating stays not done and the
        // counter is back at 5, so the prompt comes again later.
        QTest::newRow("4 stars, offline") << app << 4.0 << false << QStringList{"noInternet"} << QStringList{}
                                          << sent << false << qint64(5);
    }

    void send()
    {
        QFETCH(QString, bundleIdentifier);
        QFETCH(double, stars);
        QFETCH(bool, reachable);
        QFETCH(QStringList, alerts);
        QFETCH(QStringList, opened);
        QFETCH(QStringList, events);
        QFETCH(bool, done);
        QFETCH(qint64, counter);
        MainBundle::setBundleIdentifier(bundleIdentifier);
        // The offline rows use a check URL other than the local server's.
        if (!reachable)
            ConnectivityCheck::setCheckURL(QUrl(QStringLiteral("http://127.0.0.1:1/")));

        const auto rating = shownPrompt();
        touchStars(stars);
        // The touch must give exactly the intended value.
        QCOMPARE(rating->rating(), stars);
        m_app->click(QStringLiteral("sendRatingButton"));
        QTRY_VERIFY(!prompt());
        // Waits for the expected number of alerts, then lets queued work run, so an alert arriving
        // late would still be counted.
        QTRY_COMPARE(popups().alerts().size(), alerts.size());
        settle();

        QStringList expectedTitles;
        // The expected titles are the localized texts of the row's keys, in the order they appear.
        for (const QString &key : std::as_const(alerts))
            expectedTitles << localizedText(key);
        QCOMPARE(answerAlerts(), expectedTitles);
        QStringList openedLinks;
        for (const QUrl &url : std::as_const(m_opened))
            openedLinks << url.toString();
        QCOMPARE(openedLinks, opened);
        QCOMPARE(m_events->names(), events);
        // The first event carries the rating as touched, plus a fixed app value.
        QCOMPARE(m_events->events().constFirst().parameters,
                 (QVariantMap{{QStringLiteral("app"), QStringLiteral("py")}, {QStringLiteral("rating"), stars}}));
        // Only when a link opened does the last event carry this single parameter.
        if (!opened.isEmpty())
            QCOMPARE(m_events->events().constLast().parameters,
                     (QVariantMap{{QStringLiteral("ovraApp"), QStringLiteral("Percentage Calculator")}}));
        QCOMPARE(ratingDone(), done);
        QCOMPARE(storedCounter(), std::optional<qint64>(counter));
    }

    // Without a star there is nothing to send: Send is disabled, a tap on it
    // does nothing, and the prompt stays; half a star enables it.
    void sendNeedsHalfAStar()
    {
        const auto rating = shownPrompt();
        QQuickItem *send = m_app->item(QStringLiteral("sendRatingButton"));
        QCOMPARE(rating->rating(), 0.0);
        // With no stars the button is disabled, so its click is ignored.
        QVERIFY(!send->isEnabled());
        m_app->click(send);
        // Calling the slot directly must also do nothing: no event, the rating not done, and the
        // prompt still shown.
        rating->tappedSendRatingButton();
        settle();
        QVERIFY(prompt());
        QVERIFY(m_events->names().isEmpty());
        QVERIFY(!ratingDone());

        touchStars(0.5);
        QVERIFY(send->isEnabled());
        // Home brings the rating back to 0 and disables Send again.
        QTest::keyClick(m_app->window(), Qt::Key_Home);
        QVERIFY(!send->isEnabled());
        m_app->click(QStringLiteral("cancelRatingButton"));
        QTRY_VERIFY(!prompt());
    }

    // The stars take the keyboard when the prompt opens, but show a focus
    // frame only once the keyboard is used; a touch hides it again.
    void focusFrameOnlyAfterKeyboardUse()
    {
        const auto rating = shownPrompt();
        QQuickItem *stars = m_app->item(QStringLiteral("starRatingView"));
        QQuickItem *frame = m_app->item(QStringLiteral("starFocusFrame"));
        QTRY_VERIFY(stars->hasActiveFocus());
        // The stars have focus from the start, but the frame stays hidden until a key is used.
        QVERIFY(!frame->isVisible());
        touchStars(2.0);
        QVERIFY(!frame->isVisible());
        // A key press on the stars shows the frame; the touch after it hides it again.
        QTest::keyClick(m_app->window(), Qt::Key_Right);
        QVERIFY(frame->isVisible());
        touchStars(1.0);
        QVERIFY(!frame->isVisible());
        // Tabbing away and back shows it too.
        QTest::keyClick(m_app->window(), Qt::Key_Tab);
        QTest::keyClick(m_app->window(), Qt::Key_Backtab);
        QTRY_VERIFY(stars->hasActiveFocus());
        QVERIFY(frame->isVisible());
        m_app->click(QStringLiteral("cancelRatingButton"));
        QTRY_VERIFY(!prompt());
    }

    void starsByKeyboard_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("stars");

        // Each Right press adds half a star from 0: seven presses give 3.5. Twelve Up presses stop
        // at 5, and End then Left gives 4.5.
        QTest::newRow("right seven times") << QList<int>(7, Qt::Key_Right) << 3.5;
        QTest::newRow("not past five") << QList<int>(12, Qt::Key_Up) << 5.0;
        QTest::newRow("end, then left") << QList<int>{Qt::Key_End, Qt::Key_Left} << 4.5;
        QTest::newRow("digit") << QList<int>{Qt::Key_4} << 4.0;
        // A digit sets that many stars; Home then sets none. Down presses from 1 stop at 0.
        QTest::newRow("home") << QList<int>{Qt::Key_5, Qt::Key_Home} << 0.0;
        QTest::newRow("not below none") << QList<int>{Qt::Key_1, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 0.0;
    }

    void starsByKeyboard()
    {
        QFETCH(QList<int>, keys);
        QFETCH(double, stars);
        const auto rating = shownPrompt();
        QTRY_VERIFY(m_app->item(QStringLiteral("starRatingView"))->hasActiveFocus());
        for (int key : std::as_const(keys))
            QTest::keyClick(m_app->window(), Qt::Key(key));
        QCOMPARE(rating->rating(), stars);
        // Escape cancels.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!prompt());
        // Escape counts as Cancel: the same single cancel event and the counter back at 5.
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_rated_app_cancel")});
        QCOMPARE(storedCounter(), std::optional<qint64>(5));
    }

    void starsByTouch_data()
    {
        QTest::addColumn<double>("stars");
        // Row names come from QString::number: 0.5, 1, 2.5 and 5.
        for (double value : {0.5, 1.0, 2.5, 5.0})
            QTest::newRow(qPrintable(QString::number(value))) << value;
    }

    void starsByTouch()
    {
        QFETCH(double, stars);
        const auto rating = shownPrompt();
        touchStars(stars);
        QCOMPARE(rating->rating(), stars);
        m_app->click(QStringLiteral("cancelRatingButton"));
        QTRY_VERIFY(!prompt());
    }

    void promptFitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone") << QSize(320, 568);
        QTest::newRow("small phone sideways") << QSize(568, 320);
        QTest::newRow("tablet") << QSize(1366, 1024);
    }

    void promptFitsTheWindow()
    {
        QFETCH(QSize, size);
        m_app->resize(size);
        const auto rating = shownPrompt();
        // The prompt, the stars and both buttons must each lie fully inside the window.
        for (const QString &name : {QStringLiteral("ratingView"), QStringLiteral("starRatingView"),
                                    QStringLiteral("sendRatingButton"), QStringLiteral("cancelRatingButton")}) {
            QQuickItem *item = m_app->item(name);
            const QRectF frame = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            QVERIFY2(QRectF(QPointF(), size).contains(frame), qPrintable(name));
        }
        QVERIFY(m_app->window()->grabWindow().save(
            QStringLiteral("rating-%1x%2.png").arg(size.width()).arg(size.height())));
        m_app->click(QStringLiteral("cancelRatingButton"));
        QTRY_VERIFY(!prompt());
        // This class's cleanup does not restore the size, so it is put back here.
        m_app->resize(QSize(420, 760));
    }
};

QTEST_MAIN(tst_RatingPrompt)
#include "tst_ratingprompt.moc"
