/*
 * Clips a larger content item to the view and moves it by dragging or the wheel. Every move goes
 * through scrollTo, which keeps the content covering the view when it is larger and pins it at the
 * origin when it is smaller. A press records the start points that later moves are measured from.
 * Resizing re-clamps the current position.
 */
#include "charts/views/ChartScrollView.h"

#include <algorithm>

ChartScrollView::ChartScrollView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void ChartScrollView::setContentItem(QQuickItem *content)
{
    m_content = content;
    content->setParentItem(this);
    scrollTo(QPointF(0, 0));
}

void ChartScrollView::scrollTo(QPointF contentPosition)
{
    if (!m_content)
        return;
    // With a view 300 wide and content 500 wide, lowestX is -200 and x stays in [-200, 0].
    // Narrower content gives lowestX 0, so it cannot move.
    const qreal lowestX = std::min(0.0, width() - m_content->width());
    const qreal lowestY = std::min(0.0, height() - m_content->height());
    m_content->setPosition(QPointF(std::clamp(contentPosition.x(), lowestX, 0.0),
                                   std::clamp(contentPosition.y(), lowestY, 0.0)));
}

void ChartScrollView::mousePressEvent(QMouseEvent *event)
{
    m_pressPosition = event->position();
    m_pressContentPosition = m_content ? m_content->position() : QPointF();
    event->accept();
}

void ChartScrollView::mouseMoveEvent(QMouseEvent *event)
{
    // Once moved sideways the drag is ours, not the surrounding list's.
    setKeepMouseGrab(true);
    // Content moves by the pointer's travel since the press, so dragging right by 40 moves the
    // content right by 40.
    scrollTo(m_pressContentPosition + event->position() - m_pressPosition);
}

void ChartScrollView::mouseReleaseEvent(QMouseEvent *)
{
    setKeepMouseGrab(false);
}

void ChartScrollView::wheelEvent(QWheelEvent *event)
{
    if (!m_content) {
        // Ignoring the event lets it pass on to the items behind.
        event->ignore();
        return;
    }
    // Without a pixel delta the angle delta (eighths of a degree) is quartered, so a standard
    // notch of 120 scrolls 30.
    const QPoint delta = event->pixelDelta().isNull() ? event->angleDelta() / 4 : event->pixelDelta();
    scrollTo(m_content->position() + QPointF(delta));
}

void ChartScrollView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_content)
        scrollTo(m_content->position());
}
