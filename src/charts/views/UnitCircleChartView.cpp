/*
 * Paints the unit-circle chart with a sweep progress from 0 to 1 that a one-second animation
 * drives; each new value repaints the view.
 */
#include "charts/views/UnitCircleChartView.h"

#include "charts/paint/ChartPainting.h"

UnitCircleChartView::UnitCircleChartView(std::shared_ptr<UnitCircleChartData> chart)
    : m_chart(std::move(chart))
{
    m_sweep.setStartValue(0.0);
    m_sweep.setEndValue(1.0);
    m_sweep.setDuration(1000);
    m_sweep.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toReal();
        update();
    });
}

void UnitCircleChartView::startAnimation()
{
    // Stopping first makes a second call restart the sweep from 0.
    m_sweep.stop();
    m_sweep.start();
}

void UnitCircleChartView::paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look)
{
    ChartPainting::paintUnitCircle(painter, rect, *m_chart, m_progress, look);
}
