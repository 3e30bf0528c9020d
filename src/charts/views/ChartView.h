#pragma once

#include "charts/ChartData.h"
#include "charts/paint/ChartLook.h"

#include <QQuickPaintedItem>

// A chart drawn with QPainter in the screen's palette; it follows the light
// and dark look and redraws at every size.
class ChartView : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit ChartView(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

protected:
    virtual void paintChart(QPainter &painter, const QRectF &rect, const ChartLook &look) = 0;
};
