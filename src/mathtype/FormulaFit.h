#pragma once

#include "mathtype/MathAtom.h"
#include "mathtype/MathDisplayList.h"

#include <QStringView>

// A formula set to fit a width.
struct FittedFormula
{
    MathDisplayList list;
    qreal fontSize = 0; // the size it is drawn at
    bool fits = true;   // false: wider than the width even at the smallest size
};

// Sets a formula to fit a width as a reader wants it: as it is when it fits;
// else broken into lines (see MathLineBreaker), with the parts of nested
// fractions at text size; a piece with no break point left first takes TeX's
// smaller fraction parts, then shrinks the whole formula, down to the
// smallest size. Widths and sizes in pixels.
class FormulaFit
{
public:
    static FittedFormula fit(const MathFormula &formula, qreal width, qreal fontSize,
                             qreal minimumFontSize);
    // Parses as MathLayout::typeset does, then fits.
    static FittedFormula typeset(QStringView latex, qreal width, qreal fontSize,
                                 qreal minimumFontSize);
};
