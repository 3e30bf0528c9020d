#include "MathLabel.h"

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
    m_list = MathLayout::typeset(latex);
    updateGeometry();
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
    if (qFuzzyCompare(size, m_fontSize) || !(size > 0))
        return;
    m_fontSize = size;
    updateGeometry();
    emit fontSizeChanged();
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
    updateGeometry();
    emit insetsChanged();
}

// The formula's layout is in em units, so only the sizes follow the font size.
void MathLabel::updateGeometry()
{
    const qreal unit = m_fontSize / 1000.0;
    const QRectF bounds = m_list.isEmpty() ? QRectF() : m_list.bounds();
    setImplicitSize(std::ceil(bounds.width() * unit + m_left + m_right),
                    std::ceil(bounds.height() * unit + m_top + m_bottom));
    setBaselineOffset(formulaOrigin().y());
    update();
}

QPointF MathLabel::formulaOrigin() const
{
    const qreal unit = m_fontSize / 1000.0;
    const QRectF bounds = m_list.isEmpty() ? QRectF() : m_list.bounds();
    const qreal slack = std::max<qreal>(0, height() - implicitHeight());
    return QPointF(m_left - bounds.left() * unit, m_top + slack / 2 - bounds.top() * unit);
}

void MathLabel::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.height() != oldGeometry.height())
        setBaselineOffset(formulaOrigin().y());
}

void MathLabel::paint(QPainter *painter)
{
    if (!m_list.isEmpty())
        MathPainter::paint(*painter, m_list, formulaOrigin(), m_fontSize, m_textColor);
}
