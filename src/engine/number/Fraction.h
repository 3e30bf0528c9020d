#pragma once

#include <optional>

// A plain numerator/denominator pair of the shared data model.
struct Fraction
{
    std::optional<double> z;
    double n = 1.0;
};
