#pragma once

#include <gmpxx.h>

#include <QString>

#include <optional>

// A value as the solution steps can write it: a rational coefficient, known
// only to lie between lo and hi, times π^pi and e^e. Products and quotients
// stay exact; a coefficient read from rounded text becomes an interval.
struct MonomialInterval
{
    mpq_class lo;
    mpq_class hi;
    int pi = 0;
    int e = 0;

    static MonomialInterval exact(const mpq_class &coefficient, int pi = 0, int e = 0);
    // A written number that may have been rounded by up to `tolerance` either way.
    static MonomialInterval around(const mpq_class &coefficient, const mpq_class &tolerance);

    MonomialInterval times(const MonomialInterval &other) const;
    // Nothing when the divisor's coefficient may be zero.
    std::optional<MonomialInterval> over(const MonomialInterval &other) const;
    MonomialInterval negated() const;
    MonomialInterval power(int exponent) const;

    // The same constants, and coefficients that may be equal.
    bool mayEqual(const MonomialInterval &other) const;
    bool contains(const MonomialInterval &point) const;

    QString toString() const;
};

// The exact rational of a plain decimal text such as "-0.000123" or "5.".
mpq_class decimalRational(const QString &text);
