#pragma once

#include "charts/ChartData.h"

// A probability tree of `trials` levels; paths with exactly `hits` successes are highlighted.
class BernoulliDistributionTreeChartData : public ChartData
{
public:
    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::bernoulliDistributionTree; }

    QString chartTitle;
    std::optional<QString> chartColorHexCode;
    double probabilityOfSuccess = 0;
    int hits = 0;
    int trials = 0;
};
