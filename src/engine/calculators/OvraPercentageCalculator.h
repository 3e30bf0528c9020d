#pragma once

#include "engine/calculators/PercentageResult.h"
#include "engine/number/Digit.h"

#include <QList>
#include <QString>

#include <optional>

class OvraInputManager;
class OvraMathOperation;
class OvraStringOutput;

// Solves part ÷ whole = percentage ÷ 100 for the one missing quantity and
// writes the numbered solution steps. One object per calculation.
class OvraPercentageCalculator
{
public:
    OvraPercentageCalculator();

    // The caller clears the shared steps and counter first.
    PercentageResult calculatePercentage(const std::optional<QString> &inputAText, int inputATag,
                                         const std::optional<QString> &inputBText, int inputBTag,
                                         const std::optional<QString> &inputCText, int inputCTag);

    OvraStringOutput &outputHelper;
    OvraInputManager &inputManager;
    OvraMathOperation &mathOperation;
    bool withFraction = false;
    QString inputFormat;
    int missingInput = 0;
    DigitPtr a, b, c, d;
    QString inputAText, inputBText, inputCText;
    int inputATag = 0, inputBTag = 0, inputCTag = 0;

private:
    struct InputError
    {
        QString key;
        std::optional<QList<int>> tags;
    };

    std::optional<InputError> readPercentageInputs();
    // All three given, or a division by a zero field: no solution to write.
    std::optional<InputError> checkSolvable() const;
    // The tags of the two fields that were given.
    QList<int> givenTags() const;
    // Solves the one missing field and answers its Digit.
    Digit &solveMissingValue();
    // Gives the solved Digit the constant factors and variable of the quotient.
    // False when a number outgrew what a double holds on the way.
    bool addPercentageSteps(Digit &solved);
    void addNumberedStep(const QString &titleWord, const QString &latex);
    // product ÷ divisor, keeping the variables that the division drops.
    DigitPtr quotientOf(const Digit &product, const Digit &divisor) const;
};
