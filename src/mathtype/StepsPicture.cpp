/*
 * Lays out a list of steps once, when the picture is built, and replays that layout on any
 * painter. The constructor walks the steps with a running y. For each step, layOutTitle wraps the
 * title and fitFormula typesets the formula; the constructor stores where both go and widens the
 * picture to the widest line. paint only draws the stored lines and display lists. The margin, 0.8
 * of the font size, is computed in both places and must match.
 */
#include "mathtype/StepsPicture.h"

#include "mathtype/FormulaFit.h"
#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"
#include "mathtype/StepStyle.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

StepsPicture::StepsPicture(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                           qreal columnWidth)
    : m_fontSize(fontSize), m_titleFont(titleFont(false, fontSize * 0.8)),
      m_boldTitleFont(titleFont(true, fontSize * 0.8))
{
    static const QString boldMarker = QStringLiteral("#bold");
    const qreal margin = fontSize * 0.8;
    // The width stays at least 1, because 0 means no wrapping. At fontSize 20, a columnWidth of
    // 300 gives a margin of 16 and a textWidth of 268.
    const qreal textWidth = columnWidth > 0 ? std::max<qreal>(1, columnWidth - 2 * margin) : 0;
    qreal y = margin;
    qreal width = 0;
    for (const auto &step : steps) {
        Entry entry;
        entry.title = step.value(QStringLiteral("title"));
        // "Step 2 #bold" becomes the bold title "Step 2"; trimming after the chop also removes the
        // space before the marker.
        if (entry.title.endsWith(boldMarker)) {
            entry.title.chop(boldMarker.size());
            entry.bold = true;
        }
        entry.title = entry.title.trimmed();
        // A messageString takes precedence over latexStr and is typeset as text inside \text{}.
        const auto message = step.constFind(QStringLiteral("messageString"));
        fitFormula(entry,
                   message != step.constEnd() ? QStringLiteral("\\text{%1}").arg(*message)
                                              : step.value(QStringLiteral("latexStr")),
                   textWidth);
        // There is no gap above the first entry. Later entries get 0.4 em before a step without a
        // title and 0.9 em before a titled one.
        if (!m_entries.isEmpty())
            y += fontSize * (entry.title.isEmpty() ? 0.4 : 0.9);
        if (!entry.title.isEmpty()) {
            const QFontMetricsF metrics(entry.bold ? m_boldTitleFont : m_titleFont);
            y += layOutTitle(entry, y, textWidth) + fontSize * 0.35;
            for (const TitleLine &line : std::as_const(entry.titleLines))
                width = std::max(width, metrics.horizontalAdvance(line.text));
        }
        if (!entry.formula.isEmpty()) {
            // Display-list coordinates are in thousandths of an em, so at 20 px a bound of 500
            // becomes 10 px.
            const qreal unit = entry.formulaFontSize / 1000.0;
            const QRectF bounds = entry.formula.bounds();
            // When a formula's ink starts left of its origin (a negative left bound), the formula
            // is moved right by that much so it stays inside the margin. Its top bound is placed
            // at the current y.
            entry.formulaOrigin = QPointF(margin - std::min(0.0, bounds.left() * unit),
                                          y - bounds.top() * unit);
            width = std::max(width, bounds.right() * unit - std::min(0.0, bounds.left() * unit));
            y += bounds.height() * unit;
        }
        m_entries.append(std::move(entry));
    }
    // A given column fixes the width. Without one, the width is the widest title line or formula
    // plus both margins, rounded up.
    m_size = QSizeF(columnWidth > 0 ? std::floor(columnWidth) : std::ceil(width + 2 * margin),
                    std::ceil(y + margin));
}

qreal StepsPicture::layOutTitle(Entry &entry, qreal top, qreal width) const
{
    const QFont &font = entry.bold ? m_boldTitleFont : m_titleFont;
    if (width <= 0) {
        const QFontMetricsF metrics(font);
        entry.titleLines = {{entry.title, top + metrics.ascent()}};
        return metrics.height();
    }
    QTextLayout layout(entry.title, font);
    QTextOption option;
    // Breaking anywhere as a last resort keeps a single word longer than the column within it.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        // Lines are laid out from x 0, and paint adds the margin. Each line is trimmed, so a break
        // at a space leaves no blank at either end of the drawn path.
        entry.titleLines.append({entry.title.mid(line.textStart(), line.textLength()).trimmed(),
                                 top + height + line.ascent()});
        height += line.height();
    }
    layout.endLayout();
    return height;
}

void StepsPicture::fitFormula(Entry &entry, const QString &latex, qreal width) const
{
    if (width <= 0) {
        entry.formula = MathLayout::typeset(latex);
        entry.formulaFontSize = m_fontSize;
        return;
    }
    // The floor keeps the on-screen ratio of the two sizes: at fontSize 24 it is 24 × 15 / 20 =
    // 18.
    const qreal smallest =
        m_fontSize * StepStyle::minimumFormulaFontSize / StepStyle::formulaFontSize;
    FittedFormula fitted = FormulaFit::typeset(latex, width, m_fontSize, smallest);
    if (!fitted.fits) // a picture cannot scroll
        fitted = FormulaFit::typeset(latex, width, m_fontSize, 0);
    entry.formula = std::move(fitted.list);
    entry.formulaFontSize = fitted.fontSize;
}

QFont StepsPicture::titleFont(bool bold, qreal pixelSize)
{
    auto load = [](const QString &file) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    };
    // These statics register each font file once per process. If registration yields no family,
    // the default QFont is used, still with the requested weight and size.
    static const QString regular = load(QStringLiteral(":/ovra/mathtype/Lato-Regular.ttf"));
    static const QString heavy = load(QStringLiteral(":/ovra/mathtype/Lato-Heavy.ttf"));
    const QString &family = bold ? heavy : regular;
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setWeight(bold ? QFont::ExtraBold : QFont::Normal);
    // The size is rounded to whole pixels and kept at 1 or more, so a tiny fontSize still gives a
    // usable font.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

void StepsPicture::paint(QPainter &painter, const QColor &color, const QColor &background) const
{
    // Saving and restoring keeps antialiasing and other state set here out of the caller's
    // painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (background.alpha() > 0)
        painter.fillRect(QRectF(QPointF(0, 0), m_size), background);
    const qreal margin = m_fontSize * 0.8;
    for (const Entry &entry : m_entries) {
        for (const TitleLine &line : entry.titleLines) {
            // Outlines, so an SVG needs no installed fonts.
            QPainterPath path;
            path.addText(QPointF(margin, line.baseline), entry.bold ? m_boldTitleFont : m_titleFont,
                         line.text);
            painter.fillPath(path, color);
        }
        if (!entry.formula.isEmpty())
            MathPainter::paint(painter, entry.formula, entry.formulaOrigin, entry.formulaFontSize,
                               color);
    }
    painter.restore();
}
