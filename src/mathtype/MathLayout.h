#pragma once

#include "mathtype/MathAtom.h"
#include "mathtype/MathDisplayList.h"

#include <QStringView>

// Lays formulas out as TeX does, in display style, with the constants, script
// forms and stretchy glyphs of the math font.
class MathLayout
{
public:
    static MathDisplayList layout(const MathFormula &formula);
    // Parses and lays out; a formula that yields nothing to draw because of an
    // error is shown as its source text.
    static MathDisplayList typeset(QStringView latex);
};
