/*
 * Draws either a list of line records or a single distribution function, depending on which
 * constructor ran. Only the matching member is filled. paintChart checks the function first.
 */
#pragma once

#include "charts/DistributionFunctionChartData.h"
#include "charts/LineChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// Straight lines with their markers; or the step graph of a distribution function.
class LineChartView : public ChartView
{
    Q_OBJECT

public:
    explicit LineChartView(QList<std::shared_ptr<LineChartData>> lines) : m_lines(std::move(lines)) {}
    explicit LineChartView(std::shared_ptr<DistributionFunctionChartData> function)
        : m_function(std::move(function))
    {
    }

    // This is 0 for a view that shows a distribution function.
    int lineCount() const { return int(m_lines.size()); }
    bool showsDistributionFunction() const { return bool(m_function); }

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        if (m_function) {
            ChartPainting::paintDistributionFunction(painter, rect, *m_function, look);
            return;
        }
        // paintLines takes raw pointers; m_lines owns the records, so they stay valid through the
        // call.
        QList<const LineChartData *> lines;
        for (const auto &line : m_lines)
            lines.append(line.get());
        ChartPainting::paintLines(painter, rect, lines, look);
    }

private:
    QList<std::shared_ptr<LineChartData>> m_lines;
    std::shared_ptr<DistributionFunctionChartData> m_function;
};
