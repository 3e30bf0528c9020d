#include "mathtype/StepsPicture.h"

#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

StepsPicture::StepsPicture(const QList<QMap<QString, QString>> &steps, qreal fontSize)
    : m_fontSize(fontSize), m_titleFont(titleFont(false, fontSize * 0.8)),
      m_boldTitleFont(titleFont(true, fontSize * 0.8))
{
    static const QString boldMarker = QStringLiteral("#bold");
    const qreal unit = fontSize / 1000.0;
    const qreal margin = fontSize * 0.8;
    qreal y = margin;
    qreal width = 0;
    for (const auto &step : steps) {
        Entry entry;
        entry.title = step.value(QStringLiteral("title"));
        if (entry.title.endsWith(boldMarker)) {
            entry.title.chop(boldMarker.size());
            entry.bold = true;
        }
        entry.title = entry.title.trimmed();
        const auto message = step.constFind(QStringLiteral("messageString"));
        entry.formula = MathLayout::typeset(
            message != step.constEnd() ? QStringLiteral("\\text{%1}").arg(*message)
                                       : step.value(QStringLiteral("latexStr")));
        if (!m_entries.isEmpty())
            y += fontSize * (entry.title.isEmpty() ? 0.4 : 0.9);
        if (!entry.title.isEmpty()) {
            const QFontMetricsF metrics(entry.bold ? m_boldTitleFont : m_titleFont);
            entry.titleBaseline = y + metrics.ascent();
            width = std::max(width, metrics.horizontalAdvance(entry.title));
            y += metrics.height() + fontSize * 0.35;
        }
        if (!entry.formula.isEmpty()) {
            const QRectF bounds = entry.formula.bounds();
            entry.formulaOrigin = QPointF(margin - std::min(0.0, bounds.left() * unit),
                                          y - bounds.top() * unit);
            width = std::max(width, bounds.right() * unit - std::min(0.0, bounds.left() * unit));
            y += bounds.height() * unit;
        }
        m_entries.append(std::move(entry));
    }
    m_size = QSizeF(std::ceil(width + 2 * margin), std::ceil(y + margin));
}

QFont StepsPicture::titleFont(bool bold, qreal pixelSize)
{
    auto load = [](const QString &file) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    };
    static const QString regular = load(QStringLiteral(":/ovra/mathtype/Lato-Regular.ttf"));
    static const QString heavy = load(QStringLiteral(":/ovra/mathtype/Lato-Heavy.ttf"));
    const QString &family = bold ? heavy : regular;
    QFont font = family.isEmpty() ? QFont() : QFont(family);
    font.setWeight(bold ? QFont::ExtraBold : QFont::Normal);
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    return font;
}

void StepsPicture::paint(QPainter &painter, const QColor &color, const QColor &background) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (background.alpha() > 0)
        painter.fillRect(QRectF(QPointF(0, 0), m_size), background);
    const qreal margin = m_fontSize * 0.8;
    for (const Entry &entry : m_entries) {
        if (!entry.title.isEmpty()) {
            // Outlines, so an SVG needs no installed fonts.
            QPainterPath path;
            path.addText(QPointF(margin, entry.titleBaseline),
                         entry.bold ? m_boldTitleFont : m_titleFont, entry.title);
            painter.fillPath(path, color);
        }
        if (!entry.formula.isEmpty())
            MathPainter::paint(painter, entry.formula, entry.formulaOrigin, m_fontSize, color);
    }
    painter.restore();
}
