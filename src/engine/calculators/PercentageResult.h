#pragma once

#include "charts/ChartData.h"
#include "engine/number/Digit.h"
#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of OvraPercentageCalculator::calculatePercentage.
struct PercentageResult
{
    std::optional<QString> errorKey;                  // present exactly on failure
    std::optional<QList<int>> errorTags;              // on failure: the fields at fault
    std::optional<QList<SolutionStep>> solutionSteps; // on success: every step
    DigitPtr a, b, c, d;                              // on success; null otherwise
    bool withFraction = false;
    int missingInput = 0; // 0 = part, 1 = whole, 2 = percentage
    QList<ChartGroup> chartSteps; // on success: one group, the proportion drawn
};
