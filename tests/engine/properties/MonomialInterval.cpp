/*
 * MonomialInterval holds a closed rational interval [lo, hi] scaled by pi^pi and e^e, so products
 * and quotients keep bounds on the true value. times bounds a product by its extreme corner
 * products and adds the exponents. over multiplies by the inverse of a divisor interval that
 * excludes 0. mayEqual and contains compare intervals only when both exponents match.
 * decimalRational turns decimal text into an exact mpq_class for exact or around.
 */
#include "MonomialInterval.h"

#include <algorithm>
#include <array>

MonomialInterval MonomialInterval::exact(const mpq_class &coefficient, int pi, int e)
{
    return {coefficient, coefficient, pi, e};
}

MonomialInterval MonomialInterval::around(const mpq_class &coefficient, const mpq_class &tolerance)
{
    return {coefficient - tolerance, coefficient + tolerance, 0, 0};
}

MonomialInterval MonomialInterval::times(const MonomialInterval &other) const
{
    // The signs of the ends decide which corner is extreme: [-2, 3] times [4, 5] gives corners -8,
    // -10, 12 and 15, so [-10, 15].
    const std::array<mpq_class, 4> corners{lo * other.lo, lo * other.hi, hi * other.lo,
                                           hi * other.hi};
    return {*std::min_element(corners.begin(), corners.end()),
            *std::max_element(corners.begin(), corners.end()), pi + other.pi, e + other.e};
}

std::optional<MonomialInterval> MonomialInterval::over(const MonomialInterval &other) const
{
    // A divisor interval containing 0 has no bounded inverse, so there is no result.
    if (other.lo <= 0 && other.hi >= 0)
        return std::nullopt;
    // With 0 excluded both ends share a sign and 1/x falls across the interval, so the ends swap:
    // [2, 4] inverts to [0.25, 0.5].
    const MonomialInterval inverse{1 / other.hi, 1 / other.lo, -other.pi, -other.e};
    return times(inverse);
}

MonomialInterval MonomialInterval::negated() const
{
    // Negation swaps the ends and keeps the exponents.
    return {-hi, -lo, pi, e};
}

MonomialInterval MonomialInterval::power(int exponent) const
{
    // Repeated multiplication from exact(1); for an exponent of 0 or below the loop never runs and
    // exact(1) is returned.
    MonomialInterval result = exact(1);
    for (int i = 0; i < exponent; ++i)
        result = result.times(*this);
    return result;
}

bool MonomialInterval::mayEqual(const MonomialInterval &other) const
{
    // True when the intervals overlap, ends included.
    return pi == other.pi && e == other.e && lo <= other.hi && other.lo <= hi;
}

bool MonomialInterval::contains(const MonomialInterval &point) const
{
    // True when both ends of point lie inside this interval.
    return pi == point.pi && e == point.e && lo <= point.lo && point.hi <= hi;
}

QString MonomialInterval::toString() const
{
    // The ends are converted to double and shown with 17 significant digits.
    return QStringLiteral("[%1, %2] pi^%3 e^%4")
        .arg(QString::number(lo.get_d(), 'g', 17), QString::number(hi.get_d(), 'g', 17))
        .arg(pi)
        .arg(e);
}

mpq_class decimalRational(const QString &text)
{
    QString digits = text;
    // "-12.5" sets negative and leaves "12.5"; the point sits at index 2, so places is 1, the
    // digits become "125", and 125/10 is canonicalised to 25/2 and then negated.
    const bool negative = digits.startsWith(u'-');
    if (negative)
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    const qsizetype places = point < 0 ? 0 : digits.size() - point - 1;
    digits.remove(u'.');
    // Empty text, a lone "-" or a lone "." leaves no digits and is read as 0.
    if (digits.isEmpty())
        digits = QStringLiteral("0");
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(places));
    mpq_class value(mpz_class(digits.toStdString(), 10), scale);
    // Removes common factors so that equal values compare as equal rationals.
    value.canonicalize();
    return negative ? mpq_class(-value) : value;
}
