#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The kinds of chart a calculator can attach to a solution, by raw value.
enum class ChartDataType {
    line,                      // "line"
    unitCircle,                // "unitCircle"
    trigonometric,             // "trigonometric"
    commonSpline,              // "commonSpline"
    histogram,                 // "histogram"
    distributionFunction,      // "distributionFunction"
    bernoulliDistributionTree, // "bernoulliDistributionTree"
    proportion,                // "proportion"
};

enum class Quadrant { first, second, third, fourth }; // "I", "II", "III", "IV"

enum class TrigonometricType { sin, cos, tan }; // "Sin", "Cos", "Tan"

QString rawValue(ChartDataType type);
QString rawValue(Quadrant quadrant);
QString rawValue(TrigonometricType type);
std::optional<ChartDataType> chartDataTypeFromRawValue(const QString &raw);
std::optional<Quadrant> quadrantFromRawValue(const QString &raw);
std::optional<TrigonometricType> trigonometricTypeFromRawValue(const QString &raw);

// A point of a chart: x then y.
using ChartPoint = QList<double>;

// The description of one chart. Records are shared by reference.
class ChartData
{
public:
    explicit ChartData(double frameRatio = 1.0) : frameRatio(frameRatio) {}
    virtual ~ChartData() = default;

    virtual ChartDataType chartDataType() const = 0;

    // Width divided by height of the chart's frame.
    double frameRatio;
};

using ChartDataPointer = std::shared_ptr<ChartData>;
// One table row of charts.
using ChartGroup = QList<ChartDataPointer>;
