#pragma once

#include "charts/ChartData.h"

// A part of a whole as one bar: the whole runs from 0 % to 100 %, the part is
// filled to its percentage, past 100 % or below 0 % when it lies there. The
// labels are LaTeX, written as the solution writes the values; the numbers are
// what is drawn.
class ProportionChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::proportion; }

    QString chartTitle; // the heading: the percentage
    QString partLabel;
    QString wholeLabel;
    std::optional<QString> chartColorHexCode; // the part's fill; none: the accent colour
    double part = 0;
    double whole = 0;
    double percentage = 0; // part ÷ whole × 100
    // The percent axis: from min(0, percentage) to max(100, percentage).
    double axisMinimum = 0;
    double axisMaximum = 100;
};
