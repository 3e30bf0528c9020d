#pragma once

#include "engine/number/Digit.h"
#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The answer of OvraInputManager::processInputs: the numbers, or an error key
// with the fields at fault.
struct ReadResult
{
    std::optional<QList<DigitPtr>> allInputs;      // present exactly on success
    std::optional<QString> errorKey;               // present exactly on failure
    std::optional<QList<int>> errorTags;           // on failure, when fields carry tags
    std::optional<QStringList> errorFieldIds;      // on failure
    bool isWithFraction = false;
    std::optional<QList<SolutionStep>> solutionSteps; // on success: every step so far
};
