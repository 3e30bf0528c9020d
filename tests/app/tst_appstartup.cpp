/*
 * Launches the whole app once in initTestCase, on empty preferences in a temporary folder with the
 * first start marked done, and checks its window through the drawer, the top bar and its tabs. The
 * slots run in declaration order on one shared window, so each test leaves the menu closed for the
 * next, and the first screen set must outlive its replacements. Analytics go to a memory sink set
 * after launch, which tests clear before checking what a click logged.
 */
#include "AppDelegate.h"
#include "AppSetup.h"
#include "QmlPlugins.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "calculate/InputField.h"
#include "calculate/IsCalculating.h"
#include "history/CalcManager.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"
#include "../engagement/FirstStartDone.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// The app started as on a fresh installation, driven through its window.
class tst_AppStartup : public QObject
{
    Q_OBJECT

private:
    // Holds the stored data for the whole run and is removed when the test object is destroyed.
    QTemporaryDir m_preferencesFolder;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
    std::shared_ptr<MemoryAnalyticsSink> m_events;
    // Taken just before launch; the stored first-start time must lie within two seconds of it.
    QDateTime m_launchedAt;

    // Depth-first search by objectName that, unlike LaunchedApp::itemIn, ignores visibility. root
    // must not be null.
    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

    QQuickItem *find(const QString &name) const { return find(m_window->contentItem(), name); }
    QQuickItem *drawer() const { return AppDelegate::shared().navigationDrawer(); }
    QQuickItem *content() const { return drawer()->property("content").value<QQuickItem *>(); }
    bool leftViewOpened() const { return drawer()->property("leftViewOpened").toBool(); }
    // Closed and its closing animation over.
    bool leftViewHidden() const
    {
        // The leftDrawer child is used without a null check, so it must already exist;
        // windowShowsDrawerToolbarAndTwoTabs waits for it.
        return !drawer()->findChild<QObject *>(QStringLiteral("leftDrawer"))->property("visible").toBool();
    }

    void click(QQuickItem *item)
    {
        // QVERIFY returns only from this helper, so the calling test continues after a failed
        // check here.
        QVERIFY(item);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    // The tab buttons of a screen set, by objectName inside its toolbar controller.
    static QQuickItem *tabButton(QQuickItem *screenSet, int index)
    {
        return find(screenSet, QStringLiteral("tabButton%1").arg(index));
    }

private slots:
    void initTestCase()
    {
        // A fresh installation past its first start screens: empty preferences
        // but those answers, analytics in the test data folder.
        keepStoredDataIn(m_preferencesFolder.path());
        AppSetup::prepareApplication();
        // Clears analytics that an earlier run left in the test data folder.
        QFile::remove(AnalyticsLogger::defaultFilePath());
        markFirstStartDone(); // the start-up screens have tests of their own

        m_engine = std::make_unique<QQmlApplicationEngine>();
        AppSetup::prepareEngine(*m_engine);
        m_launchedAt = QDateTime::currentDateTime();
        QVERIFY(AppDelegate::shared().didFinishLaunching(*m_engine));
        m_window = AppDelegate::shared().window();
        QVERIFY(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));

        m_events = std::make_shared<MemoryAnalyticsSink>();
        // Set after launch, so events logged during start-up never reach this sink.
        AnalyticsLogger::setSink(m_events);
    }

    void cleanupTestCase()
    {
        AnalyticsLogger::setSink(nullptr);
    }

    void launchPreparesPersistentState()
    {
        const auto firstStart = PreferencesStore::standard().value(PreferenceKeys::firstAppStartAt);
        QVERIFY(firstStart.has_value());
        // secsTo is negative when the stored time is later, and qAbs allows two seconds either
        // way.
        QVERIFY(qAbs(firstStart->secsTo(m_launchedAt)) <= 2);
        // The history store seeded its example entry.
        QCOMPARE(CalcManager::shared().calculations().size(), 1);
    }

    void windowShowsDrawerToolbarAndTwoTabs()
    {
        QVERIFY(drawer());
        QQuickItem *screenSet = content();
        QVERIFY(screenSet);
        // Compared by prefix because types defined in QML get a generated suffix on their class
        // name.
        QVERIFY(QByteArray(screenSet->metaObject()->className()).startsWith("AppToolbarController"));
        QVERIFY(find(screenSet, QStringLiteral("menuButton")));

        QQuickItem *input = tabButton(screenSet, 0);
        QQuickItem *result = tabButton(screenSet, 1);
        QVERIFY(input && result);
        QCOMPARE(input->property("text").toString(), QStringLiteral("Input"));
        QCOMPARE(result->property("text").toString(), QStringLiteral("Result"));
        QVERIFY(input->isEnabled());
        // The result tab stays disabled until a solution exists.
        QVERIFY(!result->isEnabled()); // no solution yet
        QCOMPARE(find(screenSet, QStringLiteral("pageSwipeView"))->property("currentIndex").toInt(), 0);

        // The side menu sits in the drawer, closed; the drawer is built once
        // the first frame is out.
        QVERIFY(!leftViewOpened());
        // Retried, because the drawer is created only after the first frame.
        QTRY_VERIFY(drawer()->findChild<QObject *>(QStringLiteral("leftDrawer")));
    }

    void windowShrinksToTheSmallestPhoneEitherWay()
    {
        // 320 by 320 lets the window fit the smallest phone both upright and sideways.
        QCOMPARE(m_window->minimumSize(), QSize(320, 320));
    }

    void disabledResultTabIgnoresClicks()
    {
        click(tabButton(content(), 1));
        // The click leaves the swipe view on page 0.
        QCOMPARE(find(content(), QStringLiteral("pageSwipeView"))->property("currentIndex").toInt(), 0);
    }

    void menuButtonTogglesTheSideMenu()
    {
        m_events->clear();
        click(find(content(), QStringLiteral("menuButton")));
        QTRY_VERIFY(leftViewOpened());
        // The click is logged exactly once.
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_menu_button")});

        // The open menu covers the button; its action closes the menu again.
        QMetaObject::invokeMethod(drawer(), "toggleLeftView");
        // Waiting until the drawer is hidden, and not just closed, means the next test starts with
        // no slide running.
        QTRY_VERIFY(leftViewHidden());
    }

    void menuButtonWhileCalculatingOnlyLogs()
    {
        m_events->clear();
        // While the global flag is set the button only logs. The flag is reset before the checks,
        // so a failure leaves no state behind.
        isCalculating = true;
        click(find(content(), QStringLiteral("menuButton")));
        // Gives the menu time to open if it were going to.
        QTest::qWait(400);
        isCalculating = false;
        QVERIFY(!leftViewOpened());
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_menu_button")});
    }

    void freshScreenSetReplacesTheContent()
    {
        // QPointer becomes null when its item is destroyed, which shows below which screen sets
        // survive.
        QPointer<QQuickItem> first = content();
        click(find(first, QStringLiteral("menuButton")));
        QTRY_VERIFY(leftViewOpened());

        AppDelegate::shared().showFreshCalculation();
        // The fresh set is a new item, and the old one is checked below to still be alive.
        QTRY_VERIFY(content() != first);
        QPointer<QQuickItem> fresh = content();
        QTRY_VERIFY(leftViewHidden()); // the menu closes once the transition is over

        QVERIFY(first); // the first screen set stays alive
        QVERIFY(find(fresh, QStringLiteral("menuButton")));
        QCOMPARE(tabButton(fresh, 0)->property("text").toString(), QStringLiteral("Input"));
        QVERIFY(!tabButton(fresh, 1)->isEnabled());
        // The fresh set has tab buttons of its own.
        QVERIFY(tabButton(fresh, 0) != tabButton(first, 0));

        // The fresh top bar works inside the drawer.
        m_events->clear();
        click(find(fresh, QStringLiteral("menuButton")));
        QTRY_VERIFY(leftViewOpened());
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_menu_button")});

        // Another fresh set replaces this one, which goes away.
        AppDelegate::shared().showFreshCalculation();
        // The replaced fresh set is destroyed, which clears its pointer, while the first set stays
        // alive.
        QTRY_VERIFY(!fresh);
        QTRY_VERIFY(leftViewHidden());
        QVERIFY(first);
    }

    void solutionEnablesAndSelectsTheResultTab()
    {
        QQuickItem *screenSet = content();
        QObject *tabs = screenSet->property("pageTabBarController").value<QObject *>();
        QVERIFY(tabs);
        // Reaches the input page's controller through the tab bar controller and its calculate
        // page.
        QObject *calculate = tabs->property("calculatePage").value<QObject *>()->property("controller").value<QObject *>();
        QVERIFY(calculate);
        // Focuses a field as a tap would and then types through the keypad method, so the text
        // takes the app's own input path.
        const auto type = [&](const char *field, const QString &text) {
            QMetaObject::invokeMethod(calculate, "textFieldShouldBeginEditing",
                                      Q_ARG(InputField *, calculate->property(field).value<InputField *>()));
            QMetaObject::invokeMethod(calculate, "tappedKeypadButtonWithValue", Q_ARG(QString, text));
        };
        type("aTextField", QStringLiteral("1"));
        type("bTextField", QStringLiteral("4"));
        QMetaObject::invokeMethod(calculate, "tappedCalculateButton");

        // A solution enables the result tab and moves the swipe view to page 1.
        QTRY_VERIFY(tabButton(screenSet, 1)->isEnabled());
        QTRY_COMPARE(find(screenSet, QStringLiteral("pageSwipeView"))->property("currentIndex").toInt(), 1);
        // The input tab can still be chosen after a solution.
        click(tabButton(screenSet, 0));
        QTRY_COMPARE(find(screenSet, QStringLiteral("pageSwipeView"))->property("currentIndex").toInt(), 0);
    }

    void savesAScreenshotForReview()
    {
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
        // Written beside the test binary, and the test fails if the file cannot be saved.
        QVERIFY(image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_appstartup.png")));
    }
};

QTEST_MAIN(tst_AppStartup)
#include "tst_appstartup.moc"
