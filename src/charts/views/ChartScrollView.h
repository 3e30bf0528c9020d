#pragma once

#include <QPointer>
#include <QQuickItem>

// Shows a part of a larger content item and moves it by dragging or the wheel.
class ChartScrollView : public QQuickItem
{
    Q_OBJECT

public:
    explicit ChartScrollView(QQuickItem *parent = nullptr);

    QQuickItem *contentItem() const { return m_content; }
    void setContentItem(QQuickItem *content);
    // Keeps the content's top-left corner within reach of the view.
    void scrollTo(QPointF contentPosition);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QPointer<QQuickItem> m_content;
    QPointF m_pressPosition;
    QPointF m_pressContentPosition;
};
