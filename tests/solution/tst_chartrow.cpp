// The chart row of the solution page in a real window: under the steps, drawn
// for every solution, read out as the proportion, and part of the shared picture.
#include "AppWindow.h"
#include "QmlPlugins.h"
#include "calculate/CalculateViewController.h"
#include "charts/UnitCircleChartData.h"
#include "charts/views/ChartTableViewCell.h"
#include "charts/views/UnitCircleChartView.h"
#include "history/CalcManager.h"
#include "platform/ViewCapture.h"
#include "solution/SolutionViewController.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Each test gets a new AppWindow with no current calculation, so no test sees the fields or
// solution left by another.
class TestChartRow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chartRowStandsUnderTheSteps();
    void accessibleNameReadsTheProportion();
    void unitCircleRuleLeavesABarChartAlone();
    void unitCircleStartsHalfASecondAfterItsRowIsShown();
    void sharedPictureIncludesTheChartRow();

private:
    // Keys the part into field1 and the whole into field2, then calculates and waits until page 1,
    // the solution page, is shown.
    void calculate(const QStringList &partKeys, const QStringList &wholeKeys);
    ChartTableViewCell *chartCell() const;
    QQuickItem *lastStepCell() const;

    std::unique_ptr<AppWindow> app;
};

void TestChartRow::init()
{
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    app = std::make_unique<AppWindow>();
    QVERIFY(app->window());
}

void TestChartRow::cleanup()
{
    app.reset();
}

void TestChartRow::calculate(const QStringList &partKeys, const QStringList &wholeKeys)
{
    app->click(QStringLiteral("field1"));
    app->clickKeys(partKeys);
    app->click(QStringLiteral("field2"));
    app->clickKeys(wholeKeys);
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));
}

ChartTableViewCell *TestChartRow::chartCell() const
{
    return qobject_cast<ChartTableViewCell *>(app->item(QStringLiteral("chartCell")));
}

// Picks the step cell placed lowest in the table's content, going by y rather than by child order.
// Returns null when no step cell is instantiated, for example before the view has scrolled to the
// end.
QQuickItem *TestChartRow::lastStepCell() const
{
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    QQuickItem *last = nullptr;
    for (QQuickItem *row : table->property("contentItem").value<QQuickItem *>()->childItems()) {
        if (row->objectName() == QLatin1String("solutionStepCell") && (!last || row->y() > last->y()))
            last = row;
    }
    return last;
}

void TestChartRow::chartRowStandsUnderTheSteps()
{
    // 25 of 200, so the percentage is the missing value.
    calculate({QStringLiteral("key2"), QStringLiteral("key5")},
              {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    QTRY_VERIFY(chartCell());
    ChartTableViewCell *cell = chartCell();
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    // Scrolled to the end, the row shows under the last step.
    QMetaObject::invokeMethod(table, "positionViewAtEnd");
    QTRY_VERIFY(lastStepCell());
    QQuickItem *content = table->property("contentItem").value<QQuickItem *>();
    const QRectF last = lastStepCell()->mapRectToItem(content, lastStepCell()->boundingRect());
    const QRectF row = cell->mapRectToItem(content, cell->boundingRect());
    QVERIFY(row.top() >= last.bottom());
    QCOMPARE(cell->width(), table->width());
    // The row spans the table's width and is half as tall as it is wide.
    QCOMPARE(cell->height(), table->width() / 2.0);
    QCOMPARE(QString::fromLatin1(cell->contentView()->metaObject()->className()),
             QStringLiteral("ProportionChartView"));
    QVERIFY(cell->contentView()->isVisible());

    // A new solution redraws the row with its own numbers.
    QQuickItem *before = cell->contentView();
    // Goes back to the entry page and calculates again with the same fields. The check below
    // expects a new content view, not the old one reused.
    app->click(QStringLiteral("tabButton0"));
    QTRY_VERIFY(app->showsPage(0));
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));
    QTRY_VERIFY(chartCell() && chartCell()->contentView() && chartCell()->contentView() != before);

    // Clearing the solution takes the row away.
    app->solution()->handleClearAllButton();
    // After the clear the chart cell is gone entirely, not only hidden.
    QTRY_VERIFY(!chartCell());
}

void TestChartRow::accessibleNameReadsTheProportion()
{
    calculate({QStringLiteral("key2"), QStringLiteral("key5")},
              {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    QTRY_VERIFY(chartCell());
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(chartCell());
    QVERIFY(chart);
    QCOMPARE(chart->role(), QAccessible::Chart);
    // 25 of 200 is 12.5%, which the name gives before the part and the whole.
    QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Percentage 12.5%: part = 25, whole = 200"));
}

void TestChartRow::unitCircleRuleLeavesABarChartAlone()
{
    calculate({QStringLiteral("key2"), QStringLiteral("key5")},
              {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    QTRY_VERIFY(chartCell());
    QQuickItem *view = chartCell()->contentView();
    // Waits past the half second after which a unit circle would start. The bar chart's view and
    // the cell's single child must still be unchanged.
    QTest::qWait(700);
    QCOMPARE(chartCell()->contentView(), view);
    QCOMPARE(chartCell()->childItems().size(), 1);
    QVERIFY(!qobject_cast<UnitCircleChartView *>(view));
}

void TestChartRow::unitCircleStartsHalfASecondAfterItsRowIsShown()
{
    // A solution whose only chart is a 135° unit circle, shown straight through the calculate
    // controller without typing any keys.
    auto angle = std::make_shared<UnitCircleChartData>();
    angle->alpha = 135;
    app->calculate()->showSolution({{{QStringLiteral("title"), QStringLiteral("t")},
                                     {QStringLiteral("latexStr"), QStringLiteral("x")}}},
                                   {{angle}}, QString());
    QTRY_VERIFY(chartCell());
    auto *view = qobject_cast<UnitCircleChartView *>(chartCell()->contentView());
    QVERIFY(view);
    QVERIFY(!view->isAnimating());
    // At 250 ms, half of the half-second delay, it must still be still. After that it must start
    // within a second.
    QTest::qWait(250);
    QVERIFY(!view->isAnimating());
    QTRY_VERIFY_WITH_TIMEOUT(view->isAnimating(), 1000);
}

void TestChartRow::sharedPictureIncludesTheChartRow()
{
    calculate({QStringLiteral("key2"), QStringLiteral("key5")},
              {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    QTRY_VERIFY(chartCell());
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    qreal stepsHeight = 0;
    // Adds up the heights of every row the table reports, and the full screenshot must equal this
    // plus the chart row. Heights are compared in device-independent units after dividing by the
    // picture's pixel ratio.
    for (int row = 0; row < table->property("count").toInt(); ++row)
        stepsHeight += app->solution()->heightForRow(row);

    QImage picture;
    bool done = false;
    ViewCapture::fullScreenshot(table, [&](const QImage &image) {
        picture = image;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(!picture.isNull());
    const qreal scale = picture.devicePixelRatio();
    QCOMPARE(qRound(picture.height() / scale), qRound(stepsHeight + chartCell()->height()));
    // The chart row is the picture's last part: the accent fill of the bar is in it.
    const int top = qRound(stepsHeight * scale);
    int accent = 0;
    for (int y = top; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            accent += qRed(pixel) > 200 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
        }
    }
    QVERIFY(accent > 100);
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    // Points the app's stored settings at a temporary folder that is removed when main returns.
    AppWindow::prepareProcess(settings.path());
    TestChartRow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chartrow.moc"
