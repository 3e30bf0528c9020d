#pragma once

#include "charts/ChartData.h"
#include "engine/number/Digit.h"

// The picture of a solved proportion: one group with one ProportionChartData.
// part ÷ whole = percentage ÷ 100 with all three known; labels as the
// solution's steps write the values. Nothing for a percentage that is no number.
ChartGroup percentageChartGroup(const Digit &part, const Digit &whole, const Digit &percentage);
