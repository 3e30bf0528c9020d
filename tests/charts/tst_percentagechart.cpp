// The chart record the percentage calculator hands over with every solution.
#include "charts/ProportionChartData.h"
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <QtTest>

#include <cmath>

class TestPercentageChart : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and resets two shared singletons, so no output or fraction
    // setting carries from one row to the next.
    void init()
    {
        OvraStringOutput::shared().clear();
        OvraMathOperation::shared().withFraction = false;
    }

    void oneProportionPerSolution_data();
    void oneProportionPerSolution();
    void noChartForAnInputError();
};

void TestPercentageChart::oneProportionPerSolution_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<double>("partValue");
    QTest::addColumn<double>("wholeValue");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("partLabel");
    QTest::addColumn<QString>("wholeLabel");
    QTest::addColumn<double>("axisMinimum");
    QTest::addColumn<double>("axisMaximum");

    // Without a translation table the quantity symbols show their keys.
    QTest::newRow("25 of 200") << "25" << "200" << 12.5 << 25.0 << 200.0 << "12.5\\%"
                               << "KZpart = 25" << "KZwhole = 200" << 0.0 << 100.0;
    // In every row the axis takes in 0..100 and stretches to the percentage: 150 raises the
    // maximum to 150, -25 lowers the minimum to -25, and 10^12 of 3 raises the maximum to 10^14 /
    // 3.
    QTest::newRow("past the whole: 300 of 200")
        << "300" << "200" << 150.0 << 300.0 << 200.0 << "150\\%" << "KZpart = 300" << "KZwhole = 200" << 0.0
        << 150.0;
    QTest::newRow("negative: -15 of 60") << "-15" << "60" << -25.0 << -15.0 << 60.0 << "-25\\%"
                                         << "KZpart = -15" << "KZwhole = 60" << -25.0 << 100.0;
    QTest::newRow("no part: 0 of 80") << "0" << "80" << 0.0 << 0.0 << 80.0 << "0\\%" << "KZpart = 0"
                                      << "KZwhole = 80" << 0.0 << 100.0;
    // Constants are evaluated numerically for part and whole, while the labels keep the symbolic
    // \pi form; the ratio comes out at 25.
    QTest::newRow("constants: 2pi of 8pi")
        << "2π" << "8π" << 25.0 << 2 * M_PI << 8 * M_PI << "25\\%" << "KZpart = 2\\pi" << "KZwhole = 8\\pi" << 0.0
        << 100.0;
    QTest::newRow("a third: 1 of 3") << "1" << "3" << 100.0 / 3 << 1.0 << 3.0 << "33.3333333333\\%"
                                     << "KZpart = 1" << "KZwhole = 3" << 0.0 << 100.0;
    QTest::newRow("tiny: 10^-8 of 1") << "0.00000001" << "1" << 1e-6 << 1e-8 << 1.0 << "0.000001\\%"
                                      << "KZpart = 0.00000001" << "KZwhole = 1" << 0.0 << 100.0;
    QTest::newRow("huge: 10^12 of 3")
        << "1000000000000" << "3" << 1e14 / 3 << 1e12 << 3.0 << "33333333333333.332\\%"
        << "KZpart = 1000000000000" << "KZwhole = 3" << 0.0 << 1e14 / 3;
}

void TestPercentageChart::oneProportionPerSolution()
{
    QFETCH(QString, part);
    QFETCH(QString, whole);
    QFETCH(double, percentage);

    OvraPercentageCalculator calculator;
    const PercentageResult result = calculator.calculatePercentage(part, 1, whole, 2, QString(), 3);
    QVERIFY(!result.errorKey);
    // chartSteps is a list of groups. A solution here must hold exactly one group with exactly one
    // record.
    QCOMPARE(result.chartSteps.size(), 1);
    QCOMPARE(result.chartSteps.first().size(), 1);
    const ChartDataPointer record = result.chartSteps.first().first();
    QCOMPARE(rawValue(record->chartDataType()), QStringLiteral("proportion"));
    // The static_cast rests on the type check just above, which ends the test first if the record
    // is of another kind.
    const auto &chart = static_cast<const ProportionChartData &>(*record);

    // QCOMPARE on doubles is fuzzy, so 100.0 / 3 and 10^14 / 3 match the computed values without
    // bit-exact equality.
    QCOMPARE(chart.percentage, percentage);
    QTEST(chart.part, "partValue");
    QTEST(chart.whole, "wholeValue");
    QTEST(chart.chartTitle, "title");
    QTEST(chart.partLabel, "partLabel");
    QTEST(chart.wholeLabel, "wholeLabel");
    QTEST(chart.axisMinimum, "axisMinimum");
    QTEST(chart.axisMaximum, "axisMaximum");
    QVERIFY(!chart.chartColorHexCode); // the accent colour
    // The calculator gives each proportion a frame ratio of 2, unlike the 2.5 the view tests build
    // by hand.
    QCOMPARE(chart.frameRatio, 2.0);
}

void TestPercentageChart::noChartForAnInputError()
{
    OvraPercentageCalculator calculator;
    // Only the part is given and the whole is empty. The result carries an error key and no chart
    // groups.
    const PercentageResult result = calculator.calculatePercentage(QStringLiteral("5"), 1, QString(), 2, QString(), 3);
    QVERIFY(result.errorKey);
    QVERIFY(result.chartSteps.isEmpty());
}

QTEST_GUILESS_MAIN(TestPercentageChart)
#include "tst_percentagechart.moc"
