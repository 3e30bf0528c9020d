/*
 * Parses strictly shaped decimal texts into doubles and counts significant digits.
 * readStrictNumber first has hasNumberShape accept or reject the whole text by hand. It then drops
 * a leading "+" and copies the ASCII characters into a 64-character stack buffer, or into a heap
 * string for longer texts. Finally std::from_chars reads them, and a partial read, a range error
 * or a non-finite result is refused.
 */
#include "engine/input/StrictNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Checks the grammar ourselves: from_chars would also take "inf", "nan" and
// hexadecimal forms, which are not numbers here.
bool hasNumberShape(QStringView text, bool allowExponent)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    if (i < size && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    // Digits of both parts count together, so ".5" and "5." pass while ".", "-" and "" fail.
    int digits = 0;
    while (i < size && isAsciiDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < size && text[i] == u'.') {
        ++i;
        while (i < size && isAsciiDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    // An exponent needs at least one digit: "1e+3" passes and "1e" fails. Without allowExponent
    // the "e" is left over and fails the end check.
    if (allowExponent && i < size && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < size && (text[i] == u'-' || text[i] == u'+'))
            ++i;
        int exponentDigits = 0;
        while (i < size && isAsciiDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    return i == size;
}

} // namespace

std::optional<double> readStrictNumber(QStringView text, bool allowExponent)
{
    if (!hasNumberShape(text, allowExponent))
        return std::nullopt;
    // std::from_chars accepts a minus sign but not a plus.
    if (text.startsWith(u'+'))
        text = text.mid(1);

    // The shape check leaves only ASCII, so narrowing is exact.
    std::array<char, 64> small;
    std::string large;
    char *begin = small.data();
    if (text.size() > qsizetype(small.size())) {
        large.resize(size_t(text.size()));
        begin = large.data();
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        begin[i] = char(text[i].unicode());
    const char *end = begin + text.size();

    double value = 0.0;
    // Fixed format keeps from_chars from reading an exponent, matching the shape check.
    const auto format = allowExponent ? std::chars_format::general : std::chars_format::fixed;
    const auto [ptr, ec] = std::from_chars(begin, end, value, format);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int significantDigits(QStringView text)
{
    int counted = 0;     // digits from the first nonzero one on
    int significant = 0; // ... up to the last nonzero one
    for (QChar c : text) {
        // Zeros before the first nonzero digit are skipped, and so are non-digits such as "." or
        // "-". Trailing zeros raise counted but not significant, so "0.00120" gives 2 and "0"
        // gives 0.
        if (!isAsciiDigit(c) || (counted == 0 && c == u'0'))
            continue;
        ++counted;
        if (c != u'0')
            significant = counted;
    }
    return significant;
}
