#pragma once

#include "mathtype/MathAtom.h"
#include "mathtype/MathDisplayList.h"

#include <QStringView>

#include <vector>

// Where a line may break after one of its top-level atoms.
enum class MathBreak : quint8 {
    None,
    Annotation, // before a side annotation: a space, then "|"
    Relation,   // after a relation sign such as "="
    Binary      // after a binary operator such as "+" or "\cdot", or after ":"
};

// A formula laid out on its unbroken lines, with what a line breaker needs to
// know of each line's top-level atoms. Lengths in em/1000, as in the list.
struct MathBreakableLayout
{
    struct Atom
    {
        double left = 0, right = 0, height = 0, depth = 0;
        quint32 glyphBegin = 0, glyphEnd = 0, ruleBegin = 0, ruleEnd = 0;
        MathBreak breakAfter = MathBreak::None;
    };
    struct Line
    {
        std::vector<Atom> atoms;
        double baseline = 0; // below the first line's baseline
        double width = 0, height = 0, depth = 0;
    };

    MathDisplayList list;
    std::vector<Line> lines;
    bool hasEnlargedFractions = false; // a fraction part was kept at text size
};

// Lays formulas out as TeX does, in display style, with the constants, script
// forms and stretchy glyphs of the math font.
class MathLayout
{
public:
    enum class Fractions : quint8 {
        TeX,     // parts of a fraction in text style are a script size smaller
        Readable // parts of fractions in display and text style stay at text size
    };

    static MathDisplayList layout(const MathFormula &formula);
    // Parses and lays out; a formula that yields nothing to draw because of an
    // error is shown as its source text.
    static MathDisplayList typeset(QStringView latex);
    // The formula typeset() lays out.
    static MathFormula parseForDisplay(QStringView latex);

    static MathBreakableLayout layoutForBreaking(const MathFormula &formula, Fractions fractions);
    // The union of every glyph's ink and every rule.
    static QRectF inkRect(const MathDisplayList &list);
};
