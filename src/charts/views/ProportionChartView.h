#pragma once

#include "charts/ProportionChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// The part of a whole as one bar with its marks and legend.
class ProportionChartView : public ChartView
{
    Q_OBJECT

public:
    explicit ProportionChartView(std::shared_ptr<ProportionChartData> chart) : m_chart(std::move(chart)) {}

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        ChartPainting::paintProportion(painter, rect, *m_chart, look);
    }

private:
    std::shared_ptr<ProportionChartData> m_chart;
};
