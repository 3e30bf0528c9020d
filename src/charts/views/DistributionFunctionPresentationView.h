/*
 * Draws only the typeset value of a distribution function record. ChartManager builds this view
 * when the record's isPresentationView is set; otherwise a LineChartView draws the step graph.
 */
#pragma once

#include "charts/DistributionFunctionChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// A distribution function's value, typeset: the y of its first point.
class DistributionFunctionPresentationView : public ChartView
{
    Q_OBJECT

public:
    explicit DistributionFunctionPresentationView(std::shared_ptr<DistributionFunctionChartData> chart)
        : m_chart(std::move(chart))
    {
    }

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        ChartPainting::paintDistributionPresentation(painter, rect, *m_chart, look);
    }

private:
    std::shared_ptr<DistributionFunctionChartData> m_chart;
};
