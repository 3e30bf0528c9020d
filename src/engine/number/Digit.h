#pragma once

#include "engine/number/NaturalConstant.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

// The value of an input or result: z/n with constant factors and an optional
// variable. An absent z means "no value". Digits have reference semantics: the
// same instance is shared and changed in place, so they live in DigitPtr.
class Digit
{
public:
    Digit(std::optional<double> z, double n);

    std::optional<double> z;
    double n = 1.0;
    QList<NaturalConstant> zConstants;
    QList<NaturalConstant> nConstants;
    QString zVariable;
    QString nVariable;
    double powerOfZVariable = 0.0;
    double powerOfNVariable = 0.0;
};

using DigitPtr = std::shared_ptr<Digit>;

inline DigitPtr makeDigit(std::optional<double> z = std::nullopt, double n = 1.0)
{
    return std::make_shared<Digit>(z, n);
}

std::optional<double> digitValue(const Digit &digit);
void copyDigit(const Digit &source, Digit &target);
