#pragma once

#include <QStringView>

#include <optional>

// Reads a whole text as a decimal number in the C locale: an optional sign,
// digits with an optional "." and fraction digits (at least one digit), and
// with allowExponent an "e" exponent as "%g" writes it. No spaces, nothing
// before or after; values beyond the range of a double do not read.
std::optional<double> readStrictNumber(QStringView text, bool allowExponent = false);

// The digits of a number text (without exponent) from its first to its last
// nonzero digit: "0.00120" and "1200" have 2. A double carries 15 exactly.
int significantDigits(QStringView text);
