#pragma once

#include <QString>

// Locale-independent number texts.

// "en_US" decimal style: shortest round-trip digits, then rounded half to even
// to at most maxFractionDigits, "." separator, no grouping. Whole numbers up to
// 2^53 are written in full. Beyond 2^53, and below one unit of the last
// fraction digit (10^-maxFractionDigits), the shortest digits are written in
// scientific form ("1.2345 \cdot 10^{20}", "1 \cdot 10^{-11}"), so no finite
// value ever reads as 0 or as infinity. NaN is "NaN", infinities are "\infty"
// and "-\infty".
QString numberText(double x, int maxFractionDigits);

// Every shortest round-trip digit of a finite x in plain positional form, never
// rounded and never in exponent form (1e-14 is "0.00000000000001").
QString exactDecimalText(double x);

// Shortest text that reads back as x, with ".0" for whole numbers (2 -> "2.0");
// exponent form below 1e-4 and from 2^53 on (1e-05, 1e+16).
QString shortestRoundTripText(double x);
