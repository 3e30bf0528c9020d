#pragma once

#include <QString>

// Locale-independent number texts.

// "en_US" decimal style: shortest round-trip digits, then rounded half to even
// to at most maxFractionDigits, "." separator, no grouping; NaN is "NaN",
// infinities are "\infty" and "-\infty", and a value that rounds to zero is "0".
QString numberText(double x, int maxFractionDigits);

// Shortest text that reads back as x, with ".0" for whole numbers (2 -> "2.0");
// exponent form below 1e-4 and from 2^53 on (1e-05, 1e+16).
QString shortestRoundTripText(double x);

// C "%g" (six significant digits), independent of the process locale.
QString percentG(double x);

// x as "%g" shows it, read back: rounded to six significant digits.
double roundedToPercentG(double x);
