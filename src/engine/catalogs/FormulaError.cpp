/*
 * Maps each FormulaError to the fixed text written for a failed catalog load.
 */
#include "engine/catalogs/FormulaError.h"

QString formulaErrorDescription(FormulaError error)
{
    switch (error) {
    case FormulaError::configurationFailed:
        return QStringLiteral("FormulaError.configurationFailed");
    }
    return {};
}
