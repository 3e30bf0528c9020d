#pragma once

#include "mathtype/MathLayout.h"

// Breaks the lines of a laid-out formula where a mathematician would: before
// a side annotation and after relation signs, and only when those are not
// enough after binary operators as well. Continuation lines are indented.
class MathLineBreaker
{
public:
    static constexpr double indent = 1000; // em/1000

    // The narrowest the formula can become by breaking every line wherever it may.
    static double narrowestWidth(const MathBreakableLayout &layout);
    // Breaks each line wider than width (em/1000) into as few lines as fit;
    // a piece with no break point left stays wider. Restacks the lines of the list.
    static void breakLines(MathBreakableLayout &layout, double width);
};
