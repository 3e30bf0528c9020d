#pragma once

#include "engine/number/Digit.h"

#include <QString>

#include <optional>

class OvraStringOutput;

// Exact arithmetic on Digits: products and quotients kept as fractions while
// fractions are in play, and cancelling down with the LaTeX line that shows it.
class OvraMathOperation
{
public:
    struct CancelDownResult
    {
        DigitPtr reduced;
        QString latex;
        qint64 divisor = 1;
    };

    static OvraMathOperation &shared();

    // nullptr when an operand has no value.
    DigitPtr multiply(const Digit &a, const Digit &b) const;
    DigitPtr divide(const Digit &a, const Digit &b, bool forceDecimal) const;
    // Nothing when the digit does not reduce.
    std::optional<CancelDownResult> cancelDown(const Digit &d) const;

    OvraStringOutput &outputHelper;
    bool withFraction = false;
    bool negativeSqrt = false;
    bool isAnyNumberChanged = false;
    bool cancelDownDone = false;

private:
    OvraMathOperation();
};
