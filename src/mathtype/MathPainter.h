#pragma once

#include "mathtype/MathDisplayList.h"

#include <QColor>
#include <QPointF>

class QPainter;

// Draws a display list: glyph runs on raster surfaces, outlines on vector
// ones (SVG, PDF) so the output needs no installed fonts.
class MathPainter
{
public:
    // origin is the left end of the first baseline; fontSize in pixels.
    static void paint(QPainter &painter, const MathDisplayList &list, QPointF origin,
                      qreal fontSize, const QColor &color);
};
