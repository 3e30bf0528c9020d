// ChartManager's choice of view and frame, the chart row, and the drawing of
// every kind of chart record.
#include "charts/BernoulliDistributionTreeChartData.h"
#include "charts/CommonSplineChartData.h"
#include "charts/DistributionFunctionChartData.h"
#include "charts/HistogramChartData.h"
#include "charts/LineChartData.h"
#include "charts/ProportionChartData.h"
#include "charts/TrigonometricChartData.h"
#include "charts/UnitCircleChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartManager.h"
#include "charts/views/ChartScrollView.h"
#include "charts/views/ChartTableViewCell.h"
#include "charts/views/UnitCircleChartView.h"

#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QtTest>

namespace {

// Builds a line from (-1, -1) to (1, 1) with two marked points. The ratio parameter lets group
// tests mix records with different frame ratios, so the test can tell which record's ratio sets
// the frame.
std::shared_ptr<LineChartData> line(double ratio = 1.5)
{
    auto chart = std::make_shared<LineChartData>(ratio);
    chart->chartTitle = QStringLiteral("Line");
    chart->dataName = QStringLiteral("y");
    chart->startPoint = {-1, -1};
    chart->endPoint = {1, 1};
    chart->markedPoints = {{0, 0}, {1, 1}};
    chart->length = 2.83;
    chart->axisLimit = 2;
    return chart;
}

// Four points with a frame ratio of 2. Alone it makes no single view, so it exercises the group
// path.
std::shared_ptr<CommonSplineChartData> spline()
{
    auto chart = std::make_shared<CommonSplineChartData>(2.0);
    chart->dataName = QStringLiteral("f");
    chart->dataSet = {{0, 0}, {1, 1}, {2, 0.5}, {3, 2}};
    return chart;
}

// Only the angle changes between calls; the quadrant is always set to second.
std::shared_ptr<UnitCircleChartData> unitCircle(double degrees)
{
    auto chart = std::make_shared<UnitCircleChartData>();
    chart->alpha = degrees;
    chart->quadrant = Quadrant::second;
    return chart;
}

std::shared_ptr<TrigonometricChartData> trigonometric()
{
    auto chart = std::make_shared<TrigonometricChartData>(2.0);
    chart->periodLength = 2 * M_PI;
    chart->amplitude = 2;
    chart->type = TrigonometricType::cos;
    return chart;
}

std::shared_ptr<HistogramChartData> histogram()
{
    auto chart = std::make_shared<HistogramChartData>(1.6);
    chart->chartTitle = QStringLiteral("Throws");
    // One series with no colour theme (nullopt) and three (x, y) pairs.
    chart->dataSetWithColorTheme = {{std::nullopt, {{1, 3}, {2, 5}, {3, 2}}}};
    return chart;
}

// The flag picks the view: false gives a LineChartView and true gives a
// DistributionFunctionPresentationView, as makeChartViewChoosesByKind_data expects.
std::shared_ptr<DistributionFunctionChartData> distribution(bool presentation)
{
    auto chart = std::make_shared<DistributionFunctionChartData>(1.6);
    chart->dataName = QStringLiteral("F");
    chart->dataSet = {{0, 0.25}, {1, 0.75}, {2, 1}};
    chart->isPresentationView = presentation;
    return chart;
}

std::shared_ptr<BernoulliDistributionTreeChartData> tree()
{
    auto chart = std::make_shared<BernoulliDistributionTreeChartData>(1.5);
    chart->probabilityOfSuccess = 0.3;
    chart->trials = 3;
    chart->hits = 2;
    return chart;
}

// Percentage is part / whole × 100, and the axis widens from 0..100 to take it in. For 25 of 200
// the axis stays 0..100 at 12.5. For 300 of 200 it becomes 0..150. For -15 of 60 it becomes
// -25..100.
std::shared_ptr<ProportionChartData> proportion(double part, double whole)
{
    auto chart = std::make_shared<ProportionChartData>(2.5);
    chart->chartTitle = QStringLiteral("p\\%");
    chart->partLabel = QStringLiteral("P = %1").arg(part);
    chart->wholeLabel = QStringLiteral("W = %1").arg(whole);
    chart->part = part;
    chart->whole = whole;
    chart->percentage = part / whole * 100;
    chart->axisMinimum = std::min(0.0, chart->percentage);
    chart->axisMaximum = std::max(100.0, chart->percentage);
    return chart;
}

// Pure red. isAccent accepts it and rejects the black, white and grey of testLook.
const QColor accent(255, 0, 0);

// Black, white, mid grey 128, then the accent, with the font size taken from the frame height. The
// proportion test recomputes the same font size from the same height to find the axis ends.
ChartLook testLook(qreal frameHeight)
{
    return ChartLook{Qt::black, Qt::white, QColor(128, 128, 128), accent,
                     ChartPainting::fontSizeForHeight(frameHeight)};
}

// The whole image is the frame and is filled white first, so any other colour comes from the
// chart.
QImage drawn(const ChartGroup &group, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    ChartPainting::paintGroup(painter, QRectF(QPointF(0, 0), size), group, testLook(size.height()));
    return image;
}

bool isAccent(QRgb pixel)
{
    // Loose thresholds, so antialiased edges of red strokes still count: red above 200, and green
    // and blue below 90.
    return qRed(pixel) > 200 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isTrack(QRgb pixel)
{
    // Only pure greys strictly between 120 and 240 count. This takes the 128 grey of testLook and
    // excludes the white background and black.
    return qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel) && qRed(pixel) > 120 && qRed(pixel) < 240;
}

int accentPixels(const QImage &image, QRect area)
{
    int count = 0;
    // Clips the area to the image, so callers may pass rectangles reaching past its edges.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isAccent(image.pixel(x, y));
    }
    return count;
}

// The leftmost and rightmost column of the matching pixels in one row.
std::pair<int, int> extent(const QImage &image, int y, bool (*matches)(QRgb))
{
    // Both stay -1 when no pixel in the row matches; the proportion test reads that as an empty
    // fill.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (matches(image.pixel(x, y))) {
            first = first < 0 ? x : first;
            last = x;
        }
    }
    return {first, last};
}

// The row through the middle of the part's fill: the one with most accent.
int fillRow(const QImage &image)
{
    int best = 0, bestCount = -1;
    // Only the upper half is searched. Because the comparison is strict, ties keep the earliest
    // row, and with no accent anywhere the result is row 0.
    for (int y = 0; y < image.height() / 2; ++y) {
        const int count = accentPixels(image, QRect(0, y, image.width(), 1));
        if (count > bestCount)
            best = y, bestCount = count;
    }
    return best;
}

} // namespace

class TestChartViews : public QObject
{
    Q_OBJECT

private slots:
    void makeChartViewChoosesByKind_data();
    void makeChartViewChoosesByKind();
    void makeGroupChartViewChoosesByGroup_data();
    void makeGroupChartViewChoosesByGroup();
    void treeScrollsInsideItsFrame();
    void cellShowsTheViewOfItsGroup();
    void cellKeepsItsGroupByReference();
    void cellFollowsTheRowWidth();
    void unitCircleAnimationOnlyForUnitCircles();
    void everyKindDrawsItsRecord_data();
    void everyKindDrawsItsRecord();
    void unitCircleShowsItsAngle();
    void proportionBarIsAsLongAsThePercentage_data();
    void proportionBarIsAsLongAsThePercentage();

private:
    QQuickItem root; // the solution screen's root view, 400 wide
};

void TestChartViews::makeChartViewChoosesByKind_data()
{
    QTest::addColumn<ChartDataPointer>("record");
    QTest::addColumn<QString>("view"); // empty: no view
    QTest::newRow("line") << ChartDataPointer(line()) << "LineChartView";
    QTest::newRow("unitCircle") << ChartDataPointer(unitCircle(30)) << "UnitCircleChartView";
    QTest::newRow("trigonometric") << ChartDataPointer(trigonometric()) << "SplineChartView";
    QTest::newRow("histogram") << ChartDataPointer(histogram()) << "AreaChartView";
    QTest::newRow("distribution function graph") << ChartDataPointer(distribution(false)) << "LineChartView";
    QTest::newRow("distribution function presentation")
        << ChartDataPointer(distribution(true)) << "DistributionFunctionPresentationView";
    // The tree is not drawn directly but wrapped in a ChartScrollView.
    QTest::newRow("bernoulli tree") << ChartDataPointer(tree()) << "ChartScrollView";
    QTest::newRow("proportion") << ChartDataPointer(proportion(25, 200)) << "ProportionChartView";
    // A spline record alone yields no view; splines only form a group view.
    QTest::newRow("a spline alone makes none") << ChartDataPointer(spline()) << "";
}

void TestChartViews::makeChartViewChoosesByKind()
{
    QFETCH(ChartDataPointer, record);
    QFETCH(QString, view);
    root.setWidth(400);
    // The unique_ptr takes the returned item, so each data row deletes the view it made.
    std::unique_ptr<QQuickItem> made(ChartManager::makeChartView({record}, &root));
    if (view.isEmpty()) {
        QVERIFY(!made);
        return;
    }
    QVERIFY(made);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), view);
    // The frame: 0.05 W in, 0.9 W wide, its height from the record's ratio.
    const double ratio = record->frameRatio;
    // With a 400-wide root, x = 0.05 × 400 = 20 and width = 0.9 × 400 = 360. For the line's ratio
    // 1.5, y = 20 / 1.5 ≈ 13.3 and height = 360 / 1.5 = 240.
    QCOMPARE(made->x(), 20.0);
    QCOMPARE(made->y(), 20.0 / ratio);
    QCOMPARE(made->width(), 360.0);
    QCOMPARE(made->height(), 360.0 / ratio);
    // An empty list also gives no view.
    QVERIFY(!ChartManager::makeChartView({}, &root));
}

void TestChartViews::makeGroupChartViewChoosesByGroup_data()
{
    QTest::addColumn<ChartGroup>("group");
    QTest::addColumn<QString>("view");
    // Groups of one kind share a view. line(1.5) and line(3.0) differ, so the frame check shows
    // whose ratio is used.
    QTest::newRow("splines: one spline chart") << ChartGroup{spline(), spline(), spline()} << "SplineChartView";
    QTest::newRow("lines: one line chart") << ChartGroup{line(1.5), line(3.0)} << "LineChartView";
    // Mixed kinds, more than one unit circle, or no records at all yield no group view.
    QTest::newRow("lines and a spline: none") << ChartGroup{line(), spline()} << "";
    QTest::newRow("two unit circles: none") << ChartGroup{unitCircle(30), unitCircle(60)} << "";
    QTest::newRow("empty group: none") << ChartGroup{} << "";
}

void TestChartViews::makeGroupChartViewChoosesByGroup()
{
    QFETCH(ChartGroup, group);
    QFETCH(QString, view);
    root.setWidth(400);
    std::unique_ptr<QQuickItem> made(ChartManager::makeGroupChartView(group, &root));
    if (view.isEmpty()) {
        QVERIFY(!made);
        return;
    }
    QVERIFY(made);
    QCOMPARE(QString::fromLatin1(made->metaObject()->className()), view);
    // The first record's ratio sets the frame.
    QCOMPARE(made->y(), 20.0 / group.first()->frameRatio);
    QCOMPARE(made->height(), 360.0 / group.first()->frameRatio);
}

void TestChartViews::treeScrollsInsideItsFrame()
{
    root.setWidth(400);
    auto deep = tree();
    // Six trials make the tree wider than the 360-wide frame, which the check below confirms, so
    // there is room to scroll.
    deep->trials = 6;
    std::unique_ptr<QQuickItem> made(ChartManager::makeChartView({deep}, &root));
    auto *scrollView = qobject_cast<ChartScrollView *>(made.get());
    QVERIFY(scrollView);
    QVERIFY(scrollView->clip());
    QQuickItem *content = scrollView->contentItem();
    QCOMPARE(QString::fromLatin1(content->metaObject()->className()), QStringLiteral("TreeChartView"));
    QVERIFY(content->width() > scrollView->width());
    // Offsets are clamped. Far to the right, the content's x is the frame width minus the content
    // width. A positive offset pins the content back at the origin.
    scrollView->scrollTo(QPointF(-1e6, -1e6));
    QCOMPARE(content->x(), scrollView->width() - content->width());
    scrollView->scrollTo(QPointF(50, 50));
    QCOMPARE(content->position(), QPointF(0, 0));
}

void TestChartViews::cellShowsTheViewOfItsGroup()
{
    // No root is needed here: the cell's own width stands for the row width.
    ChartTableViewCell cell;
    cell.setWidth(400);
    cell.configure({proportion(25, 200)});
    QCOMPARE(cell.childItems().size(), 1);
    QCOMPARE(QString::fromLatin1(cell.contentView()->metaObject()->className()), QStringLiteral("ProportionChartView"));
    // implicitHeight uses the full cell width over the ratio, 400 / 2.5 = 160, while the view
    // inside spans only 0.9 of the width.
    QCOMPARE(cell.implicitHeight(), 400 / 2.5);

    // A second configuration replaces the view.
    cell.configure({line(), line()});
    // Still one child: the earlier view is replaced, not stacked.
    QCOMPARE(cell.childItems().size(), 1);
    QCOMPARE(QString::fromLatin1(cell.contentView()->metaObject()->className()), QStringLiteral("LineChartView"));
    QCOMPARE(cell.implicitHeight(), 400 / 1.5);

    // A single spline makes no single view, but a group view of one series.
    cell.configure({spline()});
    QCOMPARE(QString::fromLatin1(cell.contentView()->metaObject()->className()), QStringLiteral("SplineChartView"));

    // A line together with a unit circle forms no view of either kind, leaving no content view and
    // zero height; an empty group does the same.
    cell.configure({line(), unitCircle(30)});
    QVERIFY(!cell.contentView());
    QCOMPARE(cell.implicitHeight(), 0.0);
    cell.configure({});
    QVERIFY(!cell.contentView());
}

void TestChartViews::cellKeepsItsGroupByReference()
{
    auto first = line(1.5);
    ChartTableViewCell cell;
    // The cell keeps the same shared records, so a change made through first after configure shows
    // through chartData.
    cell.configure({first, std::make_shared<LineChartData>()});
    first->axisLimit = 4;
    QCOMPARE(cell.chartData.size(), 2);
    QCOMPARE(static_cast<LineChartData &>(*cell.chartData.first()).axisLimit, 4.0);
    // The ratio comes from the record passed in (1.5), not from the default-constructed second
    // one.
    QCOMPARE(cell.chartData.first()->frameRatio, 1.5);
}

void TestChartViews::cellFollowsTheRowWidth()
{
    ChartTableViewCell cell;
    cell.setWidth(320);
    cell.configure({proportion(25, 200)});
    // 0.9 × 320 = 288. After the resize to 640 the view follows: x = 0.05 × 640 = 32, width 576,
    // height 576 / 2.5 = 230.4, and the cell's implicit height is 640 / 2.5 = 256.
    QCOMPARE(cell.contentView()->width(), 288.0);
    cell.setWidth(640);
    QCOMPARE(cell.contentView()->x(), 32.0);
    QCOMPARE(cell.contentView()->width(), 576.0);
    QCOMPARE(cell.contentView()->height(), 576.0 / 2.5);
    QCOMPARE(cell.implicitHeight(), 640.0 / 2.5);
}

void TestChartViews::unitCircleAnimationOnlyForUnitCircles()
{
    ChartTableViewCell cell;
    cell.setWidth(400);
    cell.configure({unitCircle(120)});
    auto *view = qobject_cast<UnitCircleChartView *>(cell.contentView());
    QVERIFY(view);
    // The view does not animate until asked. startUnitCircleAnimation returns true only while the
    // cell shows a unit-circle view, and false for a proportion or an empty group.
    QVERIFY(!view->isAnimating());
    QVERIFY(cell.startUnitCircleAnimation());
    QVERIFY(view->isAnimating());

    cell.configure({proportion(25, 200)});
    QVERIFY(!cell.startUnitCircleAnimation());
    cell.configure({});
    QVERIFY(!cell.startUnitCircleAnimation());
}

void TestChartViews::everyKindDrawsItsRecord_data()
{
    QTest::addColumn<ChartGroup>("group");
    QTest::addColumn<QRect>("where"); // in a 360 x 240 picture: where the series must show
    QTest::newRow("line: from the lower left to the upper right")
        << ChartGroup{line()} << QRect(150, 40, 200, 100);
    QTest::newRow("lines") << ChartGroup{line(), line()} << QRect(0, 0, 360, 240);
    QTest::newRow("spline group") << ChartGroup{spline(), spline()} << QRect(0, 0, 360, 240);
    QTest::newRow("trigonometric") << ChartGroup{trigonometric()} << QRect(0, 0, 360, 240);
    QTest::newRow("histogram") << ChartGroup{histogram()} << QRect(0, 0, 360, 240);
    QTest::newRow("distribution function") << ChartGroup{distribution(false)} << QRect(0, 0, 360, 240);
    QTest::newRow("bernoulli tree: highlighted paths") << ChartGroup{tree()} << QRect(0, 0, 360, 240);
    QTest::newRow("proportion") << ChartGroup{proportion(25, 200)} << QRect(0, 0, 360, 240);
}

void TestChartViews::everyKindDrawsItsRecord()
{
    QFETCH(ChartGroup, group);
    QFETCH(QRect, where);
    const QImage image = drawn(group, QSize(360, 240));
    // Requires more than 30 accent pixels, so a few stray antialiased pixels do not pass.
    QVERIFY2(accentPixels(image, where) > 30, "the series is not drawn where it belongs");
}

void TestChartViews::unitCircleShowsItsAngle()
{
    // 90°: the radius stands straight up from the centre of the circle on the left half.
    const QImage up = drawn({unitCircle(90)}, QSize(360, 180));
    // In the 360 × 180 picture, the strip at x 87..92, y 30..79 must hold the upright radius. The
    // strip to the right at x 100..179, y 95..104 must hold no accent at all.
    QVERIFY(accentPixels(up, QRect(87, 30, 6, 50)) > 20);
    QCOMPARE(accentPixels(up, QRect(100, 95, 80, 10)), 0);
    // 0°: it lies along the axis to the right.
    const QImage right = drawn({unitCircle(0)}, QSize(360, 180));
    // The strip at x 100..149, y 86..93 runs along the horizontal to the right of the centre.
    QVERIFY(accentPixels(right, QRect(100, 86, 50, 8)) > 20);
}

void TestChartViews::proportionBarIsAsLongAsThePercentage_data()
{
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::newRow("25 of 200") << 25.0 << 200.0;
    QTest::newRow("300 of 200: past the whole") << 300.0 << 200.0;
    QTest::newRow("-15 of 60: to the left of 0") << -15.0 << 60.0;
    QTest::newRow("0 of 80: empty") << 0.0 << 80.0;
    // Both rows push one side of the bar under a pixel. 10^-8 of 1 gives 10^-6 %. 10^12 of 3
    // stretches the axis to 10^14 / 3, so 0..100 % becomes a sliver.
    QTest::newRow("1e-8 of 1: a sliver, still seen") << 1e-8 << 1.0;
    QTest::newRow("1e12 of 3: the whole a sliver, still seen") << 1e12 << 3.0;
}

void TestChartViews::proportionBarIsAsLongAsThePercentage()
{
    QFETCH(double, part);
    QFETCH(double, whole);
    const auto chart = proportion(part, whole);
    const QSize size(400, 160);
    const QImage image = drawn({chart}, size);

    // The percent axis spans the frame but for a small margin at each end.
    const qreal f = ChartPainting::fontSizeForHeight(size.height());
    // The margin is 0.3 of the font size for a 160-high frame. xOf maps a percent linearly from
    // axisMinimum..axisMaximum onto left..right, so 12.5 on a 0..100 axis lands 12.5 % of the way
    // across.
    const qreal left = f * 0.3, right = size.width() - f * 0.3;
    const auto xOf = [&](double percent) {
        return left + (percent - chart->axisMinimum) / (chart->axisMaximum - chart->axisMinimum) * (right - left);
    };
    // The bar's row is found from the pixels alone, and the accent fill and the grey track are
    // then both measured along that one row.
    const int y = fillRow(image);
    const auto [fillLeft, fillRight] = extent(image, y, isAccent);
    const auto [trackLeft, trackRight] = extent(image, y, isTrack);
    // A zero part fills nothing. fillRow then returns row 0, where extent finds no accent.
    if (part == 0) {
        QCOMPARE(fillLeft, -1); // nothing filled on the bar's row
        return;
    }
    // The fill spans from 0 to the percentage on whichever side of 0 it lies: for -15 of 60 it
    // runs from -25 % to 0 %.
    const double from = std::min(0.0, chart->percentage), to = std::max(0.0, chart->percentage);
    // Nothing drawn is thinner than 4 pixels.
    QVERIFY(fillRight - fillLeft + 1 >= 4);
    QVERIFY(std::max(trackRight, fillRight) - std::min(trackLeft, fillLeft) + 1 >= 4);
    // The position check applies only when the true span is wider than 4 pixels. Narrower spans
    // are checked for thickness alone, just above.
    if (xOf(to) - xOf(from) > 4) {
        QVERIFY2(std::abs(fillLeft - xOf(from)) <= 2 && std::abs(fillRight - xOf(to)) <= 2,
                 qPrintable(QStringLiteral("fill %1..%2, expected %3..%4")
                                .arg(fillLeft).arg(fillRight).arg(xOf(from)).arg(xOf(to))));
    }
    // The whole's track shows from 0 % to 100 % where the fill leaves it free.
    if (chart->percentage < 100 && xOf(100) - xOf(0) > 4)
        QVERIFY(std::abs(trackRight - xOf(100)) <= 2);
}

QTEST_MAIN(TestChartViews)
#include "tst_chartviews.moc"
