#pragma once

#include "mathtype/MathDisplayList.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QSizeF>
#include <QString>

class QPainter;

// Lays out a list of titled steps once and paints it on any surface, as the
// solution screen shows them: a title ending in "#bold" is heavy (without the
// marker), others regular; "messageString" is shown as text instead of "latexStr".
// In a column of a given width, titles wrap and formulas are fitted to it as
// the step rows fit them (see FormulaFit); a formula that would still be too
// wide at the smallest size shrinks further, as a picture cannot scroll.
class StepsPicture
{
public:
    // columnWidth 0: as wide as the widest step, nothing broken.
    StepsPicture(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                 qreal columnWidth = 0);

    QSizeF size() const { return m_size; }
    void paint(QPainter &painter, const QColor &color, const QColor &background) const;

private:
    struct TitleLine
    {
        QString text;
        qreal baseline = 0;
    };
    struct Entry
    {
        QString title;
        bool bold = false;
        QList<TitleLine> titleLines; // none for an empty title
        MathDisplayList formula;
        qreal formulaFontSize = 0;
        QPointF formulaOrigin;
    };

    static QFont titleFont(bool bold, qreal pixelSize);
    // The title's lines from top (wrapped at width when it is above 0); answers their height.
    qreal layOutTitle(Entry &entry, qreal top, qreal width) const;
    void fitFormula(Entry &entry, const QString &latex, qreal width) const;

    qreal m_fontSize;
    QFont m_titleFont;
    QFont m_boldTitleFont;
    QList<Entry> m_entries;
    QSizeF m_size;
};
