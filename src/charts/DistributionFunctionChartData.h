#pragma once

#include "charts/ChartData.h"

// A cumulative distribution function, as a step graph or as a piecewise formula.
class DistributionFunctionChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::distributionFunction; }

    QString chartTitle;
    QString dataName;
    QString xAxisName;
    std::optional<QString> chartColorHexCode;
    QList<ChartPoint> dataSet;
    bool isPresentationView = false; // the typeset formula instead of the graph
    bool isConverse = false;         // falls from 1 to 0 instead of rising
};
