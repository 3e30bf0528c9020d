/*
 * Draws a histogram record by passing it, with the item's rectangle and look, to paintHistogram.
 * The shared pointer keeps the record alive for as long as the view exists.
 */
#pragma once

#include "charts/HistogramChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// The bars of a histogram, series over each other.
class AreaChartView : public ChartView
{
    Q_OBJECT

public:
    explicit AreaChartView(std::shared_ptr<HistogramChartData> chart) : m_chart(std::move(chart)) {}

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        ChartPainting::paintHistogram(painter, rect, *m_chart, look);
    }

private:
    std::shared_ptr<HistogramChartData> m_chart;
};
