#pragma once

#include "charts/ChartData.h"

// A straight line through two points, with marked points.
class LineChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::line; }

    QString chartTitle;
    QString dataName; // series name and y-axis title
    std::optional<QString> chartColorHexCode; // "#rrggbb"; none: the accent colour
    ChartPoint startPoint;
    ChartPoint endPoint;
    QList<ChartPoint> markedPoints;
    // Several lines on one chart are labelled "<dataName> = <length>", so it is needed then.
    std::optional<double> length;
    // A single line is drawn on axes from -|axisLimit| to +|axisLimit|.
    double axisLimit = 0;
};
