#pragma once

#include <QtGlobal>

// The sizes solution steps are shown at, on screen and in pictures, in pixels.
namespace StepStyle {

constexpr qreal formulaFontSize = 20;
// A formula with no break point left shrinks no further; smaller, it scrolls.
constexpr qreal minimumFormulaFontSize = 15;
constexpr qreal titleFontSize = 16;
// The space left and right of titles and formulas.
constexpr qreal sideInset = 16;

} // namespace StepStyle
