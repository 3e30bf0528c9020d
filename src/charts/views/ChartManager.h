#pragma once

#include "charts/ChartData.h"

#include <QRectF>

class QQuickItem;

// Turns a group of chart records into the view that draws it. The view is
// placed in a frame of the root view's width W: at 0.05 W from the left and
// 0.05 W / frameRatio from the top, 0.9 W wide and 0.9 W / frameRatio high.
// The caller takes the view (null when the records make none).
class ChartManager
{
public:
    ChartManager() = delete;

    // A single record, by its kind.
    static QQuickItem *makeChartView(const ChartGroup &group, QQuickItem *rootView);
    // A group: only splines make one spline chart, only lines one line chart.
    static QQuickItem *makeGroupChartView(const ChartGroup &group, QQuickItem *rootView);

    static QRectF chartFrame(double frameRatio, qreal width);
    // Puts a view made here into its frame for the width.
    static void layoutChartView(QQuickItem *view, double frameRatio, qreal width);
};
