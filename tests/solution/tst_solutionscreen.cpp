// The solution screen in a real window: its step rows, sharing the whole
// solution as one picture, and the manual.
#include "AppWindow.h"
#include "QmlPlugins.h"
#include "look/ViewManager.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "calculate/CalculateViewController.h"
#include "history/CalcManager.h"
#include "solution/SolutionViewController.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Builds a step from the two keys every step row reads, title and latexStr; a step that also needs
// messageString is written out in full where it is used.
SolutionStep step(const QString &title, const QString &latex)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("latexStr"), latex}};
}

} // namespace

class TestSolutionScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stepRowsShowTitlesAndFormulas();
    void shareOffersOnePictureAfterTheNotice();
    void manualShowsZoomablePicture();

private:
    void calculateExample();
    QList<QQuickItem *> cells() const;

    // Set as the logger's sink in initTestCase, so every event the app logs during the run lands
    // here; init clears it once the window is built, so only a test's own events are compared.
    std::shared_ptr<MemoryAnalyticsSink> events = std::make_shared<MemoryAnalyticsSink>();
    // A fresh window for each test function: init builds it and cleanup destroys it, so page state
    // does not carry from one test to the next.
    std::unique_ptr<AppWindow> app;
};

void TestSolutionScreen::initTestCase()
{
    // Set once for the whole run; the sink lives as long as the test object that holds it.
    AnalyticsLogger::setSink(events);
}

void TestSolutionScreen::init()
{
    // The calculation manager is shared, so it is reset before the window is built; otherwise the
    // new window could open with a solution left by an earlier test.
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    app = std::make_unique<AppWindow>();
    QVERIFY(app->window());
    // Cleared after construction so that events logged while the window starts do not spoil the
    // share test's exact event list.
    events->clear();
}

void TestSolutionScreen::cleanup()
{
    app.reset();
}

void TestSolutionScreen::calculateExample()
{
    // Types 25 into the first field and 200 into the second with the on-screen keys, then taps
    // calculate and waits until page 1 shows. The share test expects this example to produce five
    // steps.
    app->click(QStringLiteral("field1"));
    app->clickKeys({QStringLiteral("key2"), QStringLiteral("key5")});
    app->click(QStringLiteral("field2"));
    app->clickKeys({QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));
}

QList<QQuickItem *> TestSolutionScreen::cells() const
{
    QList<QQuickItem *> found;
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    // The content item can hold children other than step cells, so only items named
    // solutionStepCell are kept.
    const QList<QQuickItem *> rows = table->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *row : rows) {
        if (row->objectName() == QLatin1String("solutionStepCell"))
            found.append(row);
    }
    // Children need not be in screen order; sorting by y makes index 0 the topmost row, so indexes
    // match the order of steps passed to showSolution.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
    return found;
}

void TestSolutionScreen::stepRowsShowTitlesAndFormulas()
{
    const QString longFormula = QStringLiteral("x = ") + QStringLiteral("1234567890+").repeated(12) + u'1';
    const QString unbreakable = QStringLiteral("\\frac{%1}{7}").arg(QStringLiteral("1234567890").repeated(12));
    // Four steps, one per row: a bold title over a two-line formula, a message-only step with an
    // empty title, a long sum that has break points, and a 120-digit numerator with no break
    // point.
    app->calculate()->showSolution(
        {step(QStringLiteral("Result#bold"), QStringLiteral("x = \\frac{1}{2} \\\\ y = 2")),
         SolutionStep{{QStringLiteral("title"), QString()}, {QStringLiteral("latexStr"), QStringLiteral("y")},
                      {QStringLiteral("messageString"), QStringLiteral("No solution")}},
         step(QStringLiteral("Step 1    Convert"), longFormula),
         step(QStringLiteral("Step 2    Divide"), unbreakable)},
        {}, QString(""));
    QTRY_VERIFY(app->showsPage(1));
    // QTRY waits until the delegates exist; cells() is then read once, so all later checks use the
    // same row pointers.
    QTRY_COMPARE(cells().size(), 4);
    const QList<QQuickItem *> rows = cells();

    // 170 is the height stepRowHeight gives a titled formula with a line break and a fraction in
    // tst_solutionviewcontroller, and 54 the height it gives an untitled step without a formula.
    QCOMPARE(rows[0]->height(), 170.0);
    QCOMPARE(rows[1]->height(), 34.0 + 20);
    // The long sum is broken into lines; its row grows beyond the estimate to hold them.
    QVERIFY(rows[2]->height() > 96.0);
    QQuickItem *brokenScroll = AppWindow::itemIn(rows[2], QStringLiteral("scrollView"));
    // Equal widths mean that, once the sum is broken into lines, nothing is left to scroll
    // sideways.
    QCOMPARE(brokenScroll->property("contentWidth").toReal(), brokenScroll->width());

    QQuickItem *boldTitle = AppWindow::itemIn(rows[0], QStringLiteral("stepTitleLabel"));
    // The trailing #bold marker is removed from the shown text and instead sets the weight to
    // ExtraBold.
    QCOMPARE(boldTitle->property("text").toString(), QStringLiteral("Result"));
    QCOMPARE(boldTitle->property("font").value<QFont>().weight(), QFont::ExtraBold);
    QVERIFY(boldTitle->isVisible());

    // An empty title hides the label, and the message takes the formula's place as \text{...},
    // even though latexStr is set to y.
    QVERIFY(!AppWindow::itemIn(rows[1], QStringLiteral("stepTitleLabel"))->isVisible());
    QCOMPARE(AppWindow::itemIn(rows[1], QStringLiteral("mathLabel"))->property("latex").toString(),
             QStringLiteral("\\text{No solution}"));

    // A screen reader reads each step as its title and its formula.
    QAccessibleInterface *firstRow = QAccessible::queryAccessibleInterface(rows[0]);
    QVERIFY(firstRow);
    QCOMPARE(firstRow->role(), QAccessible::ListItem);
    // Title and formula are joined by ": ", and the formula is read as plain text, so \frac{1}{2}
    // becomes 1/2 and the line break becomes "; ".
    QCOMPARE(firstRow->text(QAccessible::Name), QStringLiteral("Result: x = 1/2; y = 2"));

    QQuickItem *plainTitle = AppWindow::itemIn(rows[2], QStringLiteral("stepTitleLabel"));
    // Without the marker, the title keeps normal weight.
    QCOMPARE(plainTitle->property("font").value<QFont>().weight(), QFont::Normal);
    // A formula with no break point that is too wide even at the smallest size scrolls sideways.
    QQuickItem *scroll = AppWindow::itemIn(rows[3], QStringLiteral("scrollView"));
    QVERIFY(scroll->property("contentWidth").toReal() > scroll->width());
    // Presses 20 px inside the right edge at mid-height, then drags left in 20 px steps up to 200
    // px, 16 ms apart. Dragging the content left raises contentX.
    const QPointF start = scroll->mapToScene(QPointF(scroll->width() - 20, scroll->height() / 2));
    QTest::mousePress(app->window(), Qt::LeftButton, {}, start.toPoint());
    for (int dx = 20; dx <= 200; dx += 20)
        QTest::mouseMove(app->window(), (start - QPointF(dx, 0)).toPoint(), 16);
    QTest::mouseRelease(app->window(), Qt::LeftButton, {}, (start - QPointF(200, 0)).toPoint(), 16);
    // QTRY because the content may still be moving after the release.
    QTRY_VERIFY(scroll->property("contentX").toReal() > 0);
}

void TestSolutionScreen::shareOffersOnePictureAfterTheNotice()
{
    calculateExample();
    // calculateExample logs events of its own; clearing afterwards leaves only what the share tap
    // logs.
    events->clear();

    // The overlay may come and go between two looks; watch every frame.
    bool overlaySeen = false;
    // overlaySeen latches to true on the first frame that has a loading overlay and stays true
    // after the overlay is gone.
    connect(app->window(), &QQuickWindow::afterAnimating, this,
            [&overlaySeen] { overlaySeen = overlaySeen || ViewManager::loadingOverlay(); });

    QTRY_VERIFY(app->item(QStringLiteral("shareButton")) && app->item(QStringLiteral("shareButton"))->isVisible());
    app->click(QStringLiteral("shareButton"));

    // Exactly one event is logged. Its parameters carry the step count and the list of steps, both
    // five for the 25 and 200 example.
    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_tapped_share")});
    QCOMPARE(events->events().first().parameters.value(QStringLiteral("solutionStepsCount")).toInt(), 5);
    QCOMPARE(events->events().first().parameters.value(QStringLiteral("solutionSteps")).toList().size(), 5);

    // alertAction0 is the first action button of the notice.
    QTRY_VERIFY(app->item(QStringLiteral("alertAction0")));
    QTRY_VERIFY(overlaySeen);
    // The picture is ready before the notice is gone: no sheet yet.
    QTRY_VERIFY(!ViewManager::loadingOverlay());
    QVERIFY(!app->item(QStringLiteral("saveButton")));

    app->click(QStringLiteral("alertAction0"));
    // The save button of the share sheet appears only after the notice's action is tapped.
    QTRY_VERIFY(app->item(QStringLiteral("saveButton")));
    QObject *sheetPopup = app->window()->contentItem()->findChild<QObject *>(QStringLiteral("shareSheet"));
    QVERIFY(sheetPopup);
    QObject *sheet = sheetPopup->property("sheet").value<QObject *>();
    QVERIFY(sheet);
    // The expected picture height is the five step rows as the controller computes them plus the
    // chart row on screen, scaled by the device pixel ratio. For example, 900 logical px of rows
    // and 300 of chart at ratio 2 must give 2400 px.
    int rowsHeight = 0;
    for (int row = 0; row < 5; ++row)
        rowsHeight += app->solution()->heightForRow(row);
    const QQuickItem *chartRow = app->item(QStringLiteral("chartCell"));
    QVERIFY(chartRow);
    // The step rows and the chart row and nothing else: no blank band below them.
    const QSize picture = sheet->property("imageSize").toSize();
    QCOMPARE(picture.height(),
             qRound((rowsHeight + chartRow->height()) * app->window()->effectiveDevicePixelRatio()));
    // The width is the table's width, in the same physical pixels.
    QCOMPARE(picture.width(), qRound(app->item(QStringLiteral("tableView"))->width() * app->window()->effectiveDevicePixelRatio()));

    // Kept in the working folder for review.
    bool saved = false;
    // invokeMethod returns false if the sheet has no invocable saveTo; saved holds the method's
    // own result.
    QVERIFY(QMetaObject::invokeMethod(sheet, "saveTo", Q_RETURN_ARG(bool, saved),
                                      Q_ARG(QUrl, QUrl::fromLocalFile(QStringLiteral("shared-solution.png")))));
    QVERIFY(saved);
}

void TestSolutionScreen::manualShowsZoomablePicture()
{
    // The manual button stays hidden until a solution with a manual image name is shown.
    QVERIFY(!app->item(QStringLiteral("manualButton"))->isVisible());
    // "manualPercentage" is a picture in the resources, as manualPictureFromResources checks.
    app->calculate()->showSolution({step(QStringLiteral("t"), QStringLiteral("x"))}, {},
                                   QStringLiteral("manualPercentage"));
    QTRY_VERIFY(app->showsPage(1));
    QTRY_VERIFY(app->item(QStringLiteral("manualButton"))->isVisible());

    app->click(QStringLiteral("manualButton"));
    QTRY_VERIFY(app->item(QStringLiteral("imageView")));
    QQuickItem *image = app->item(QStringLiteral("imageView"));
    QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
    // The label reads "Assistance" beside the manual picture.
    QCOMPARE(app->item(QStringLiteral("manualLabel"))->property("text").toString(), QStringLiteral("Assistance"));
    // Kept in the working folder for review, once the sheet has faded in.
    QTest::qWait(400);
    QVERIFY(app->window()->grabWindow().save(QStringLiteral("manual.png")));

    // A double click zooms in.
    const qreal width = image->width();
    QQuickItem *scroll = app->item(QStringLiteral("scrollView"));
    // The centre of the scroll view, mapped to scene coordinates for the window-level mouse event.
    const QPoint centre = scroll->mapToScene(QPointF(scroll->width() / 2, scroll->height() / 2)).toPoint();
    QTest::mouseDClick(app->window(), Qt::LeftButton, {}, centre);
    QTRY_VERIFY(image->width() > width * 1.5);

    app->click(QStringLiteral("closeManualButton"));
    // Once closed, the image view is no longer found in the item tree.
    QTRY_VERIFY(!app->item(QStringLiteral("imageView")));
}

int main(int argc, char *argv[])
{
    // The QGuiApplication must exist before any window is built. prepareProcess is handed a
    // temporary folder that is removed when main returns, so each run starts from a new folder.
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    AppWindow::prepareProcess(settings.path());
    TestSolutionScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_solutionscreen.moc"
