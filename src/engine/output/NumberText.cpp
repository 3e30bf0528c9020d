#include "engine/output/NumberText.h"

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The shortest round-trip decimal digits of a finite, positive x, as a digit
// string d1 d2 ... dk and the power p of ten such that x = 0.d1d2...dk * 10^p.
struct DecimalDigits
{
    std::string digits;
    int pointPosition = 0;
};

DecimalDigits shortestDigits(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer);
    // Scientific form: d[.ddd]e±XX
    const std::size_t exponentAt = text.find('e');
    DecimalDigits decimal;
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.')
            decimal.digits.push_back(c);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    decimal.pointPosition = exponent + 1;
    return decimal;
}

// Keeps `kept` digits of `decimal`, rounding half to even on the decimal digits
// themselves (not on the binary value). kept may be zero or negative.
void roundHalfEven(DecimalDigits &decimal, int kept)
{
    const int count = int(decimal.digits.size());
    if (kept >= count)
        return;
    if (kept < 0) {
        decimal.digits.clear();
        return;
    }
    const char first = decimal.digits[kept];
    const bool restNonZero =
        decimal.digits.find_first_not_of('0', std::size_t(kept) + 1) != std::string::npos;
    const bool lastKeptOdd = kept > 0 && (decimal.digits[kept - 1] - '0') % 2 == 1;
    const bool up = first > '5' || (first == '5' && (restNonZero || lastKeptOdd));
    decimal.digits.resize(kept);
    if (!up)
        return;
    int i = kept - 1;
    while (i >= 0 && decimal.digits[i] == '9') {
        decimal.digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++decimal.digits[i];
    } else {
        decimal.digits.insert(decimal.digits.begin(), '1');
        ++decimal.pointPosition;
    }
}

// Drops zeros that rounding left at the end, keeping at least `kept` digits.
void dropTrailingZeros(DecimalDigits &decimal, int kept)
{
    while (!decimal.digits.empty() && decimal.digits.back() == '0'
           && int(decimal.digits.size()) > kept)
        decimal.digits.pop_back();
}

QString charsText(const char *first, const char *last)
{
    return QString::fromLatin1(first, last - first);
}

QString latin1Text(const std::string &text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The digits with the decimal point put in, padded with zeros as needed.
std::string positional(const DecimalDigits &decimal)
{
    std::string text;
    const int count = int(decimal.digits.size());
    const int point = decimal.pointPosition;
    if (point <= 0) {
        text += "0.";
        text.append(std::size_t(-point), '0');
        text += decimal.digits;
    } else if (point >= count) {
        text += decimal.digits;
        text.append(std::size_t(point - count), '0');
    } else {
        text.append(decimal.digits, 0, point);
        text.push_back('.');
        text.append(decimal.digits, point);
    }
    return text;
}

// "d.ddd \cdot 10^{e}", or "d \cdot 10^{e}" for a single digit.
std::string scientific(const DecimalDigits &decimal)
{
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1) {
        text.push_back('.');
        text.append(decimal.digits, 1);
    }
    text += " \\cdot 10^{";
    text += std::to_string(decimal.pointPosition - 1);
    text.push_back('}');
    return text;
}

} // namespace

QString numberText(double x, int maxFractionDigits)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    // Only reachable with infinite input; written the way formulas show infinity.
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("\\infty") : QStringLiteral("-\\infty");
    if (x == 0.0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(x);
    // Whole numbers, the common case, need neither digit search nor rounding.
    if (magnitude <= 0x1p53 && std::trunc(x) == x) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<qint64>(x));
        return charsText(buffer, result.ptr);
    }

    const int fractionDigits = std::max(maxFractionDigits, 0);
    DecimalDigits decimal = shortestDigits(magnitude);
    std::string text = x < 0 ? "-" : "";
    if (magnitude > 0x1p53 || decimal.pointPosition < -fractionDigits + 1) {
        // The digits a double carries; more would show the noise of binary arithmetic.
        roundHalfEven(decimal, 15);
        dropTrailingZeros(decimal, 1);
        text += scientific(decimal);
    } else {
        roundHalfEven(decimal, decimal.pointPosition + fractionDigits);
        // Fraction digits are never padded.
        dropTrailingZeros(decimal, decimal.pointPosition);
        text += positional(decimal);
    }
    return latin1Text(text);
}

QString exactDecimalText(double x)
{
    // Zero, infinities and whole numbers up to 2^53 read the same either way.
    if (!std::isfinite(x) || (std::fabs(x) <= 0x1p53 && std::trunc(x) == x))
        return numberText(x, 0);
    std::string text = x < 0 ? "-" : "";
    text += positional(shortestDigits(std::fabs(x)));
    return latin1Text(text);
}

QString shortestRoundTripText(double x)
{
    char buffer[512];
    const double magnitude = std::fabs(x);
    // Fixed notation between 1e-4 and 2^53, exponent form outside, as the
    // platform's own double description does.
    const bool fixed = std::isfinite(x) && (x == 0.0 || (magnitude >= 1e-4 && magnitude < 0x1p53));
    const auto result = fixed ? std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
    QString text = charsText(buffer, result.ptr);
    if (fixed && !text.contains(u'.'))
        text += QStringLiteral(".0");
    return text;
}
