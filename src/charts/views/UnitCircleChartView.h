#pragma once

#include "charts/UnitCircleChartData.h"
#include "charts/views/ChartView.h"

#include <QVariantAnimation>

// An angle on the unit circle; the animation sweeps it open from 0.
class UnitCircleChartView : public ChartView
{
    Q_OBJECT

public:
    explicit UnitCircleChartView(std::shared_ptr<UnitCircleChartData> chart);

    const UnitCircleChartData &chartData() const { return *m_chart; }
    void startAnimation();
    bool isAnimating() const { return m_sweep.state() == QAbstractAnimation::Running; }

protected:
    void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) override;

private:
    std::shared_ptr<UnitCircleChartData> m_chart;
    QVariantAnimation m_sweep;
    qreal m_progress = 1; // drawn in full until the animation runs
};
