/*
 * Draws either a list of common spline records or one trigonometric graph, depending on which
 * constructor ran. Only the matching member is filled. paintChart checks the graph first.
 */
#pragma once

#include "charts/CommonSplineChartData.h"
#include "charts/TrigonometricChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// Smooth curves: one series per spline record, or the graph of sin, cos or tan.
class SplineChartView : public ChartView
{
    Q_OBJECT

public:
    explicit SplineChartView(QList<std::shared_ptr<CommonSplineChartData>> splines) : m_splines(std::move(splines)) {}
    explicit SplineChartView(std::shared_ptr<TrigonometricChartData> graph) : m_graph(std::move(graph)) {}

    // A trigonometric graph counts as one series.
    int seriesCount() const { return m_graph ? 1 : int(m_splines.size()); }

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        if (m_graph) {
            ChartPainting::paintTrigonometric(painter, rect, *m_graph, look);
            return;
        }
        // paintSplines takes raw pointers; m_splines owns the records, so they stay valid through
        // the call.
        QList<const CommonSplineChartData *> splines;
        for (const auto &spline : m_splines)
            splines.append(spline.get());
        ChartPainting::paintSplines(painter, rect, splines, look);
    }

private:
    QList<std::shared_ptr<CommonSplineChartData>> m_splines;
    std::shared_ptr<TrigonometricChartData> m_graph;
};
