/*
 * Multiplies, divides and cancels down Digits, always building new ones and leaving the operands
 * untouched. multiply and divide combine both parts, join variables through productVariable, merge
 * constant factors and give a zero result the denominator 1. They then return cancelDown's reduced
 * copy when there is one. cancelDown divides by the GCD of the integer-truncated parts and drops
 * one constant common to numerator and denominator, returning the new digit with its LaTeX line
 * and signed divisor. divide reads the withFraction flag of the singleton returned by shared().
 */
#include "engine/number/OvraMathOperation.h"

#include "engine/output/LatexFormatting.h"
#include "engine/output/OvraStringOutput.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Variable
{
    QString name;
    double power = 0.0;
};

// Like variables multiply by adding powers; different ones are written side by side.
Variable productVariable(const QString &a, double powerOfA, const QString &b, double powerOfB)
{
    if (a == b)
        return a.isEmpty() ? Variable{} : Variable{a, powerOfA + powerOfB};
    if (b.isEmpty())
        return {a, powerOfA};
    if (a.isEmpty())
        return {b, powerOfB};
    return {a + b, 1.0};
}

bool hasConstants(const Digit &a, const Digit &b)
{
    return !a.zConstants.isEmpty() || !b.zConstants.isEmpty() || !a.nConstants.isEmpty()
        || !b.nConstants.isEmpty();
}

// The entries of x that have no equal entry in y, in order.
QList<NaturalConstant> without(const QList<NaturalConstant> &x, const QList<NaturalConstant> &y)
{
    QList<NaturalConstant> rest;
    for (const NaturalConstant &constant : x) {
        if (!y.contains(constant))
            rest.append(constant);
    }
    return rest;
}

void makeDenominatorPositive(Digit &d)
{
    // Expects z to be present, which every caller checks first.
    if (d.n < 0) {
        d.z = -*d.z;
        d.n = -d.n;
    }
}

// Whether x truncates to a 64-bit integer: finite and inside (-2^63, 2^63).
bool fitsInt64(double x)
{
    // 2^63 itself is excluded because it does not fit a qint64.
    return std::isfinite(x) && std::fabs(x) < 0x1p63;
}

} // namespace

OvraMathOperation &OvraMathOperation::shared()
{
    static OvraMathOperation operation;
    return operation;
}

OvraMathOperation::OvraMathOperation()
    : outputHelper(OvraStringOutput::shared())
{
}

DigitPtr OvraMathOperation::multiply(const Digit &a, const Digit &b) const
{
    if (!a.z || !b.z)
        return nullptr;

    DigitPtr r = makeDigit(*a.z * *b.z, a.n * b.n);
    const Variable zVariable = productVariable(a.zVariable, a.powerOfZVariable, b.zVariable, b.powerOfZVariable);
    const Variable nVariable = productVariable(a.nVariable, a.powerOfNVariable, b.nVariable, b.powerOfNVariable);
    r->zVariable = zVariable.name;
    r->powerOfZVariable = zVariable.power;
    r->nVariable = nVariable.name;
    r->powerOfNVariable = nVariable.power;

    // A zero product returns before constants are attached, so it carries none.
    if (*r->z == 0) {
        r->n = 1.0;
        return r;
    }
    makeDenominatorPositive(*r);
    if (hasConstants(a, b)) {
        r->zConstants = a.zConstants + b.zConstants;
        r->nConstants = a.nConstants + b.nConstants;
    }
    if (std::optional<CancelDownResult> reduced = cancelDown(*r))
        return reduced->reduced;
    return r;
}

DigitPtr OvraMathOperation::divide(const Digit &a, const Digit &b, bool forceDecimal) const
{
    if (!a.z || !b.z)
        return nullptr;

    const double e = *a.z;
    const double f = *b.z;
    const double g = a.n;
    const double h = b.n;
    DigitPtr r = makeDigit();
    const bool asFraction = withFraction && !forceDecimal;
    if (!asFraction) {
        // The quotient of the values; without fractions g and h are 1 and this is e / f.
        r->z = (e / g) / (f / h);
        r->n = 1.0;
    } else if (std::fmod(e, f) == 0 && std::fmod(g, h) == 0) {
        r->z = e / f;
        r->n = g / h;
    } else {
        r->z = e * h;
        r->n = g * f;
    }

    if (*r->z == 0) {
        r->n = 1.0;
        return r;
    }
    if (asFraction)
        makeDenominatorPositive(*r);
    if (hasConstants(a, b)) {
        // A constant in both numerators or in both denominators cancels, so 2 pi() divided by pi()
        // leaves no constants.
        r->zConstants = without(a.zConstants, b.zConstants) + without(b.nConstants, a.nConstants);
        r->nConstants = without(b.zConstants, a.zConstants) + without(a.nConstants, b.nConstants);
    }
    if (std::optional<CancelDownResult> reduced = cancelDown(*r))
        return reduced->reduced;
    return r;
}

std::optional<OvraMathOperation::CancelDownResult> OvraMathOperation::cancelDown(const Digit &d) const
{
    if (!d.z || !fitsInt64(*d.z) || !fitsInt64(d.n))
        return std::nullopt;

    const qint64 denominator = qint64(d.n);
    const qint64 numerator = qint64(*d.z);
    qint64 p = denominator;
    qint64 q = numerator;
    // Euclid's algorithm on the truncated parts. Tracing 6 over -4, the remainders go -4, 2, 0,
    // leaving p = 2.
    while (q != 0) {
        const qint64 remainder = p % q;
        p = q;
        q = remainder;
    }
    // Both parts truncating to 0 (such as 0.5 over 0.3) leave nothing to divide by.
    const qint64 gcd = p == 0 ? 1 : (p < 0 ? -p : p);
    // The sign makes the reduced denominator positive: 6 over -4 gets divisor -2 and becomes -3
    // over 2.
    const qint64 sign = d.n / double(gcd) < 0 ? -1 : 1;
    const qint64 divisor = gcd * sign;

    QList<NaturalConstant> common;
    // Only identical constant lists cancel, and then their first constant is removed, with all its
    // copies, from both sides.
    if (!d.zConstants.isEmpty() && d.zConstants == d.nConstants)
        common.append(d.zConstants.first());
    // A negative denominator alone, as in 3 over -4, does not count as a reduction.
    if (gcd <= 1 && common.isEmpty())
        return std::nullopt;

    DigitPtr r = makeDigit();
    copyDigit(d, *r);
    r->z = (*d.z / double(gcd)) * double(sign);
    r->n = (d.n / double(gcd)) * double(sign);
    for (const NaturalConstant &constant : std::as_const(common)) {
        r->zConstants.removeAll(constant);
        r->nConstants.removeAll(constant);
    }

    // The reduced digit gets brackets when it starts with a minus.
    const QString latex = cancelDownLatex(d, common, divisor) + " =  "_L1
        + digitLatex(*r, {}, 2, false, false, 10);
    return CancelDownResult{r, latex, divisor};
}
