#pragma once

#include "charts/ChartData.h"

// An angle on the unit circle.
class UnitCircleChartData : public ChartData
{
public:
    UnitCircleChartData() : ChartData(2.0) {}
    ChartDataType chartDataType() const override { return ChartDataType::unitCircle; }

    std::optional<double> alpha; // degrees
    std::optional<double> b;     // the same angle in radians
    std::optional<double> angle;
    std::optional<int> fullCircles; // complete turns contained in the angle
    std::optional<Quadrant> quadrant; // where the angle ends
};
