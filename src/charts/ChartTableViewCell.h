#pragma once

#include "charts/ChartData.h"

// The solution screen's row for one group of charts. No calculator of this app
// produces charts, so the row only keeps its group; nothing draws it.
class ChartTableViewCell
{
public:
    void configure(const ChartGroup &group) { chartData = group; }

    ChartGroup chartData;
};
