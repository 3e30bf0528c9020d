/*
 * Checks that each kind of chart record reports a type whose raw string maps back to the same
 * type, and that the Quadrant and TrigonometricType raw strings map both ways and reject unknown
 * or wrongly cased text. It also checks that a default unit-circle record has a frame ratio of 2.
 * The data function builds one row per kind, and the test slot fetches that row and checks both
 * directions of the mapping.
 */
#include "charts/BernoulliDistributionTreeChartData.h"
#include "charts/CommonSplineChartData.h"
#include "charts/DistributionFunctionChartData.h"
#include "charts/HistogramChartData.h"
#include "charts/LineChartData.h"
#include "charts/ProportionChartData.h"
#include "charts/TrigonometricChartData.h"
#include "charts/UnitCircleChartData.h"

#include <QtTest>

class tst_ChartData : public QObject
{
    Q_OBJECT

private slots:
    // Eight rows, one per record kind. Each pairs a default-constructed record, held behind a
    // ChartDataPointer, with the exact raw string its type must map to.
    void chartDataTypes_data()
    {
        QTest::addColumn<ChartDataPointer>("record");
        QTest::addColumn<QString>("raw");
        QTest::newRow("line") << ChartDataPointer(std::make_shared<LineChartData>()) << "line";
        QTest::newRow("unitCircle") << ChartDataPointer(std::make_shared<UnitCircleChartData>()) << "unitCircle";
        QTest::newRow("trigonometric") << ChartDataPointer(std::make_shared<TrigonometricChartData>()) << "trigonometric";
        QTest::newRow("commonSpline") << ChartDataPointer(std::make_shared<CommonSplineChartData>()) << "commonSpline";
        QTest::newRow("histogram") << ChartDataPointer(std::make_shared<HistogramChartData>()) << "histogram";
        QTest::newRow("distributionFunction")
            << ChartDataPointer(std::make_shared<DistributionFunctionChartData>()) << "distributionFunction";
        QTest::newRow("bernoulliDistributionTree")
            << ChartDataPointer(std::make_shared<BernoulliDistributionTreeChartData>()) << "bernoulliDistributionTree";
        QTest::newRow("proportion") << ChartDataPointer(std::make_shared<ProportionChartData>()) << "proportion";
    }

    void chartDataTypes()
    {
        QFETCH(ChartDataPointer, record);
        QFETCH(QString, raw);
        QCOMPARE(rawValue(record->chartDataType()), raw);
        // The lookup result can test false (see the negative checks in enumerationRawValues), so
        // it is checked with == against the record's own type.
        QVERIFY(chartDataTypeFromRawValue(raw) == record->chartDataType());
    }

    void enumerationRawValues()
    {
        QCOMPARE(rawValue(Quadrant::first), QStringLiteral("I"));
        QCOMPARE(rawValue(Quadrant::fourth), QStringLiteral("IV"));
        QVERIFY(quadrantFromRawValue(QStringLiteral("III")) == Quadrant::third);
        QCOMPARE(rawValue(TrigonometricType::tan), QStringLiteral("Tan"));
        QVERIFY(trigonometricTypeFromRawValue(QStringLiteral("Cos")) == TrigonometricType::cos);
        // Raw strings match case-sensitively. "Line" and "sin" both fail, while "Tan" and "Cos"
        // are the accepted forms, and "V" is past the four quadrants.
        QVERIFY(!chartDataTypeFromRawValue(QStringLiteral("Line")));
        QVERIFY(!quadrantFromRawValue(QStringLiteral("V")));
        QVERIFY(!trigonometricTypeFromRawValue(QStringLiteral("sin")));
    }

    void unitCircleFrameIsTwiceAsWideAsHigh()
    {
        QCOMPARE(UnitCircleChartData().frameRatio, 2.0);
    }
};

QTEST_GUILESS_MAIN(tst_ChartData)
#include "tst_chartdata.moc"
