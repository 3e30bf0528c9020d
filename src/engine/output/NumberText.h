#pragma once

#include <QString>

// Locale-independent number texts.

// "en_US" decimal style: shortest round-trip digits, then rounded half to even
// to at most maxFractionDigits, "." separator, no grouping; NaN is "NaN".
QString numberText(double x, int maxFractionDigits);

// Shortest text that reads back as x, with ".0" for whole numbers (2 -> "2.0").
QString shortestRoundTripText(double x);

// C "%g" (six significant digits), independent of the process locale.
QString percentG(double x);
