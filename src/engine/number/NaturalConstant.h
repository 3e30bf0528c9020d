#pragma once

#include <QList>
#include <QString>

// A constant factor of a numerator or denominator, such as π.
struct NaturalConstant
{
    QString key;   // the character the user types
    QString latex; // how it is typeset
    double value = 0.0;

    bool operator==(const NaturalConstant &) const = default;

    static const NaturalConstant &pi();
    static const NaturalConstant &e();
    // Every constant the input reader recognises, π first.
    static const QList<NaturalConstant> &all();
};
