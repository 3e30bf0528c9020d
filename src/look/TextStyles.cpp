#include "TextStyles.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace {

QFont style(const QString &family, QFont::Weight weight, int pixelSize)
{
    QFont font(family);
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}

QFont lato(QFont::Weight weight, int pixelSize)
{
    return style(QStringLiteral("Lato"), weight, pixelSize);
}

// Shapes the text, which loads the glyphs' metrics into the font's cache.
void layOut(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace

QFont TextStyles::barTitle()
{
    return lato(QFont::ExtraBold, 20);
}

QFont TextStyles::emphasis()
{
    QFont font = lato(QFont::Medium, 16);
    // Material's buttons and tabs would capitalise their titles.
    font.setCapitalization(QFont::MixedCase);
    return font;
}

QFont TextStyles::key()
{
    return lato(QFont::Medium, 26);
}

QFont TextStyles::icon()
{
    return style(QStringLiteral("Material Icons"), QFont::Medium, 24);
}

QFont TextStyles::fieldText()
{
    return lato(QFont::Normal, 22);
}

QFont TextStyles::fieldLabel()
{
    return lato(QFont::Normal, 18);
}

QFont TextStyles::floatingLabel()
{
    return lato(QFont::Normal, 12);
}

void TextStyles::preload(void (*afterEachFont)())
{
    const QString latin = QStringLiteral("0123456789 abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    for (const QFont &font : {barTitle(), emphasis(), fieldText(), fieldLabel(), floatingLabel()}) {
        layOut(latin, font);
        afterEachFont();
    }
    // The keypad's π is Greek: a font load of its own.
    layOut(latin + QStringLiteral(" \u00b1\u03c0"), key());
    afterEachFont();
    QFontMetricsF(icon()).height();
}
