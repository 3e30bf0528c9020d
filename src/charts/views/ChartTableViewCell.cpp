/*
 * A chart row that holds a group, shows the view ChartManager builds for it and sets its implicit
 * height from its width. configure replaces the view. geometryChange lays the view out again only
 * when the width changes. Both end in updateHeight. contentView is simply the first child, so
 * configure removes every child before it adds the new one.
 */
#include "charts/views/ChartTableViewCell.h"

#include "charts/views/ChartManager.h"
#include "charts/views/UnitCircleChartView.h"

#include <algorithm>

ChartTableViewCell::ChartTableViewCell(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void ChartTableViewCell::configure(const ChartGroup &group)
{
    chartData = group;
    // Children are detached at once so contentView no longer finds them; they are deleted later.
    for (QQuickItem *child : childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    // A single record is tried by its kind first. Several records, or a kind makeChartView does
    // not handle, go to the group path.
    QQuickItem *view = group.size() == 1 ? ChartManager::makeChartView(group, this) : nullptr;
    if (!view)
        view = ChartManager::makeGroupChartView(group, this);
    if (view) {
        // setParent gives the row ownership of the view, and setParentItem puts it in the row's
        // visual tree.
        view->setParent(this);
        view->setParentItem(this);
    }
    updateHeight();
}

QQuickItem *ChartTableViewCell::contentView() const
{
    const QList<QQuickItem *> children = childItems();
    return children.isEmpty() ? nullptr : children.first();
}

bool ChartTableViewCell::startUnitCircleAnimation()
{
    // Every record must be non-null and a unit circle; an empty group never animates.
    const bool allUnitCircles = !chartData.isEmpty()
                                && std::all_of(chartData.cbegin(), chartData.cend(), [](const ChartDataPointer &record) {
                                       return record && record->chartDataType() == ChartDataType::unitCircle;
                                   });
    auto *view = qobject_cast<UnitCircleChartView *>(contentView());
    if (!allUnitCircles || !view)
        return false;
    view->startAnimation();
    return true;
}

void ChartTableViewCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The frame depends only on the width, so changes of height alone are skipped.
    if (newGeometry.width() == oldGeometry.width())
        return;
    if (QQuickItem *view = contentView(); view && !chartData.isEmpty())
        ChartManager::layoutChartView(view, chartData.first()->frameRatio, newGeometry.width());
    updateHeight();
}

// The frame and the same margin under it as above: W / frameRatio.
void ChartTableViewCell::updateHeight()
{
    // With width 400 and frameRatio 2 the row is 200 high; it is 0 when there is no view.
    const double ratio = chartData.isEmpty() || chartData.first()->frameRatio <= 0 ? 1.0 : chartData.first()->frameRatio;
    setImplicitHeight(contentView() ? width() / ratio : 0);
}
