/*
 * Drives the launched app's side menu with QtTest on a French setup. A local config server answers
 * the remote config fetches, so each test can choose the catalogue of apps, and a UrlOpener
 * handler records every link the app asks to open and answers through m_opens. initTestCase starts
 * the server and then the app, and only after that swaps in a memory analytics sink, so events
 * logged during the launch are not in it. init clears the opened links and events before every
 * test and restores m_opens. Most tests open the menu, serve apps, act on one row, then close the
 * menu so the next test starts with the drawer hidden.
 */
#include "AppDelegate.h"
#include "LaunchedApp.h"
#include "LeftViewController.h"
#include "LocalConfigServer.h"
#include "QmlPlugins.h"
#include "RemoteFixtures.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "localization/LocalizedText.h"
#include "platform/ConnectivityCheck.h"
#include "platform/Presenter.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigLimits.h"
#include "remote/RemoteConfigManager.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The community link is stored as a preference before launch, and the rating link goes into the
// running app's own catalogue record in contactRowsNeedTheInternet; tests compare both against
// what the opener handler records.
const QString communityLink = QStringLiteral("https://127.0.0.1/community");
const QString ratingLink = QStringLiteral("https://127.0.0.1/rate");
// Nothing listens there.
const QUrl unreachable(QStringLiteral("http://127.0.0.1:1/"));

// Builds a catalogue record from RemoteFixtures::appRecord with one identifier made from the
// lower-cased English name. isMultiApp decides the section: as sectionsFollowTheAppLists expects,
// app("Multi", true) lands in section 2 and app("Single", false) in section 3.
QJsonObject app(const QString &englishName, bool multi)
{
    QJsonObject record = RemoteFixtures::appRecord(englishName, {QStringLiteral("com.ovra.") + englishName.toLower()});
    record.insert(QStringLiteral("isMultiApp"), multi);
    return record;
}

// Replaces the whole appName object, so a names object without "en" leaves the record with no
// English name at all.
QJsonObject withNames(QJsonObject record, const QJsonObject &names)
{
    record.insert(QStringLiteral("appName"), names);
    return record;
}

// The arguments fill appURLPro, appURL and storeURL in that order;
// appRowOpensItsOwnLinkElseTheStore expects the opener to be tried in the same order.
QJsonObject withLinks(QJsonObject record, const QString &pro, const QString &free, const QString &store)
{
    record.insert(QStringLiteral("appURLPro"), pro);
    record.insert(QStringLiteral("appURL"), free);
    record.insert(QStringLiteral("storeURL"), store);
    return record;
}

} // namespace

// The side menu of the launched app, on a French system: its sections as the
// remote catalogue makes them, every row's action and event, and the drawer
// it sits in.
class tst_LeftMenu : public QObject
{
    Q_OBJECT

private:
    // Holds the app's stored data for the whole test case; the app is prepared into it once, in
    // initTestCase.
    QTemporaryDir m_folder;
    // Besides serving the config, the server keeps the paths it was asked for, and
    // outsideNamesShowAsBoundedPlainText uses them to prove the pixel was never fetched.
    LocalConfigServer m_server;
    std::unique_ptr<LaunchedApp> m_app;
    // Shared with AnalyticsLogger, so events the app logs can be read back here; it is cleared
    // before each test in init.
    std::shared_ptr<MemoryAnalyticsSink> m_events;
    // Every URL passed to the handler, in order, including those that m_opens refuses.
    QStringList m_opened;
    // Which links the system says it opened.
    std::function<bool(const QUrl &)> m_opens = [](const QUrl &) { return true; };

    // Reads the controller object behind the leftViewController item, or returns null when no such
    // item is found.
    QObject *menu() const
    {
        QQuickItem *view = m_app->item(QStringLiteral("leftViewController"));
        return view ? view->property("controller").value<QObject *>() : nullptr;
    }

    // The catalogue's apps as the next fetch brings them; the menu hears of
    // them while it is open.
    void serveApps(const QJsonArray &apps)
    {
        // Nests the app list under "apps" inside an object of the same key, next to the fixture's
        // good values, and makes that the server's next answer.
        QJsonObject values = RemoteFixtures::goodValues();
        values.insert(QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), apps}});
        m_server.setAnswer(LocalConfigServer::json(RemoteFixtures::json(values)));
        bool done = false;
        // The fetch's completion is handed on to the manager by this callback; done is set only
        // after the manager has handled it, so the wait below ends only once the new apps are in
        // the manager.
        RemoteConfigClient::shared().fetch(0, [&done](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            RemoteConfigManager::shared().handleFetchCompletion(status, error);
            done = true;
        });
        QTRY_VERIFY(done);
        QStringList names;
        for (const QJsonValue &record : apps)
            names.append(RemoteConfigLimits::cutText(record[QStringLiteral("appName")][QStringLiteral("en")].toString()));
        QCOMPARE(RemoteFixtures::englishNames(RemoteConfigManager::shared().apps()), names);
    }

    QString headerText(int section) const
    {
        QQuickItem *header = m_app->item(QStringLiteral("menuHeader%1").arg(section));
        // Returns an empty string when the header item is missing, instead of dereferencing null.
        return header ? LaunchedApp::itemIn(header, QString())->property("text").toString() : QString();
    }

    QString rowTitle(int section, int row) const
    {
        QQuickItem *item = m_app->menuRow(section, row);
        // "(no row)" tells a missing row apart from a row with an empty title; the German-only
        // case expects an empty title on a row that must exist.
        return item ? item->property("title").toString() : QStringLiteral("(no row)");
    }

    // The title of the alert on screen.
    QString alertTitle() const
    {
        QObject *alert = nullptr;
        // Looks only at the direct children of the content item; if several dialogs are visible,
        // the last one in child order wins.
        for (QObject *child : m_app->window()->contentItem()->children()) {
            if (child->inherits("QQuickDialog") && child->property("visible").toBool())
                alert = child;
        }
        return alert ? alert->property("title").toString() : QString();
    }

    // A finger dragged from `from` to the right by `distance`.
    void swipeRight(QPoint from, int distance) const
    {
        // Presses at from, moves in 8-pixel steps with 5 ms between events, and releases at from
        // plus distance. For distance 240 that is 30 moves, the last at 240, so the release lands
        // where the last move ended.
        QTest::mousePress(m_app->window(), Qt::LeftButton, {}, from);
        for (int moved = 8; moved <= distance; moved += 8)
            QTest::mouseMove(m_app->window(), from + QPoint(moved, 0), 5);
        QTest::mouseRelease(m_app->window(), Qt::LeftButton, {}, from + QPoint(distance, 0), 5);
    }

    // The page tabs' current page once no page is sliding.
    int settledPage() const
    {
        // Returns -1 when the swipe view or its list can't be found, or when the list is still
        // moving once qWaitFor's wait runs out; either way a QTRY_COMPARE against 0 or 1 keeps
        // failing.
        QQuickItem *tabs = m_app->contentScreen();
        QQuickItem *swipe = LaunchedApp::itemIn(tabs, QStringLiteral("pageSwipeView"));
        QQuickItem *list = swipe ? swipe->property("contentItem").value<QQuickItem *>() : nullptr;
        if (!QTest::qWaitFor([&] { return list && !list->property("moving").toBool(); }))
            return -1;
        return tabs->property("currentIndex").toInt();
    }

    // A solution on the result page, so that the two pages can be swiped.
    void showSolution() const
    {
        // The two values are set straight on the fields' text properties rather than typed, and
        // the calculation must bring the tabs to page 1, the result page.
        QObject *screen = m_app->item(QStringLiteral("calculateViewController"))->property("controller").value<QObject *>();
        screen->property("aTextField").value<QObject *>()->setProperty("text", QStringLiteral("25"));
        screen->property("bTextField").value<QObject *>()->setProperty("text", QStringLiteral("200"));
        m_app->click(QStringLiteral("calculateButton"));
        QTRY_COMPARE(settledPage(), 1);
    }

    void closeMenu()
    {
        // Closes through the drawer's own method, not by touch, and waits until the menu reports
        // hidden, so the next test starts from a closed drawer.
        QMetaObject::invokeMethod(m_app->drawer(), "closeLeftView");
        QTRY_VERIFY(m_app->menuHidden());
    }

private slots:
    void initTestCase()
    {
        // Prepares the data folder with "fr", and stores the community link before the app starts.
        LaunchedApp::prepare(m_folder.path(), QStringLiteral("fr"));
        PreferencesStore::standard().setValue(PreferenceKeys::communityURL, communityLink);
        m_server.setAnswer(LocalConfigServer::json(RemoteFixtures::json(RemoteFixtures::goodValues())));
        // Points the config client at the local server; the 30-second timeout is long enough that
        // a slow test machine does not turn a fetch into a failure.
        RemoteConfigClient::shared().setConfigURL(m_server.url());
        RemoteConfigClient::shared().setTimeout(30s);
        // Installed before launch so every link the app opens is caught; the handler records the
        // URL first and then answers with whatever m_opens currently holds.
        UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url.toString());
            return m_opens(url);
        });
        m_app = std::make_unique<LaunchedApp>();
        QVERIFY(m_app->window());
        // The launch's own fetch is over.
        QTRY_COMPARE(RemoteFixtures::englishNames(RemoteConfigManager::shared().apps()),
                     (QStringList{QStringLiteral("Remote Single"), QStringLiteral("Remote Multi")}));
        // The sink is set only after the launch's fetch has been applied, so events from the
        // launch never reach m_events.
        m_events = std::make_shared<MemoryAnalyticsSink>();
        AnalyticsLogger::setSink(m_events);
    }

    void cleanupTestCase()
    {
        // The sink and the URL handler are detached before the app is destroyed.
        AnalyticsLogger::setSink(nullptr);
        UrlOpener::setHandler({});
        m_app.reset();
    }

    void init()
    {
        m_opened.clear();
        // Put back after every test, because appRowOpensItsOwnLinkElseTheStore installs a lambda
        // that captures that test's local variables by reference.
        m_opens = [](const QUrl &) { return true; };
        m_events->clear();
    }

    void menuBarShowsTheAppTitleWithRoomAround()
    {
        // The toolbar title is the localized app name padded with two spaces on each side.
        QVERIFY(m_app->openMenu());
        QQuickItem *bar = m_app->item(QStringLiteral("menuToolbarController"));
        QVERIFY(bar);
        QCOMPARE(LaunchedApp::itemIn(bar, QStringLiteral("toolbarTitle"))->property("text").toString(),
                 QStringLiteral("  ") + localizedText(QStringLiteral("Percentage Calculator")) + QStringLiteral("  "));
        closeMenu();
    }

    void sectionsFollowTheAppLists_data()
    {
        QTest::addColumn<QJsonArray>("apps");
        QTest::addColumn<int>("sections");

        // Sections 2 and 3 appear only when the catalogue has both a multi app and a single app;
        // one kind alone, or none, leaves the two fixed sections.
        QTest::newRow("both lists") << QJsonArray{app(QStringLiteral("Multi"), true), app(QStringLiteral("Single"), false)} << 4;
        QTest::newRow("multi apps only") << QJsonArray{app(QStringLiteral("Multi"), true)} << 2;
        QTest::newRow("single apps only") << QJsonArray{app(QStringLiteral("Single"), false)} << 2;
        QTest::newRow("no apps") << QJsonArray{} << 2;
    }

    void sectionsFollowTheAppLists()
    {
        QFETCH(QJsonArray, apps);
        QFETCH(int, sections);

        QVERIFY(m_app->openMenu());
        serveApps(apps);
        QTRY_COMPARE(menu()->property("numberOfSections").toInt(), sections);
        QTRY_COMPARE(rowTitle(0, 0), localizedText(QStringLiteral("Calculate Title")));
        QCOMPARE(rowTitle(0, 1), localizedText(QStringLiteral("History")));
        QCOMPARE(rowTitle(0, 2), localizedText(QStringLiteral("introduction")));
        QCOMPARE(rowTitle(0, 3), localizedText(QStringLiteral("privacyPolicy")));
        QCOMPARE(rowTitle(1, 0), localizedText(QStringLiteral("Discord")));
        QCOMPARE(rowTitle(1, 1), localizedText(QStringLiteral("Rate this App")));
        // Section 0 has a zero-height header, so only sections 1 to 3 show header text.
        QCOMPARE(m_app->item(QStringLiteral("menuHeader0"))->height(), 0.0);
        QCOMPARE(headerText(1), QStringLiteral(" ") + localizedText(QStringLiteral("Visit us:")));
        if (sections == 4) {
            QCOMPARE(headerText(2), QStringLiteral(" ") + localizedText(QStringLiteral("All in one:")));
            QCOMPARE(headerText(3), QStringLiteral(" ") + localizedText(QStringLiteral("Other apps:")));
            QTRY_COMPARE(rowTitle(2, 0), QStringLiteral("Multi"));
            QCOMPARE(rowTitle(3, 0), QStringLiteral("Single"));
        } else {
            // With two sections there is no header 2 and no row in section 2, so the menu holds no
            // leftover rows from the previous data row.
            QTRY_VERIFY(!m_app->item(QStringLiteral("menuHeader2")));
            QVERIFY(!m_app->menuRow(2, 0));
        }
        closeMenu();
    }

    void appNamesFollowTheLanguage_data()
    {
        QTest::addColumn<QJsonObject>("names");
        QTest::addColumn<QString>("title");

        // On the French setup the French name wins; without one the English name is used; a
        // German-only record shows an empty title, so German is never taken as a fallback.
        QTest::newRow("French name") << QJsonObject{{"fr", "Calculatrice"}, {"en", "Calculator"}} << QStringLiteral("Calculatrice");
        QTest::newRow("German and English") << QJsonObject{{"de", "Rechner"}, {"en", "Calculator"}} << QStringLiteral("Calculator");
        QTest::newRow("German only") << QJsonObject{{"de", "Rechner"}} << QString();
    }

    void appNamesFollowTheLanguage()
    {
        QFETCH(QJsonObject, names);
        QFETCH(QString, title);

        QVERIFY(m_app->openMenu());
        // Multi is always served as well, so both app sections exist and the record under test is
        // row 0 of section 3.
        serveApps({app(QStringLiteral("Multi"), true), withNames(app(QStringLiteral("Single"), false), names)});
        QTRY_COMPARE(rowTitle(3, 0), title);
        closeMenu();
    }

    void outsideNamesShowAsBoundedPlainText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");

        // The image points at the local server's /pixel.png, so any attempt to load it would
        // appear in the server's request paths.
        const QString pixel = QStringLiteral("<img src=\"%1\" width=40 height=40>").arg(m_server.url(QStringLiteral("/pixel.png")).toString());
        QTest::newRow("an image from a server") << pixel << pixel;
        const QString styled = QStringLiteral("<h1><a href=\"https://127.0.0.1/x\"><b><font color=\"red\">Big</font></b></a></h1>");
        QTest::newRow("styles and a link") << styled << styled;
        // A million 'm' characters must be shown cut to RemoteConfigLimits::maximumTextLength
        // characters.
        QTest::newRow("a million characters") << QString(1000 * 1000, u'm') << QString(RemoteConfigLimits::maximumTextLength, u'm');
    }

    void outsideNamesShowAsBoundedPlainText()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);

        QVERIFY(m_app->openMenu());
        // Counts the requests made so far, so that only requests made after the apps are served
        // are searched for the pixel.
        const qsizetype requestsBefore = m_server.requestPaths().size();
        serveApps({app(QStringLiteral("Multi"), true), withNames(app(QStringLiteral("Single"), false), QJsonObject{{"en", name}})});
        QTRY_COMPARE(rowTitle(3, 0), shown);
        QQuickItem *label = m_app->menuRow(3, 0)->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), shown);
        m_app->waitForFrame();
        // Gives the label time to load any image it might have decoded from the name before the
        // requests are checked.
        QTest::qWait(200);
        // Nothing in the name is fetched or followed.
        QVERIFY(!m_server.requestPaths().mid(requestsBefore).contains("/pixel.png"));
        QString link;
        // Asks the label for a link at x 12 in its vertical middle; an empty answer shows that the
        // name's markup does not act as a link.
        QMetaObject::invokeMethod(label, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, 12.0), Q_ARG(qreal, label->height() / 2));
        QCOMPARE(link, QString());
        closeMenu();
    }

    void appRowOpensItsOwnLinkElseTheStore_data()
    {
        QTest::addColumn<QJsonObject>("record");
        // installed is what m_opens answers for every link; opened is the full sequence of URLs
        // handed to the handler; hasApp and ovraApp are the expected event parameters.
        QTest::addColumn<bool>("installed"); // the system opens the app's own links
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<bool>("hasApp");
        QTest::addColumn<QString>("ovraApp");

        const QString pro = QStringLiteral("https://127.0.0.1/pro");
        const QString free = QStringLiteral("https://127.0.0.1/free");
        const QString store = QStringLiteral("https://127.0.0.1/store");
        const QJsonObject single = app(QStringLiteral("Single"), false);
        // When the pro link opens, nothing else is tried.
        QTest::newRow("pro link opens") << withLinks(single, pro, free, store) << true << QStringList{pro} << true
                                        << QStringLiteral("Single");
        QTest::newRow("free link opens") << withLinks(single, QStringLiteral("single-pro://"), free, store) << true
                                         << QStringList{free} << true << QStringLiteral("Single");
        // Without the app only the store link is accepted, so pro, free and store are all tried in
        // that order, and has_app is false.
        QTest::newRow("app not installed") << withLinks(single, pro, free, store) << false << QStringList{pro, free, store}
                                           << false << QStringLiteral("Single");
        QTest::newRow("no usable own link") << withLinks(single, QString(), QStringLiteral("single://"), store) << true
                                            << QStringList{store} << false << QStringLiteral("Single");
        // With no English name, the ovraApp event parameter is empty.
        QTest::newRow("no English name")
            << withNames(withLinks(single, QString(), QString(), store), QJsonObject{{"de", "Rechner"}}) << true
            << QStringList{store} << false << QString();
    }

    void appRowOpensItsOwnLinkElseTheStore()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, installed);
        QFETCH(QStringList, opened);
        QFETCH(bool, hasApp);
        QFETCH(QString, ovraApp);

        QVERIFY(m_app->openMenu());
        serveApps({app(QStringLiteral("Multi"), true), record});
        QTRY_VERIFY(m_app->menuRow(3, 0));
        const QString storeLink = record.value(QStringLiteral("storeURL")).toString();
        // The lambda captures installed and storeLink by reference; both die when this test
        // returns, which is why init replaces m_opens.
        m_opens = [&](const QUrl &url) { return installed || url.toString() == storeLink; };
        // Cleared after serving the apps, so the one "Tapped App Link" event is the only thing
        // counted.
        m_events->clear();
        QVERIFY(m_app->chooseMenuRow(3, 0));

        QCOMPARE(m_opened, opened);
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("Tapped App Link")});
        const QVariantMap parameters = m_events->events().first().parameters;
        QCOMPARE(parameters.value(QStringLiteral("has_app")), QVariant(hasApp));
        QCOMPARE(parameters.value(QStringLiteral("ovraApp")), QVariant(ovraApp));
        closeMenu();
    }

    void introductionRowShowsTheIntroduction()
    {
        PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, false);
        // Before the introduction shows, the row logs the general menu tap and then its own event.
        QVERIFY(m_app->chooseMenuRow(0, 2));
        QCOMPARE(m_events->names(), (QStringList{QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_onboarding")}));
        QQuickItem *pages = nullptr;
        QTRY_VERIFY((pages = m_app->item(QStringLiteral("onboardingPagePresenter"))));
        QObject *popup = nullptr;
        // Walks up the QObject parents to the first QQuickPopup and checks that it presents as a
        // form sheet.
        for (QObject *parent = pages; parent && !popup; parent = parent->parent())
            popup = parent->inherits("QQuickPopup") ? parent : nullptr;
        QVERIFY(popup);
        QCOMPARE(popup->property("presentationStyle").toInt(), int(Presenter::PresentationStyle::FormSheet));

        // Going through every page finishes the introduction.
        for (int page = 0; page < 10 && m_app->item(QStringLiteral("onboardingPagePresenter")); ++page) {
            // Up to 10 pages are advanced, with 400 ms each for the page transition; the loop
            // stops early once the presenter is gone.
            QTRY_VERIFY(m_app->item(QStringLiteral("onboardingAdvanceButton")));
            m_app->click(QStringLiteral("onboardingAdvanceButton"));
            QTest::qWait(400);
        }
        QTRY_VERIFY(!m_app->item(QStringLiteral("onboardingPagePresenter")));
        QVERIFY(PreferencesStore::standard().value(PreferenceKeys::isOnboardingFinished));
        closeMenu();
    }

    void privacyRowShowsThePrivacyPrompt()
    {
        // Reset to false so that the accept button can be seen setting it to true.
        PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, false);
        QVERIFY(m_app->chooseMenuRow(0, 3));
        QCOMPARE(m_events->names(), (QStringList{QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_privacy_policy")}));
        QTRY_VERIFY(m_app->item(QStringLiteral("alertAction0")));
        QCOMPARE(m_app->item(QStringLiteral("alertAction0"))->property("text").toString(), localizedText(QStringLiteral("dsgvoAccept")));
        m_app->click(QStringLiteral("alertAction0"));
        QTRY_VERIFY(!m_app->item(QStringLiteral("alertAction0")));
        QVERIFY(PreferencesStore::standard().value(PreferenceKeys::isDsgvoAccepted));
        closeMenu();
    }

    // Read again from the menu, the prompt also closes unanswered, by
    // Escape or its close button; the stored answer stays as it was.
    void privacyPromptFromTheMenuClosesWithoutAnswer_data()
    {
        // Both ways of closing the prompt must leave the stored answer false and log no further
        // event.
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Escape") << true;
        QTest::newRow("close button") << false;
    }

    void privacyPromptFromTheMenuClosesWithoutAnswer()
    {
        QFETCH(bool, byEscape);
        PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, false);
        QVERIFY(m_app->chooseMenuRow(0, 3));
        QTRY_VERIFY(m_app->item(QStringLiteral("alertAction0")));
        QTRY_VERIFY(m_app->item(QStringLiteral("alertCloseButton")));
        // Lets the dialog finish appearing before the key or the click is sent.
        QTest::qWait(300);
        if (byEscape)
            QTest::keyClick(m_app->window(), Qt::Key_Escape);
        else
            m_app->click(QStringLiteral("alertCloseButton"));
        QTRY_VERIFY(!m_app->item(QStringLiteral("alertAction0")));
        QVERIFY(!PreferencesStore::standard().value(PreferenceKeys::isDsgvoAccepted));
        QCOMPARE(m_events->names(), (QStringList{QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_privacy_policy")}));
        closeMenu();
    }

    void contactRowsNeedTheInternet_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<QStringList>("opened");

        const QString discord = QStringLiteral("tapped_discord");
        const QString rate = QStringLiteral("tapped_rate_app");
        // Online, the link is handed to the opener, and rating logs one extra event; offline, an
        // alert shows, nothing is opened, and only the tap event is logged.
        QTest::newRow("community online") << 0 << true << QStringList{discord} << QStringList{communityLink};
        QTest::newRow("community offline") << 0 << false << QStringList{discord} << QStringList();
        QTest::newRow("rating online") << 1 << true << QStringList{rate, QStringLiteral("Tapped Rating in Menu")}
                                       << QStringList{ratingLink};
        QTest::newRow("rating offline") << 1 << false << QStringList{rate} << QStringList();
    }

    void contactRowsNeedTheInternet()
    {
        QFETCH(int, row);
        QFETCH(bool, online);
        QFETCH(QStringList, events);
        QFETCH(QStringList, opened);

        // The running app's record, with its rating page.
        QJsonObject self = app(QStringLiteral("Percent"), false);
        // The identifiers are replaced with a single one, and with it this record is treated as
        // the running app, so its ratingURL becomes the rating row's link.
        self.insert(QStringLiteral("appIdentifiers"), QJsonArray{QStringLiteral("com.ovra.percent")});
        self.insert(QStringLiteral("ratingURL"), ratingLink);
        QVERIFY(m_app->openMenu());
        serveApps({self, app(QStringLiteral("Multi"), true)});
        // Connectivity is judged against the server's /up path when online, and against port 1 on
        // the local host, where nothing listens, when offline.
        ConnectivityCheck::setCheckURL(online ? m_server.url(QStringLiteral("/up")) : unreachable);
        m_events->clear();
        QVERIFY(m_app->chooseMenuRow(1, row));
        if (online) {
            QTRY_COMPARE(m_opened, opened);
        } else {
            // Offline, the first alert action dismisses the noInternet alert and must not open
            // anything.
            QTRY_VERIFY(m_app->item(QStringLiteral("alertAction0")));
            QCOMPARE(alertTitle(), localizedText(QStringLiteral("noInternet")));
            m_app->click(QStringLiteral("alertAction0"));
            QTRY_VERIFY(!m_app->item(QStringLiteral("alertAction0")));
            QCOMPARE(m_opened, opened);
        }
        QCOMPARE(m_events->names(), events);
        closeMenu();
    }

    void historyChosenTwiceMakesASecondHistoryScreen()
    {
        QVERIFY(m_app->chooseMenuRow(0, 1));
        QTRY_VERIFY(m_app->historyScreen());
        // QPointer becomes null when its item is deleted, so the later !first check proves that
        // the first history screen was destroyed and not just hidden.
        QPointer<QQuickItem> first = m_app->historyScreen();
        QPointer<QQuickItem> topBar = m_app->content();
        QTRY_VERIFY(m_app->menuHidden());

        QVERIFY(m_app->chooseMenuRow(0, 1));
        QTRY_VERIFY(m_app->historyScreen() && m_app->historyScreen() != first);
        QTRY_VERIFY(m_app->menuHidden());
        QTRY_VERIFY(!first); // the earlier one is gone
        QCOMPARE(m_app->content(), topBar.data()); // the top bar stays
        QVERIFY(LaunchedApp::itemIn(topBar, QStringLiteral("menuButton")));
        QCOMPARE(m_events->names(), (QStringList{QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_menu_history"),
                                                 QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_menu_history")}));
    }

    void calculationRowMakesAFreshScreenSet()
    {
        // Each choice of the calculate row must replace the content item; the new content's
        // pageTabBarController becomes the content screen.
        QPointer<QQuickItem> before = m_app->content();
        QVERIFY(m_app->chooseMenuRow(0, 0));
        QTRY_VERIFY(m_app->content() != before);
        QTRY_VERIFY(m_app->menuHidden());
        QCOMPARE(m_app->contentScreen(), m_app->content()->property("pageTabBarController").value<QQuickItem *>());
        QVERIFY(m_events->names().endsWith(QStringLiteral("tapped_menu_calculate")));

        // Again, while the input page shows: another fresh set.
        before = m_app->content();
        // Choosing the row again while the fresh input page already shows still builds a new set.
        QVERIFY(m_app->chooseMenuRow(0, 0));
        QTRY_VERIFY(m_app->content() != before);
        QTRY_VERIFY(m_app->menuHidden());
    }

    void menuFollowsTheAppListsOnlyWhileShown()
    {
        // Apps served while the menu is open reach its rows straight away.
        QVERIFY(m_app->openMenu());
        serveApps({app(QStringLiteral("Multi"), true), app(QStringLiteral("Single"), false)});
        QTRY_COMPARE(rowTitle(3, 0), QStringLiteral("Single"));
        closeMenu();

        // Missed while hidden ...
        serveApps({app(QStringLiteral("Multi"), true), app(QStringLiteral("Other"), false)});
        // The short wait gives a late update the chance to show up, so the unchanged title proves
        // the update missed while hidden was not applied.
        QVERIFY(m_app->openMenu());
        QTest::qWait(50);
        QCOMPARE(rowTitle(3, 0), QStringLiteral("Single"));
        // ... and taken when the app next becomes active while it shows.
        emit AppDelegate::shared().didBecomeActive();
        // The didBecomeActive signal, sent while the menu is shown, makes the menu take the missed
        // list.
        QTRY_COMPARE(rowTitle(3, 0), QStringLiteral("Other"));
        closeMenu();
    }

    void drawerOpensAndClosesByHand_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("small phone upright") << QSize(320, 568);
        QTest::newRow("phone sideways") << QSize(740, 360);
        QTest::newRow("tablet sideways") << QSize(1366, 1024);
    }

    void drawerOpensAndClosesByHand()
    {
        QFETCH(QSize, size);
        // Waits until the content item has taken the new size, so the edge swipe and the width
        // checks use the resized layout.
        m_app->window()->resize(size);
        QTRY_COMPARE(m_app->window()->contentItem()->size(), QSizeF(size));
        m_app->waitForFrame();

        // A swipe in from the left edge.
        QPoint point(1, size.height() / 2);
        // Drags from x 1 to x 257 in 8-pixel steps (1, 9, … 257) and releases at the last point
        // reached.
        QTest::mousePress(m_app->window(), Qt::LeftButton, {}, point);
        for (int x = 1; x < 260; x += 8) {
            point.setX(x);
            QTest::mouseMove(m_app->window(), point, 5);
        }
        QTest::mouseRelease(m_app->window(), Qt::LeftButton, {}, point);
        QTRY_VERIFY(m_app->menuOpened());
        QQuickItem *menuView = m_app->item(QStringLiteral("leftViewController"));
        // The drawer is at most 80% of the window width, plus one pixel for rounding; a 320-pixel
        // window allows 257.
        QVERIFY(menuView->width() <= size.width() * 0.8 + 1);
        // Every row within reach: on screen, or the menu scrolls to it.
        QQuickItem *table = m_app->item(QStringLiteral("menuTable"));
        // Either every row fits in the table, or the table can scroll to reach them.
        QVERIFY(table->property("contentHeight").toReal() <= table->height() || table->property("interactive").toBool());
        QMetaObject::invokeMethod(table, "positionViewAtEnd");
        QTRY_VERIFY(m_app->menuRow(1, 1));
        // After scrolling to the end, the bottom edge of the last row (section 1, row 1) lies
        // inside the window.
        QVERIFY(m_app->menuRow(1, 1)->mapToScene({0, m_app->menuRow(1, 1)->height()}).y() <= size.height());

        // Escape closes the drawer; after reopening, a click 5 pixels from the right edge, outside
        // the drawer, closes it as well.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(m_app->menuHidden());

        QVERIFY(m_app->openMenu());
        // Stays clear of the drawer's width, which the earlier check keeps at or under 80% of the
        // window.
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, QPoint(size.width() - 5, size.height() / 2));
        QTRY_VERIFY(m_app->menuHidden());
    }

    // From the left edge a swipe opens the menu on either page and leaves
    // the page; away from the edge it still turns the pages.
    void edgeSwipeOpensTheMenuOnEveryPage()
    {
        // A phone-sized window, and showSolution, so that both pages exist and each one can be
        // swiped from.
        m_app->window()->resize(390, 844);
        QTRY_COMPARE(m_app->window()->contentItem()->size(), QSizeF(390, 844));
        showSolution();
        for (const int page : {1, 0}) {
            m_app->contentScreen()->setProperty("currentIndex", page);
            QTRY_COMPARE(settledPage(), page);
            m_app->waitForFrame();
            // Starts 2 pixels from the left edge at height 500 and drags 240 pixels to the right.
            swipeRight(QPoint(2, 500), 240);
            QTRY_VERIFY2(m_app->menuOpened(), qPrintable(QStringLiteral("page %1").arg(page)));
            // The page stays the same, so the swipe went to the menu and did not turn the page.
            QCOMPARE(settledPage(), page);
            closeMenu();
        }
        // Away from the edge the pages still take swipes: the edge strip
        // covers no more than the edge.
        QQuickItem *swipe = LaunchedApp::itemIn(m_app->contentScreen(), QStringLiteral("pageSwipeView"));
        // The page swipe stays interactive, so swipes away from the edge still turn the pages.
        QVERIFY(swipe->property("interactive").toBool());
        QQuickItem *edge = LaunchedApp::itemIn(m_app->content(), QStringLiteral("edgeSwipeArea"));
        // The edge swipe strip is no wider than 20 pixels.
        QVERIFY(edge && edge->width() <= 20);
        QVERIFY(m_app->menuHidden());
    }

    void appDisplayName_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        // The static function is tested directly: the record's own language is used first, then
        // English; "ja" has neither, so the name is empty.
        QTest::newRow("own language") << QStringLiteral("de") << QStringLiteral("Rechner");
        QTest::newRow("English fallback") << QStringLiteral("fr") << QStringLiteral("Calculator");
        QTest::newRow("none") << QStringLiteral("ja") << QString();
    }

    void appDisplayName()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        AppMetaData record;
        record.appName = {{QStringLiteral("de"), QStringLiteral("Rechner")}};
        // The English name is added for every row except "ja", which keeps only the German name
        // and so expects an empty result.
        if (language != QLatin1String("ja"))
            record.appName.insert(QStringLiteral("en"), QStringLiteral("Calculator"));
        QCOMPARE(LeftViewController::appDisplayName(record, language), name);
    }

    void savesAScreenshotForReview()
    {
        // Resizes the window, opens the menu and waits 300 ms so it has finished opening, then
        // saves the window image next to the test binary.
        m_app->window()->resize(420, 800);
        QVERIFY(m_app->openMenu());
        QTest::qWait(300);
        QVERIFY(m_app->window()->grabWindow().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_leftmenu.png")));
        closeMenu();
    }
};

// Builds the application object and runs the private slots of tst_LeftMenu in the order they are
// declared.
QTEST_MAIN(tst_LeftMenu)
#include "tst_leftmenu.moc"
