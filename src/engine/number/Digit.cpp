/*
 * Builds Digits, evaluates them as doubles, and copies every field of one Digit into an existing
 * one, so all holders of the target's pointer see the new value.
 */
#include "engine/number/Digit.h"

Digit::Digit(std::optional<double> z, double n)
    : z(z)
    , n(n)
{
}

std::optional<double> digitValue(const Digit &digit)
{
    if (!digit.z)
        return std::nullopt;
    // Numerator constants multiply and denominator constants divide, while variables are ignored.
    // For example, 1 over 2 with numerator constant pi() gives half that constant's value.
    double value = *digit.z / digit.n;
    for (const NaturalConstant &constant : digit.zConstants)
        value *= constant.value;
    for (const NaturalConstant &constant : digit.nConstants)
        value /= constant.value;
    return value;
}

void copyDigit(const Digit &source, Digit &target)
{
    target.z = source.z;
    target.zConstants = source.zConstants;
    target.n = source.n;
    target.nConstants = source.nConstants;
    target.zVariable = source.zVariable;
    target.nVariable = source.nVariable;
    target.powerOfZVariable = source.powerOfZVariable;
    target.powerOfNVariable = source.powerOfNVariable;
}
