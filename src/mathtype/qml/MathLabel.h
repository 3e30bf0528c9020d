#pragma once

#include "mathtype/MathAtom.h"
#include "mathtype/MathDisplayList.h"

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Shows one LaTeX formula. Its implicit size is the typeset size plus the
// insets; in a taller item the formula is centred vertically. With a maximum
// width, a wider formula is broken into lines and, where that is not enough,
// shrunk down to the minimum font size (see FormulaFit). The layout is made
// when the formula or its room changes, painting only draws it.
class MathLabel : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString latex READ latex WRITE setLatex NOTIFY latexChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal leftInset READ leftInset WRITE setLeftInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal rightInset READ rightInset WRITE setRightInset NOTIFY insetsChanged)
    // The widest the label may be, insets included; 0: as wide as the formula.
    Q_PROPERTY(qreal maximumWidth READ maximumWidth WRITE setMaximumWidth NOTIFY maximumWidthChanged)
    // The smallest a formula may shrink to; 0: it never shrinks.
    Q_PROPERTY(qreal minimumFontSize READ minimumFontSize WRITE setMinimumFontSize NOTIFY minimumFontSizeChanged)
    // The size the formula is drawn at: fontSize, or less where it had to shrink.
    Q_PROPERTY(qreal typesetFontSize READ typesetFontSize NOTIFY typesetFontSizeChanged)

public:
    explicit MathLabel(QQuickItem *parent = nullptr);

    QString latex() const { return m_latex; }
    void setLatex(const QString &latex);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color);
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal size);
    qreal topInset() const { return m_top; }
    void setTopInset(qreal inset);
    qreal leftInset() const { return m_left; }
    void setLeftInset(qreal inset);
    qreal bottomInset() const { return m_bottom; }
    void setBottomInset(qreal inset);
    qreal rightInset() const { return m_right; }
    void setRightInset(qreal inset);
    qreal maximumWidth() const { return m_maximumWidth; }
    void setMaximumWidth(qreal width);
    qreal minimumFontSize() const { return m_minimumFontSize; }
    void setMinimumFontSize(qreal size);
    qreal typesetFontSize() const { return m_typesetFontSize; }

    void paint(QPainter *painter) override;

signals:
    void latexChanged();
    void textColorChanged();
    void fontSizeChanged();
    void insetsChanged();
    void maximumWidthChanged();
    void minimumFontSizeChanged();
    void typesetFontSizeChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setInset(qreal &inset, qreal value);
    void relayout();
    void setTypesetFontSize(qreal size);
    void updateGeometry();
    QPointF formulaOrigin() const;

    QString m_latex;
    MathFormula m_formula;
    QColor m_textColor; // the palette's text colour until set
    qreal m_fontSize = 20;
    qreal m_minimumFontSize = 0;
    qreal m_typesetFontSize = 20;
    qreal m_maximumWidth = 0;
    qreal m_top = 0, m_left = 0, m_bottom = 0, m_right = 0;
    MathDisplayList m_list;
};
