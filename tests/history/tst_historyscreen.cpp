/*
 * Drives the launched app's history screen end to end. Before each test the shared CalcManager is
 * reset to five problems; the test opens the screen from the side menu and acts through clicks,
 * drags or keys. It then checks three views of the history that must agree: the store's list, the
 * rows drawn on screen, and the file read again as on a restart. Analytics events go to a memory
 * sink attached for the whole run. The sink is cleared just before the action under test, so each
 * test compares exactly the events that action logs.
 */
#include "LaunchedApp.h"
#include "QmlPlugins.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "calculate/InputField.h"
#include "history/CalcManager.h"
#include "history/HistoryDatabase.h"
#include "localization/LocalizedText.h"
#include "preferences/StoreFiles.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// The problems differ only in the first numerator, so each row can be told apart by its string.
// Once they are stored newest first, list index i matches row i.
const QStringList fiveProblems{QStringLiteral("\\frac{1}{?} = \\frac{5}{100\\%}"),
                               QStringLiteral("\\frac{2}{?} = \\frac{5}{100\\%}"),
                               QStringLiteral("\\frac{3}{?} = \\frac{5}{100\\%}"),
                               QStringLiteral("\\frac{4}{?} = \\frac{5}{100\\%}"),
                               QStringLiteral("\\frac{5}{?} = \\frac{5}{100\\%}")};

QStringList latexStrings(const QList<Calculation> &calculations)
{
    QStringList strings;
    for (const Calculation &calculation : calculations)
        strings.append(calculation.latexString());
    return strings;
}

// What a restart would read: the history file, opened anew.
QStringList storedLatexStrings()
{
    HistoryDatabase database(StoreFiles::historyDatabase());
    // Returning a marker string instead of an empty list keeps a failed read from matching an
    // expected empty history.
    if (!database.open({}))
        return {QStringLiteral("(unreadable)")};
    const auto contents = database.readCalculations();
    return contents ? latexStrings(contents->calculations) : QStringList{QStringLiteral("(unreadable)")};
}

} // namespace

// The history screen in the launched app: opened from the side menu, its
// rows, editing, clearing and reopening a problem.
class tst_HistoryScreen : public QObject
{
    Q_OBJECT

private:
    // Its path is handed to LaunchedApp::prepare before the app is constructed, and the folder
    // outlives every test function.
    QTemporaryDir m_folder;
    std::unique_ptr<LaunchedApp> m_app;
    // Shared with AnalyticsLogger so the test reads what the app logs; cleared in init and again
    // just before each action under test.
    std::shared_ptr<MemoryAnalyticsSink> m_events;

    // Newest first, as the store lists them.
    static void storeHistory(const QStringList &latexStrings,
                             const Calculation::InputParameters &inputs = {})
    {
        // Clearing first makes the list exactly latexStrings. Adding from the back means the last
        // one added is latexStrings[0], which the store lists first.
        CalcManager &store = CalcManager::shared();
        store.removeAllCalculations();
        for (auto latex = latexStrings.crbegin(); latex != latexStrings.crend(); ++latex)
            store.addCalculation(Calculation(*latex, inputs, {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}}), true);
    }

    QQuickItem *tableView() const { return LaunchedApp::itemIn(m_app->historyScreen(), QStringLiteral("tableView")); }
    QObject *controller() const { return m_app->historyScreen()->property("controller").value<QObject *>(); }
    bool editing() const { return controller()->property("editing").toBool(); }

    // The rows on screen, top to bottom (rows fading out excluded).
    QList<QQuickItem *> cells() const
    {
        QList<QQuickItem *> found;
        if (!m_app->historyScreen())
            return found;
        // A row deleted a moment ago can still be a child here; the full-opacity check keeps it
        // out of comparisons made right after a delete.
        for (QQuickItem *item : tableView()->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (item->objectName() == QLatin1String("historyCell") && item->isVisible() && item->opacity() == 1.0)
                found.append(item);
        }
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return found;
    }

    QStringList shownLatexStrings() const
    {
        QStringList strings;
        for (QQuickItem *cell : cells())
            strings.append(cell->property("mathLabel").value<QObject *>()->property("latex").toString());
        return strings;
    }

    // Opens a new history screen from the side menu and waits for the menu to close.
    void openHistory()
    {
        // A QPointer turns null if the old screen is destroyed, so the wait below still tells a
        // newly built screen from the previous one.
        QPointer<QQuickItem> before = m_app->historyScreen();
        QVERIFY(m_app->chooseMenuRow(0, 1));
        QTRY_VERIFY(m_app->historyScreen() && m_app->historyScreen() != before);
        // Waiting for the menu to hide, the app to settle and the table to stop moving keeps later
        // clicks and y-sorted cells from landing on positions that are still animating.
        QTRY_VERIFY(m_app->menuHidden() && m_app->settled());
        QTRY_VERIFY(!tableView()->property("moving").toBool());
    }

    void clickIn(QQuickItem *cell, const QString &name)
    {
        QQuickItem *target = LaunchedApp::itemIn(cell, name);
        QVERIFY2(target, qPrintable(name));
        m_app->click(target);
    }

    void clickToolbarButton(const QString &name) { m_app->click(LaunchedApp::itemIn(m_app->content(), name)); }

    void settle() const
    {
        // Done when every stored record has a cell, or when the cells, counted at 60 pixels each,
        // already exceed the table's height, so a list longer than the table does not wait
        // forever. For example, a 400-pixel table stops waiting at 7 cells.
        QTRY_VERIFY(cells().size() == CalcManager::shared().calculations().size()
                    || cells().size() * 60 > tableView()->height());
        QTest::qWait(300); // fades and slides over
    }

private slots:
    void initTestCase()
    {
        LaunchedApp::prepare(m_folder.path());
        m_app = std::make_unique<LaunchedApp>();
        QVERIFY(m_app->window());
        m_events = std::make_shared<MemoryAnalyticsSink>();
        AnalyticsLogger::setSink(m_events);
    }

    void cleanupTestCase()
    {
        // The logger is detached from the sink before the test object, and with it m_events, goes
        // away.
        AnalyticsLogger::setSink(nullptr);
    }

    void init()
    {
        // Runs before every test function, so deletions, clears and moves from one test never
        // reach the next; every test starts from the five problems, newest first.
        storeHistory(fiveProblems);
        m_events->clear();
    }

    void showsEveryProblemNewestFirstUnderItsTitle()
    {
        openHistory();
        // Exactly two events are expected: opening the menu, then choosing its history row, in
        // that order.
        QCOMPARE(m_events->names(), (QStringList{QStringLiteral("tapped_menu_button"), QStringLiteral("tapped_menu_history")}));
        QCOMPARE(LaunchedApp::itemIn(m_app->content(), QStringLiteral("toolbarTitle"))->property("text").toString(),
                 localizedText(QStringLiteral("History")));
        // Clear, then edit, at the trailing end of the bar.
        QQuickItem *clear = LaunchedApp::itemIn(m_app->content(), QStringLiteral("clearAllButton"));
        QQuickItem *edit = LaunchedApp::itemIn(m_app->content(), QStringLiteral("editButton"));
        QVERIFY(clear && edit);
        QVERIFY(clear->mapToScene({}).x() < edit->mapToScene({}).x());

        QCOMPARE(shownLatexStrings(), fiveProblems);
        QObject *label = cells().first()->property("mathLabel").value<QObject *>();
        QCOMPARE(label->property("textColor").value<QColor>().alphaF(), 0.9f);
        QVERIFY(!editing());
    }

    void editButtonTurnsEditingOnAndOffAgain()
    {
        openHistory();
        // This one cell item is checked through editing on and off, so the delete button and drag
        // handle are expected to appear and vanish inside it.
        QQuickItem *cell = cells().first();
        QVERIFY(!LaunchedApp::itemIn(cell, QStringLiteral("deleteButton")));
        clickToolbarButton(QStringLiteral("editButton"));
        QVERIFY(editing());
        QTRY_VERIFY(LaunchedApp::itemIn(cell, QStringLiteral("deleteButton")));
        QVERIFY(LaunchedApp::itemIn(cell, QStringLiteral("dragHandle")));

        clickToolbarButton(QStringLiteral("editButton"));
        QVERIFY(!editing());
        QTRY_VERIFY(!LaunchedApp::itemIn(cell, QStringLiteral("deleteButton")));
        QVERIFY(!LaunchedApp::itemIn(cell, QStringLiteral("dragHandle")));
        // The last recorded event is still the menu one, so toggling edit on and off logs nothing.
        QVERIFY(m_events->names().endsWith(QStringLiteral("tapped_menu_history")));
    }

    void deletingARowRemovesExactlyThatRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second of five") << 1;
        // The first row, a middle row and the last row cover removal at both ends and in between.
        QTest::newRow("last") << 4;
    }

    void deletingARowRemovesExactlyThatRecord()
    {
        QFETCH(int, row);
        openHistory();
        clickToolbarButton(QStringLiteral("editButton"));
        QTRY_VERIFY(LaunchedApp::itemIn(cells().at(row), QStringLiteral("deleteButton")));
        // Cleared only after the delete button shows, so the single event left is the delete
        // itself, which carries no parameters.
        m_events->clear();
        clickIn(cells().at(row), QStringLiteral("deleteButton"));

        QStringList expected = fiveProblems;
        expected.removeAt(row);
        // The store is checked at once, the drawn rows only after settle, and the file by
        // reopening it.
        QCOMPARE(latexStrings(CalcManager::shared().calculations()), expected);
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_history_delete_single_calc")});
        QVERIFY(m_events->events().first().parameters.isEmpty());
        settle();
        QCOMPARE(shownLatexStrings(), expected);
        QCOMPARE(storedLatexStrings(), expected);
    }

    void clearAlert_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("history");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("count");

        // A count of -1 marks a case with no event, so the calc_count check below is skipped;
        // clearing reports the 5 records there were.
        QTest::newRow("cancel changes nothing") << QStringLiteral("alertAction1") << fiveProblems << QStringList() << -1;
        QTest::newRow("clear empties the history")
            << QStringLiteral("alertAction0") << QStringList() << QStringList{QStringLiteral("tapped_history_clear")} << 5;
    }

    void clearAlert()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, history);
        QFETCH(QStringList, events);
        QFETCH(int, count);

        openHistory();
        m_events->clear();
        clickToolbarButton(QStringLiteral("clearAllButton"));
        QTRY_VERIFY(m_app->item(QStringLiteral("alertAction1")));
        QCOMPARE(m_app->item(QStringLiteral("alertAction0"))->property("text").toString(), localizedText(QStringLiteral("Clear")));
        QCOMPARE(m_app->item(QStringLiteral("alertAction1"))->property("text").toString(), localizedText(QStringLiteral("Cancel")));
        QCOMPARE(m_app->item(QStringLiteral("alertMessage"))->property("text").toString(),
                 localizedText(QStringLiteral("Are you sure to delete your whole history?")));
        // alertAction0 is Clear and alertAction1 is Cancel, as the text checks above show; the
        // alert counts as gone once alertAction1 no longer exists.
        m_app->click(button);
        QTRY_VERIFY(!m_app->item(QStringLiteral("alertAction1")));

        QCOMPARE(m_events->names(), events);
        if (count >= 0)
            QCOMPARE(m_events->events().first().parameters.value(QStringLiteral("calc_count")).toInt(), count);
        QCOMPARE(latexStrings(CalcManager::shared().calculations()), history);
        // QTRY_COMPARE is used because the drawn rows may lag behind the store, which has already
        // changed.
        QTRY_COMPARE(shownLatexStrings(), history);
        QCOMPARE(storedLatexStrings(), history);
    }

    void clearingAnEmptyHistoryCountsNothing()
    {
        storeHistory({});
        openHistory();
        m_events->clear();
        clickToolbarButton(QStringLiteral("clearAllButton"));
        QTRY_VERIFY(m_app->item(QStringLiteral("alertAction0")));
        m_app->click(QStringLiteral("alertAction0"));
        QTRY_VERIFY(!m_app->item(QStringLiteral("alertAction0")));
        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_history_clear")});
        // Clearing with no records still logs the event, with a count of 0.
        QCOMPARE(m_events->events().first().parameters.value(QStringLiteral("calc_count")).toInt(), 0);
        QVERIFY(CalcManager::shared().calculations().isEmpty());
    }

    void draggingARowMovesItAndTheOrderSurvivesARestart()
    {
        openHistory();
        clickToolbarButton(QStringLiteral("editButton"));
        QQuickItem *handle = nullptr;
        QTRY_VERIFY((handle = LaunchedApp::itemIn(cells().first(), QStringLiteral("dragHandle"))));
        const qreal rowHeight = cells().first()->height();

        // The first row dragged down past the next two.
        QPoint point = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
        QTest::mousePress(m_app->window(), Qt::LeftButton, {}, point);
        // 2.3 rows carries the first row past the next two without reaching the third. With
        // 50-pixel rows the distance is 115, and the loop moves in 20 steps of 6, 120 pixels in
        // all, ending at row index 2.
        const int distance = int(rowHeight * 2.3);
        for (int moved = 0; moved < distance; moved += 6) {
            point.ry() += 6;
            // Moving in 6-pixel steps with a 5 ms delay each turns the press into a gradual drag
            // rather than a single jump.
            QTest::mouseMove(m_app->window(), point, 5);
        }
        QTest::mouseRelease(m_app->window(), Qt::LeftButton, {}, point);

        const QStringList expected{fiveProblems[1], fiveProblems[2], fiveProblems[0], fiveProblems[3], fiveProblems[4]};
        QTRY_COMPARE(latexStrings(CalcManager::shared().calculations()), expected);
        settle();
        QCOMPARE(shownLatexStrings(), expected);
        QCOMPARE(storedLatexStrings(), expected);
    }

    void keysMoveAndDeleteRowsWhileEditing()
    {
        openHistory();
        clickToolbarButton(QStringLiteral("editButton"));
        QQuickItem *table = tableView();
        table->forceActiveFocus();
        table->setProperty("currentIndex", 1);

        // Ctrl+Down moves the current row down one place and Ctrl+Up moves it up one: [0,1,2,3,4]
        // becomes [0,2,1,3,4], then [0,2,3,1,4], then back to [0,2,1,3,4], leaving fiveProblems[1]
        // at row 2.
        QTest::keyClick(m_app->window(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(m_app->window(), Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(m_app->window(), Qt::Key_Up, Qt::ControlModifier);
        const QStringList moved{fiveProblems[0], fiveProblems[2], fiveProblems[1], fiveProblems[3], fiveProblems[4]};
        QCOMPARE(latexStrings(CalcManager::shared().calculations()), moved);
        QCOMPARE(table->property("currentIndex").toInt(), 2); // the row keeps the keyboard

        // Delete removes the current row, index 2, which now holds fiveProblems[1].
        QTest::keyClick(m_app->window(), Qt::Key_Delete);
        const QStringList deleted{fiveProblems[0], fiveProblems[2], fiveProblems[3], fiveProblems[4]};
        QCOMPARE(latexStrings(CalcManager::shared().calculations()), deleted);
        settle();
        QCOMPARE(shownLatexStrings(), deleted);
        QCOMPARE(storedLatexStrings(), deleted);
    }

    void choosingARowOpensItOnAFreshCalculateScreen_data()
    {
        QTest::addColumn<QString>("partLabel");
        QTest::addColumn<QString>("percentLabel");
        QTest::addColumn<QStringList>("fields");

        // Inputs are keyed by labels in this language, so fields a and c get 20 and 25, and b,
        // which was not given, stays empty.
        QTest::newRow("made in this language")
            << localizedText(QStringLiteral("UIKZpart")) << localizedText(QStringLiteral("UIKZpercent"))
            << QStringList{QStringLiteral("20"), QString(), QStringLiteral("25")};
        // Inputs are kept under the labels of the language they were made in.
        QTest::newRow("made in another language")
            << QStringLiteral("Prozentwert") << QStringLiteral("Prozentsatz") << QStringList{QString(), QString(), QString()};
    }

    void choosingARowOpensItOnAFreshCalculateScreen()
    {
        QFETCH(QString, partLabel);
        QFETCH(QString, percentLabel);
        QFETCH(QStringList, fields);

        // The same inputs are stored with every one of the five records, so the clicked row's
        // parameter map is known in advance.
        const Calculation::InputParameters inputs{{partLabel, QStringLiteral("20")}, {percentLabel, QStringLiteral("25")}};
        storeHistory(fiveProblems, inputs);
        openHistory();
        QPointer<QQuickItem> before = m_app->content();
        m_events->clear();
        m_app->click(cells().at(2));

        QCOMPARE(m_events->names(), QStringList{QStringLiteral("tapped_history_item")});
        const QVariantMap parameters = m_events->events().first().parameters;
        QCOMPARE(parameters.value(QStringLiteral("latex_string")).toString(), fiveProblems[2]);
        QCOMPARE(parameters.value(QStringLiteral("calc_parameters")).toMap(),
                 (QVariantMap{{partLabel, QStringLiteral("20")}, {percentLabel, QStringLiteral("25")}}));

        // A fresh screen set with the input page, the problem in its fields.
        QTRY_VERIFY(m_app->content() != before);
        QTRY_VERIFY(m_app->menuHidden() && m_app->settled());
        QQuickItem *tabs = m_app->contentScreen();
        QVERIFY(tabs && tabs == m_app->content()->property("pageTabBarController").value<QQuickItem *>());
        QObject *calculate = tabs->property("calculatePage").value<QObject *>()->property("controller").value<QObject *>();
        QStringList texts;
        for (const char *field : {"aTextField", "bTextField", "cTextField"})
            texts.append(calculate->property(field).value<InputField *>()->text());
        QCOMPARE(texts, fields);
        // The record is handed over once.
        QVERIFY(!CalcManager::shared().currentSelectedCalculation());
        QCOMPARE(latexStrings(CalcManager::shared().calculations()), fiveProblems);
    }

    void savesScreenshotsForReview()
    {
        openHistory();
        // Saved next to the test executable; the second shot waits a frame and 200 ms so the
        // editing controls are drawn.
        QVERIFY(m_app->window()->grabWindow().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_historyscreen.png")));
        clickToolbarButton(QStringLiteral("editButton"));
        m_app->waitForFrame();
        QTest::qWait(200);
        QVERIFY(m_app->window()->grabWindow().save(QCoreApplication::applicationDirPath() + QStringLiteral("/tst_historyscreen-editing.png")));
    }
};

QTEST_MAIN(tst_HistoryScreen)
#include "tst_historyscreen.moc"
