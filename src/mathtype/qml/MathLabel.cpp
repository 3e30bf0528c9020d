/*
 * A Qt Quick item that parses its LaTeX into m_formula when the text changes. relayout turns
 * m_formula into the display list m_list, and updateGeometry sizes the item from that list; paint
 * only draws m_list at formulaOrigin. Setters that can change line breaks or shrinking call
 * relayout, while the others only resize or repaint.
 */
#include "MathLabel.h"

#include "mathtype/FormulaFit.h"
#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

MathLabel::MathLabel(QQuickItem *parent)
    : QQuickPaintedItem(parent), m_textColor(QGuiApplication::palette().color(QPalette::Text))
{
    setAntialiasing(true);
}

void MathLabel::setLatex(const QString &latex)
{
    if (latex == m_latex)
        return;
    m_latex = latex;
    m_formula = MathLayout::parseForDisplay(latex);
    relayout();
    emit latexChanged();
}

void MathLabel::setTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
    emit textColorChanged();
}

void MathLabel::setFontSize(qreal size)
{
    // !(size > 0) rejects NaN as well as zero and negative sizes.
    if (qFuzzyCompare(size, m_fontSize) || !(size > 0))
        return;
    m_fontSize = size;
    // The layout is in em units: unless it depends on the room, only the size changes.
    if (m_maximumWidth > 0)
        relayout();
    else
        setTypesetFontSize(size);
    emit fontSizeChanged();
}

void MathLabel::setMaximumWidth(qreal width)
{
    // One is added to both sides because qFuzzyCompare cannot compare against 0. !(width >= 0)
    // rejects negative widths and NaN.
    if (qFuzzyCompare(width + 1, m_maximumWidth + 1) || !(width >= 0))
        return;
    m_maximumWidth = width;
    relayout();
    emit maximumWidthChanged();
}

void MathLabel::setMinimumFontSize(qreal size)
{
    if (qFuzzyCompare(size + 1, m_minimumFontSize + 1) || !(size >= 0))
        return;
    m_minimumFontSize = size;
    relayout();
    emit minimumFontSizeChanged();
}

void MathLabel::setTopInset(qreal inset) { setInset(m_top, inset); }
void MathLabel::setLeftInset(qreal inset) { setInset(m_left, inset); }
void MathLabel::setBottomInset(qreal inset) { setInset(m_bottom, inset); }
void MathLabel::setRightInset(qreal inset) { setInset(m_right, inset); }

void MathLabel::setInset(qreal &inset, qreal value)
{
    if (qFuzzyCompare(inset + 1, value + 1))
        return;
    inset = value;
    // Without a maximum width the layout does not depend on the insets, so only the implicit size
    // changes.
    if (m_maximumWidth > 0)
        relayout();
    else
        updateGeometry();
    emit insetsChanged();
}

void MathLabel::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    relayout();
}

// Once per change after the item is made, not once per property it is made with.
void MathLabel::relayout()
{
    if (!isComponentComplete())
        return;
    if (m_maximumWidth <= 0) {
        m_list = MathLayout::layout(m_formula);
        setTypesetFontSize(m_fontSize);
        return;
    }
    // Whole pixels: the implicit width is rounded up.
    const qreal width = std::floor(m_maximumWidth) - m_left - m_right;
    // With no minimum, the smallest size is fontSize itself, so the formula can be broken into
    // lines but not shrunk.
    const qreal smallest = m_minimumFontSize > 0 ? m_minimumFontSize : m_fontSize;
    FittedFormula fitted = FormulaFit::fit(m_formula, width, m_fontSize, smallest);
    m_list = std::move(fitted.list);
    setTypesetFontSize(fitted.fontSize);
}

void MathLabel::setTypesetFontSize(qreal size)
{
    // The geometry is refreshed even when the size is unchanged, because the list may have
    // changed; only the signal depends on the size.
    const bool changed = !qFuzzyCompare(size, m_typesetFontSize);
    m_typesetFontSize = size;
    updateGeometry();
    if (changed)
        emit typesetFontSizeChanged();
}

// The formula's layout is in em units, so only the sizes follow the font size.
void MathLabel::updateGeometry()
{
    const qreal unit = m_typesetFontSize / 1000.0;
    const QRectF bounds = m_list.isEmpty() ? QRectF() : m_list.bounds();
    setImplicitSize(std::ceil(bounds.width() * unit + m_left + m_right),
                    std::ceil(bounds.height() * unit + m_top + m_bottom));
    setBaselineOffset(formulaOrigin().y());
    update();
}

QPointF MathLabel::formulaOrigin() const
{
    const qreal unit = m_typesetFontSize / 1000.0;
    const QRectF bounds = m_list.isEmpty() ? QRectF() : m_list.bounds();
    // Extra height beyond the implicit height is split evenly: an item 50 high with an implicit
    // height of 40 puts the formula 5 lower. Subtracting the left bound brings ink that starts
    // left of the origin to the left inset.
    const qreal slack = std::max<qreal>(0, height() - implicitHeight());
    return QPointF(m_left - bounds.left() * unit, m_top + slack / 2 - bounds.top() * unit);
}

void MathLabel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The baseline depends on the height through the centring in formulaOrigin, so it is
    // recomputed even when only the height changes.
    if (newGeometry.height() != oldGeometry.height())
        setBaselineOffset(formulaOrigin().y());
}

void MathLabel::paint(QPainter *painter)
{
    if (!m_list.isEmpty())
        MathPainter::paint(*painter, m_list, formulaOrigin(), m_typesetFontSize, m_textColor);
}
