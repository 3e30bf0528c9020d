/*
 * Draws a display list through a QPainter, scaling its em/1000 coordinates by fontSize/1000. Rules
 * are filled first, then glyphs in runs of neighbours that share font, scale and colour. A
 * per-thread cache supplies the QRawFont for each font and pixel size. Raster and OpenGL engines
 * get glyph runs, and every other case gets filled outline paths.
 */
#include "mathtype/MathPainter.h"

#include "mathtype/TextFonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

#include <cmath>

namespace {

// A QRawFont belongs to the thread that made it, so each thread keeps its own.
const QRawFont &rawFont(MathFontId id, qreal pixelSize)
{
    thread_local QHash<quint64, QRawFont> fonts;
    // The font id fills the top 16 bits and the pixel size, rounded to 1/64 pixel, fills the rest:
    // 12.5 px gives 800.
    const quint64 key = (quint64(id) << 48) | quint64(std::llround(pixelSize * 64));
    auto it = fonts.find(key);
    if (it == fonts.end()) {
        // The cache is bounded by dropping every entry at once when it holds more than 64.
        if (fonts.size() > 64)
            fonts.clear();
        it = fonts.insert(key, QRawFont(TextFonts::face(id).data(), pixelSize, QFont::PreferNoHinting));
    }
    return *it;
}

bool drawsOutlines(const QPainter &painter)
{
    // A painter without an engine is given outlines, like any engine type not listed below.
    const QPaintEngine *engine = painter.paintEngine();
    if (!engine)
        return true;
    switch (engine->type()) {
    case QPaintEngine::Raster:
    case QPaintEngine::OpenGL:
    case QPaintEngine::OpenGL2:
        return false;
    default:
        return true;
    }
}

} // namespace

void MathPainter::paint(QPainter &painter, const MathDisplayList &list, QPointF origin,
                        qreal fontSize, const QColor &color)
{
    const qreal unit = fontSize / 1000.0;
    const bool outlines = drawsOutlines(painter);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // Rules snap to device pixels and are never thinner than one.
    const qreal deviceScale = std::max<qreal>(1e-3, std::abs(painter.deviceTransform().m22()));
    // m22 is the vertical device scale, floored so the divisions stay finite. The top snaps to a
    // whole device pixel and the height rounds to at least one: at scale 2 a top of 10.3 becomes
    // 10.5, and at scale 1 a 0.2 px rule becomes 1 px tall.
    for (const auto &rule : list.rules) {
        const QRectF r(origin.x() + rule.rect.x() * unit, origin.y() + rule.rect.y() * unit,
                       rule.rect.width() * unit, rule.rect.height() * unit);
        const qreal top = std::round(r.top() * deviceScale) / deviceScale;
        const qreal height = std::max<qreal>(1.0, std::round(r.height() * deviceScale)) / deviceScale;
        painter.fillRect(QRectF(r.left(), top, r.width(), height),
                         rule.color.isValid() ? rule.color : color);
    }

    QList<quint32> indexes;
    QList<QPointF> positions;
    size_t i = 0;
    const auto &glyphs = list.glyphs;
    while (i < glyphs.size()) {
        // One run per stretch of glyphs sharing font, size and colour.
        const auto &first = glyphs[i];
        size_t end = i + 1;
        while (end < glyphs.size() && glyphs[end].font == first.font
               && glyphs[end].scale == first.scale && glyphs[end].color == first.color)
            ++end;
        const qreal pixelSize = fontSize * first.scale;
        const QRawFont &font = rawFont(first.font, pixelSize);
        const QColor runColor = first.color.isValid() ? first.color : color;
        indexes.clear();
        positions.clear();
        for (size_t k = i; k < end; ++k) {
            indexes.append(glyphs[k].glyph);
            positions.append(QPointF(origin.x() + glyphs[k].x * unit, origin.y() + glyphs[k].y * unit));
        }
        if (outlines) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(runColor);
            for (qsizetype k = 0; k < indexes.size(); ++k)
                painter.drawPath(font.pathForGlyph(indexes[k]).translated(positions[k]));
        } else {
            QGlyphRun run;
            run.setRawFont(font);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            painter.setPen(runColor);
            // The positions already include the origin, so the run is drawn at (0, 0).
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        i = end;
    }
    // Undoes the pen, brush and antialiasing set here.
    painter.restore();
}
