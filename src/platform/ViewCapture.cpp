/*
 * Grabs pictures of Quick items through grabToImage() and crops each one to the requested size. It
 * also builds a full ListView picture with ListCapture, which scrolls row by row, grabs each
 * loaded item in turn and stitches the pictures together. Each step continues only from the
 * previous grab's callback, and the shared pointer passed along in every callback keeps the
 * capture alive until done runs.
 */
#include "platform/ViewCapture.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

const char delayProperty[] = "fullScreenshotDelay";

// Walks a ListView one row at a time; each grab waits for the next frame.
class ListCapture
{
public:
    // Remembers the scroll position so finish() can put it back.
    ListCapture(QQuickItem *listView, ViewCapture::Done done)
        : m_list(listView), m_done(std::move(done)), m_contentY(listView->property("contentY").toReal())
    {
    }

    static void start(const std::shared_ptr<ListCapture> &capture)
    {
        capture->m_count = capture->m_list->property("count").toInt();
        // The header comes first; a missing or empty header is skipped by grabItem().
        capture->grabItem(capture->m_list->property("headerItem").value<QQuickItem *>(), [capture] {
            capture->nextRow(capture, 0);
        });
    }

private:
    void nextRow(const std::shared_ptr<ListCapture> &self, int row)
    {
        if (!m_list) {
            m_done({});
            return;
        }
        if (row >= m_count) {
            m_footerRows = footerRows();
            nextFooterRow(self, 0);
            return;
        }
        // Mode 0 puts the row at the top of the view, and forceLayout() creates its delegate at
        // once so itemAtIndex() finds it rather than null.
        QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QMetaObject::invokeMethod(m_list, "forceLayout");
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(m_list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        grabItem(item, [self, row] { self->nextRow(self, row + 1); });
    }

    // Rows in the footer that belong to the picture: those that say how long
    // to wait before they are taken (a chart may still be animating).
    QList<QPointer<QQuickItem>> footerRows() const
    {
        QList<QPointer<QQuickItem>> rows;
        std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
            for (QQuickItem *child : item->childItems()) {
                // A marked item is taken whole and its children are not searched; unmarked items
                // are searched further down.
                if (child->property(delayProperty).isValid())
                    rows.append(child);
                else
                    collect(child);
            }
        };
        if (auto *footer = m_list->property("footerItem").value<QQuickItem *>())
            collect(footer);
        return rows;
    }

    void nextFooterRow(const std::shared_ptr<ListCapture> &self, int index)
    {
        if (!m_list) {
            m_done({});
            return;
        }
        if (index >= m_footerRows.size()) {
            finish();
            return;
        }
        QQuickItem *row = m_footerRows[index];
        if (!row) {
            nextFooterRow(self, index + 1);
            return;
        }
        // Scrolls so the row's top, in content coordinates, lands at the top of the view.
        m_list->setProperty("contentY", row->mapToItem(m_list->property("contentItem").value<QQuickItem *>(),
                                                        QPointF(0, 0)).y());
        QTimer::singleShot(row->property(delayProperty).toInt(), m_list, [self, index] {
            // Read again: the row may have gone during the wait, and grabItem() skips a null row.
            QQuickItem *row = self->m_footerRows.value(index);
            self->grabItem(row, [self, index] { self->nextFooterRow(self, index + 1); });
        });
    }

    void grabItem(QQuickItem *item, std::function<void()> next)
    {
        // Nothing to grab: move on at once, so a zero-size row adds no picture.
        if (!item || item->width() <= 0 || item->height() <= 0) {
            next();
            return;
        }
        // The raw this stays valid because next holds the shared pointer that owns the capture.
        ViewCapture::screenshot(item, [this, next](const QImage &image) {
            if (!image.isNull())
                m_images.append(image);
            next();
        });
    }

    void finish()
    {
        if (m_list)
            m_list->setProperty("contentY", m_contentY);
        m_done(ViewCapture::stitchVertically(m_images));
    }

    QPointer<QQuickItem> m_list;
    ViewCapture::Done m_done;
    qreal m_contentY = 0;
    int m_count = 0;
    QList<QPointer<QQuickItem>> m_footerRows;
    QList<QImage> m_images;
};

} // namespace

void ViewCapture::screenshot(QQuickItem *item, Done done)
{
    if (!item) {
        done({});
        return;
    }
    screenshotForCroppingRect(item, QRectF(0, 0, item->width(), item->height()), std::move(done));
}

void ViewCapture::screenshotForCroppingRect(QQuickItem *item, const QRectF &rect, Done done)
{
    if (!item || !item->window() || rect.width() <= 0 || rect.height() <= 0) {
        done({});
        return;
    }
    // The grab result sits behind a shared pointer so the ready handler can drop it afterwards; a
    // null result means the grab could not start.
    auto result = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(item->grabToImage());
    if (!*result) {
        done({});
        return;
    }
    const qreal itemWidth = item->width();
    QObject::connect(result->data(), &QQuickItemGrabResult::ready, result->data(),
                     [result, rect, itemWidth, done = std::move(done)] {
                         const QImage image = (*result)->image();
                         // The image can be larger than the item on high-density screens: an item
                         // 400 wide grabbed at 800 pixels gives scale 2, so a 400×300 rectangle
                         // crops to 800×600.
                         const qreal scale = image.width() / itemWidth;
                         done(image.copy(0, 0, qRound(rect.width() * scale), qRound(rect.height() * scale)));
                         // The result owns this connection: let it go once the signal has returned.
                         QTimer::singleShot(0, [result] { result->reset(); });
                     });
}

void ViewCapture::fullScreenshot(QQuickItem *listView, Done done)
{
    if (!listView) {
        done({});
        return;
    }
    ListCapture::start(std::make_shared<ListCapture>(listView, std::move(done)));
}

QImage ViewCapture::stitchVertically(const QList<QImage> &images)
{
    if (images.isEmpty())
        return {};
    int width = 0;
    int height = 0;
    for (const QImage &image : images) {
        width = std::max(width, image.width());
        height += image.height();
    }
    // Images 300×100 and 200×50 give a 300×150 canvas, with the narrower one leaving transparency
    // at its right.
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    int y = 0;
    for (const QImage &image : images) {
        painter.drawImage(0, y, image);
        y += image.height();
    }
    return canvas;
}
