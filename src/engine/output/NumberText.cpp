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

constexpr std::size_t percentGBufferSize = 32;

// Writes x as C "%g" would in the C locale; answers the end of the text.
char *writePercentG(double x, char (&buffer)[percentGBufferSize])
{
    return std::to_chars(buffer, buffer + percentGBufferSize, x, std::chars_format::general, 6).ptr;
}

QString charsText(const char *first, const char *last)
{
    return QString::fromLatin1(first, last - first);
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
    // Whole numbers, the common case, need neither digit search nor rounding.
    if (std::fabs(x) < 0x1p53 && std::trunc(x) == x) {
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<qint64>(x));
        return charsText(buffer, result.ptr);
    }

    DecimalDigits decimal = shortestDigits(std::fabs(x));
    roundHalfEven(decimal, decimal.pointPosition + std::max(maxFractionDigits, 0));
    // Fraction digits are never padded: drop the zeros rounding left at the end.
    while (!decimal.digits.empty() && decimal.digits.back() == '0'
           && int(decimal.digits.size()) > decimal.pointPosition)
        decimal.digits.pop_back();
    if (decimal.digits.find_first_not_of('0') == std::string::npos)
        return QStringLiteral("0");

    std::string text;
    if (x < 0)
        text.push_back('-');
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
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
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

QString percentG(double x)
{
    char buffer[percentGBufferSize];
    return charsText(buffer, writePercentG(x, buffer));
}

double roundedToPercentG(double x)
{
    // Whole numbers of up to six digits are already what "%g" shows.
    if (!std::isfinite(x) || (std::fabs(x) < 1e6 && std::trunc(x) == x))
        return x;
    char buffer[percentGBufferSize];
    double rounded = x;
    std::from_chars(buffer, writePercentG(x, buffer), rounded);
    return rounded;
}
