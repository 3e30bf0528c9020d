/*
 * One series of points for a smooth curve; the painter sorts its points by x, and lengthOfGraph
 * can stretch the x axis past them.
 */
#pragma once

#include "charts/ChartData.h"

// A smooth curve through data points.
class CommonSplineChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::commonSpline; }

    QString chartTitle;
    QString dataName;
    std::optional<QString> chartColorHexCode;
    QList<ChartPoint> dataSet;
    std::optional<double> lengthOfGraph;
};
