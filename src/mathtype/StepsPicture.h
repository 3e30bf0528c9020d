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
class StepsPicture
{
public:
    StepsPicture(const QList<QMap<QString, QString>> &steps, qreal fontSize);

    QSizeF size() const { return m_size; }
    void paint(QPainter &painter, const QColor &color, const QColor &background) const;

private:
    struct Entry
    {
        QString title;
        bool bold = false;
        qreal titleBaseline = 0;
        MathDisplayList formula;
        QPointF formulaOrigin;
    };

    static QFont titleFont(bool bold, qreal pixelSize);

    qreal m_fontSize;
    QFont m_titleFont;
    QFont m_boldTitleFont;
    QList<Entry> m_entries;
    QSizeF m_size;
};
