#include "platform/ViewCapture.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

// Walks a ListView one row at a time; each grab waits for the next frame.
class ListCapture
{
public:
    ListCapture(QQuickItem *listView, ViewCapture::Done done)
        : m_list(listView), m_done(std::move(done)), m_contentY(listView->property("contentY").toReal())
    {
    }

    static void start(const std::shared_ptr<ListCapture> &capture)
    {
        capture->m_count = capture->m_list->property("count").toInt();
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
            finish();
            return;
        }
        QMetaObject::invokeMethod(m_list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        QMetaObject::invokeMethod(m_list, "forceLayout");
        QQuickItem *item = nullptr;
        QMetaObject::invokeMethod(m_list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row));
        grabItem(item, [self, row] { self->nextRow(self, row + 1); });
    }

    void grabItem(QQuickItem *item, std::function<void()> next)
    {
        if (!item || item->width() <= 0 || item->height() <= 0) {
            next();
            return;
        }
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
    auto result = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(item->grabToImage());
    if (!*result) {
        done({});
        return;
    }
    const qreal itemWidth = item->width();
    QObject::connect(result->data(), &QQuickItemGrabResult::ready, result->data(),
                     [result, rect, itemWidth, done = std::move(done)] {
                         const QImage image = (*result)->image();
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
