/*
 * Turns a formula or a list of solution steps into a QImage or an SVG document. The formula path
 * typesets the LaTeX, sizes an image to the list's bounds plus a margin, and paints it with
 * MathPainter. The steps paths leave layout and drawing to StepsPicture, which paints onto a blank
 * image or into a QSvgGenerator.
 */
#include "mathtype/MathRender.h"

#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"
#include "mathtype/StepsPicture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace {

QImage blankImage(QSizeF size, qreal devicePixelRatio)
{
    // The pixel size is the logical size times the ratio, rounded up and at least 1: 10.2 at ratio
    // 2 gives 21. Setting the ratio lets painters work in logical pixels.
    QImage image(qMax(1, int(std::ceil(size.width() * devicePixelRatio))),
                 qMax(1, int(std::ceil(size.height() * devicePixelRatio))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage renderFormulaImage(const QString &latex, qreal fontSize, const QColor &color,
                          qreal devicePixelRatio)
{
    const MathDisplayList list = MathLayout::typeset(latex);
    if (list.isEmpty())
        return {};
    const qreal unit = fontSize / 1000.0;
    // The margin is a tenth of the font size, rounded up, so 3 px at 24 px. The origin shifts the
    // list so that the top-left of its bounds lands on the margin.
    const qreal margin = std::ceil(fontSize * 0.1);
    const QRectF bounds = list.bounds();
    QImage image = blankImage(QSizeF(bounds.width() * unit + 2 * margin,
                                     bounds.height() * unit + 2 * margin),
                              devicePixelRatio);
    QPainter painter(&image);
    MathPainter::paint(painter, list,
                       QPointF(margin - bounds.left() * unit, margin - bounds.top() * unit),
                       fontSize, color);
    return image;
}

QImage renderStepsImage(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                        const QColor &color, const QColor &background, qreal devicePixelRatio,
                        qreal columnWidth)
{
    const StepsPicture picture(steps, fontSize, columnWidth);
    QImage image = blankImage(picture.size(), devicePixelRatio);
    QPainter painter(&image);
    picture.paint(painter, color, background);
    return image;
}

QByteArray renderStepsSvg(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                          const QColor &color, const QColor &background, qreal columnWidth)
{
    const StepsPicture picture(steps, fontSize, columnWidth);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setViewBox(QRectF(QPointF(0, 0), picture.size()));
    QPainter painter(&generator);
    picture.paint(painter, color, background);
    // The painter must end before the buffer is edited, because ending it makes the generator
    // finish its output.
    painter.end();
    // QSvgGenerator writes only the view box; give the picture its size in pixels.
    const QSize size = picture.size().toSize();
    svg.replace("<svg viewBox=", QStringLiteral("<svg width=\"%1\" height=\"%2\" viewBox=")
                                     .arg(size.width()).arg(size.height()).toUtf8());
    return svg;
}
