/*
 * Keeps one process-wide solution as an ordered list of titled LaTeX steps; addStep only appends,
 * and clear() empties the list and resets the counter.
 */
#include "engine/output/OvraStringOutput.h"

OvraStringOutput &OvraStringOutput::shared()
{
    static OvraStringOutput output;
    return output;
}

void OvraStringOutput::addStep(const QString &title, const QString &latex)
{
    solutionSteps.append(SolutionStep{{QStringLiteral("title"), title},
                                      {QStringLiteral("latexStr"), latex}});
}

void OvraStringOutput::clear()
{
    solutionSteps.clear();
    solutionStepCounter = 0;
}
