#pragma once

#include "engine/calculators/PercentageResult.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// How ovra-percent writes an answer of the calculator.
namespace CliReport {

// One "title<TAB>latexStr" line per step; for an input error the one line
// "errorKey<TAB>tags" with the tags separated by spaces.
QString plainText(const PercentageResult &result);

// The answer as one JSON object; non-finite numbers as "inf", "-inf", "nan".
// Each of a, b, c, d carries its parts, its constants (by key) and variables.
QJsonObject json(const PercentageResult &result);

// 0 solved, 1 an input error.
int exitStatus(const PercentageResult &result);

} // namespace CliReport
