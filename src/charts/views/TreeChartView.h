#pragma once

#include "charts/BernoulliDistributionTreeChartData.h"
#include "charts/paint/ChartPainting.h"
#include "charts/views/ChartView.h"

// A probability tree at the size its levels need; it lives in a scroll view.
class TreeChartView : public ChartView
{
    Q_OBJECT

public:
    explicit TreeChartView(std::shared_ptr<BernoulliDistributionTreeChartData> chart) : m_chart(std::move(chart)) {}

    // The text size of the frame it is shown in, which sets the tree's size.
    void setFontSize(qreal fontSize)
    {
        m_look.fontSize = fontSize;
        setSize(ChartPainting::treeSize(*m_chart, m_look));
        update();
    }

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override
    {
        ChartLook sized = look;
        sized.fontSize = m_look.fontSize;
        ChartPainting::paintTree(painter, rect, *m_chart, sized);
    }

private:
    std::shared_ptr<BernoulliDistributionTreeChartData> m_chart;
    ChartLook m_look;
};
