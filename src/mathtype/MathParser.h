#pragma once

#include "mathtype/MathAtom.h"

#include <QStringView>

// Reads the LaTeX math subset into atoms. Never fails: what it cannot read is
// kept as plain text atoms and the first problem is noted in the result.
class MathParser
{
public:
    static MathFormula parse(QStringView latex);
};
