#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>

#include <functional>

class QQuickItem;

// Pictures of views. Grabbing is asynchronous: the item must be in a window
// that renders, and the callback runs on the main thread once the picture exists
// (with a null image when there is nothing to grab).
class ViewCapture
{
public:
    using Done = std::function<void(const QImage &)>;

    ViewCapture() = delete;

    static void screenshot(QQuickItem *item, Done done);
    // The rectangle's size, from the item's top-left corner (its origin is not used).
    static void screenshotForCroppingRect(QQuickItem *item, const QRectF &rect, Done done);

    // The whole content of a ListView, scrolled through row by row: header and
    // every row, one below the other; then the footer's rows that have a
    // "fullScreenshotDelay" property (ms), each after that wait. The rest of
    // the footer stays out. The scroll position is restored.
    static void fullScreenshot(QQuickItem *listView, Done done);

    // The images one below the other, left-aligned, on a transparent canvas as
    // wide as the widest; an empty list gives a null image.
    static QImage stitchVertically(const QList<QImage> &images);
};
