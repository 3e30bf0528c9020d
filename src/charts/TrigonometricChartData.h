#pragma once

#include "charts/ChartData.h"

// The graph of sin, cos or tan.
class TrigonometricChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::trigonometric; }

    std::optional<double> lengthOfGraph; // how far the graph runs along x
    double offset = 0; // the first x value
    double periodLength = 0;
    double amplitude = 0;
    std::optional<TrigonometricType> type;
};
