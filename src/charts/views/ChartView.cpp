/*
 * The base for charts drawn with QPainter. paint builds a ChartLook from ColorManager's colours
 * and hands the whole item rectangle to the subclass's paintChart. An appearance change triggers a
 * repaint.
 */
#include "charts/views/ChartView.h"

#include "charts/paint/ChartPainting.h"
#include "look/ColorManager.h"

#include <QPainter>

ChartView::ChartView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(&ColorManager::shared(), &ColorManager::appearanceChanged, this, [this] { update(); });
}

void ChartView::paint(QPainter *painter)
{
    ChartLook look;
    look.ink = ColorManager::contrastColor();
    look.paper = ColorManager::screenBackgroundColor();
    look.muted = ColorManager::disabledTextColor();
    look.accent = ColorManager::accentColor();
    // Text is sized from the item's height, the same rule ChartPicture uses for its rows.
    look.fontSize = ChartPainting::fontSizeForHeight(height());
    paintChart(*painter, QRectF(0, 0, width(), height()), look);
}
