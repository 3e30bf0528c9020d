#pragma once

#include <QString>

// Why a catalog could not be loaded.
enum class FormulaError {
    configurationFailed,
};

// The text written to the console for a failed catalog load.
QString formulaErrorDescription(FormulaError error);
