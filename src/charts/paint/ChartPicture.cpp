/*
 * Appends a chart row under a picture that was made without a window, either raster or SVG. Each
 * overload first asks showsSomething whether the group draws anything, and hands back the input
 * unchanged if not. It then builds a Row from the picture's width and the first record's
 * frameRatio, and makes a canvas taller by the row's height. The old picture is drawn at the top,
 * and the group is painted into the row's frame shifted down by the old height. The frame rule is
 * the same as ChartManager::chartFrame.
 */
#include "charts/paint/ChartPicture.h"

#include "charts/paint/ChartPainting.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <cmath>

namespace {

// Paints into a throwaway 1×1 image only to get paintGroup's answer; the drawing itself is
// discarded.
bool showsSomething(const ChartGroup &group)
{
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&probe);
    return ChartPainting::paintGroup(painter, QRectF(0, 0, 1, 1), group, ChartLook());
}

// The row as wide as the picture, W: the chart at 0.05 W, 0.9 W wide, W / frameRatio high in all.
struct Row
{
    qreal width;
    qreal height;
    QRectF frame;

    Row(const ChartGroup &group, qreal pictureWidth)
    {
        // A non-positive ratio falls back to 1, so the division never uses zero or a negative
        // value. With frameRatio 2 and width 400 the row is 200 high and the frame is (20, 10,
        // 360, 180).
        const qreal ratio = group.first()->frameRatio > 0 ? group.first()->frameRatio : 1.0;
        width = pictureWidth;
        height = std::ceil(width / ratio);
        frame = QRectF(0.05 * width, 0.05 * width / ratio, 0.9 * width, 0.9 * width / ratio);
    }

    void paint(QPainter &painter, qreal top, const ChartGroup &group, ChartLook look) const
    {
        // Text is sized from the frame's height, so it scales with the row just as ChartView sizes
        // it from the item's height.
        look.fontSize = ChartPainting::fontSizeForHeight(frame.height());
        ChartPainting::paintGroup(painter, frame.translated(0, top), group, look);
    }
};

} // namespace

QImage ChartPicture::appendChart(const QImage &picture, const ChartGroup &group, const ChartLook &look)
{
    if (group.isEmpty() || !showsSomething(group))
        return picture;
    // The new image is sized in device pixels. A 400×300 logical picture at ratio 2 with a
    // 200-high row gives 800×1000 pixels.
    const qreal ratio = picture.devicePixelRatio();
    const QSizeF size = picture.deviceIndependentSize();
    const Row row(group, size.width());
    QImage image(qCeil(std::max(size.width(), row.width) * ratio), qCeil((size.height() + row.height) * ratio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels start uninitialized, so it is filled with paper before anything is
    // drawn; this also shows through transparent parts of the old picture.
    image.fill(look.paper);
    QPainter painter(&image);
    painter.drawImage(QPointF(0, 0), picture);
    row.paint(painter, size.height(), group, look);
    return image;
}

QByteArray ChartPicture::appendChart(const QByteArray &svg, const ChartGroup &group, const ChartLook &look)
{
    if (group.isEmpty() || !showsSomething(group))
        return svg;
    // The renderer supplies the old document's view box size and redraws it through the painter,
    // so it stays vector.
    QSvgRenderer steps(svg);
    const QSizeF size = steps.viewBoxF().size();
    const Row row(group, size.width());
    const QSizeF total(std::max(size.width(), row.width), size.height() + row.height);

    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setViewBox(QRectF(QPointF(0, 0), total));
    QPainter painter(&generator);
    painter.fillRect(QRectF(QPointF(0, 0), total), look.paper);
    steps.render(&painter, QRectF(QPointF(0, 0), size));
    row.paint(painter, size.height(), group, look);
    // The painter must end before the text replacement below, because the generator completes the
    // document only then.
    painter.end();
    // QSvgGenerator writes only the view box; give the picture its size in pixels.
    out.replace("<svg viewBox=", QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=")
                                     .arg(qCeil(total.width())).arg(qCeil(total.height())).toUtf8());
    return out;
}
