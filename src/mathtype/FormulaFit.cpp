/*
 * Picks a layout and a font size for a formula in a pixel width, working in em/1000 units:
 * widthAt(size) converts pixels, so 300 px at size 20 is 15000 units.
 */
#include "mathtype/FormulaFit.h"

#include "mathtype/MathLayout.h"
#include "mathtype/MathLineBreaker.h"

#include <algorithm>

FittedFormula FormulaFit::fit(const MathFormula &formula, qreal width, qreal fontSize,
                              qreal minimumFontSize)
{
    const qreal smallest = std::min(minimumFontSize, fontSize);
    const auto widthAt = [width](qreal size) { return width * 1000.0 / size; }; // em/1000
    MathBreakableLayout layout =
        MathLayout::layoutForBreaking(formula, MathLayout::Fractions::Readable);
    if (layout.list.bounds().width() <= widthAt(fontSize))
        return {std::move(layout.list), fontSize, true};
    // A zero, negative or NaN width leaves nothing to break into, so the unbroken layout is
    // returned as not fitting.
    if (!(width > 0))
        return {std::move(layout.list), fontSize, false};

    double narrowest = MathLineBreaker::narrowestWidth(layout);
    if (narrowest > widthAt(fontSize) && layout.hasEnlargedFractions) {
        MathBreakableLayout compact =
            MathLayout::layoutForBreaking(formula, MathLayout::Fractions::TeX);
        const double compactNarrowest = MathLineBreaker::narrowestWidth(compact);
        if (compactNarrowest < narrowest) {
            layout = std::move(compact);
            narrowest = compactNarrowest;
        }
    }
    qreal size = fontSize;
    // Shrink until the narrowest width the breaker can reach fits: 300 px over a narrowest of
    // 20000 units gives 15 px, never going below smallest.
    if (narrowest > widthAt(size))
        size = std::max(smallest, width * 1000.0 / narrowest);
    MathLineBreaker::breakLines(layout, widthAt(size));
    // Ink beyond the boxes (an italic letter at the end) may still stick out.
    const double inked = layout.list.bounds().width();
    if (inked > widthAt(size))
        size = std::max(smallest, width * 1000.0 / inked);
    // Tolerance for rounding: a size made to fit exactly fits.
    const bool fits = inked * size / 1000.0 <= width * (1 + 1e-9);
    return {std::move(layout.list), size, fits};
}

FittedFormula FormulaFit::typeset(QStringView latex, qreal width, qreal fontSize,
                                  qreal minimumFontSize)
{
    return fit(MathLayout::parseForDisplay(latex), width, fontSize, minimumFontSize);
}
