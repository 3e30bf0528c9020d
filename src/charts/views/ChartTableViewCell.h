#pragma once

#include "charts/ChartData.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// The solution screen's row for one group of charts: it holds the group and
// shows the view ChartManager makes of it, as high as the view's frame needs.
class ChartTableViewCell : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The full screenshot waits this long (ms) before it takes a chart row.
    Q_PROPERTY(int fullScreenshotDelay READ fullScreenshotDelay CONSTANT)

public:
    explicit ChartTableViewCell(QQuickItem *parent = nullptr);

    // Keeps the group, removes what the row showed, adds the group's view.
    void configure(const ChartGroup &group);
    // The row's view: its first child, or null.
    QQuickItem *contentView() const;
    // When the group is all unit circles and the view is a unit circle, starts
    // its animation; otherwise does nothing and answers false.
    bool startUnitCircleAnimation();

    static constexpr int fullScreenshotDelay() { return 2000; }

    ChartGroup chartData;

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void updateHeight();
};
