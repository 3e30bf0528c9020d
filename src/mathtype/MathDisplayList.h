#pragma once

#include <QColor>
#include <QRectF>

#include <vector>

// The faces a display list draws with: the math font, Latin Modern Roman for
// text, and the faces text in other scripts falls back to (see TextFonts).
enum class MathFontId : quint8 { Math, Roman, CmuSerif, NotoCjk, NotoDevanagari };

// A typeset formula as positioned glyphs and rules. Lengths are in
// thousandths of the font size (em/1000), y grows downwards from the first
// baseline; an invalid colour means the label's text colour.
struct MathDisplayList
{
    struct Glyph
    {
        quint32 glyph = 0;
        float x = 0;
        float y = 0;
        float scale = 1; // the style's size relative to the font size
        MathFontId font = MathFontId::Math;
        QColor color;
    };
    struct Rule
    {
        QRectF rect;
        QColor color;
    };

    std::vector<Glyph> glyphs;
    std::vector<Rule> rules;
    qreal width = 0;
    qreal height = 0; // above the first baseline
    qreal depth = 0;  // below the first baseline
    QRectF inkRect;   // union of every glyph's ink and every rule

    bool isEmpty() const { return glyphs.empty() && rules.empty(); }
    // The logical box (0, -height, width, height + depth) united with the ink.
    QRectF bounds() const { return QRectF(0, -height, width, height + depth).united(inkRect); }
};
