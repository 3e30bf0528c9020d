/*
 * Converts a Calculation to and from a QVariantMap keyed by its four field names, and cleans the
 * LaTeX text whenever a record is built. Reading is lenient: each field's type is checked on its
 * own. A field that is missing or of the wrong type becomes its empty value instead of failing the
 * whole record, so a partly damaged dictionary still yields a record.
 */
#include "history/Calculation.h"

#include "engine/output/LatexFormatting.h"

namespace {

// Keys of the stored dictionary; renaming one makes records stored under the old key read back
// with that field empty.
const QString latexStringKey = QStringLiteral("_latexString");
const QString inputParametersKey = QStringLiteral("inputParameters");
const QString solutionStepsKey = QStringLiteral("solutionSteps");
const QString setupParameterKey = QStringLiteral("setupParameter");

// All or nothing: the result is empty unless the value is a map whose values are all strings; e.g.
// {"x": "2"} gives one input, while {"x": "2", "y": 3} gives none.
Calculation::InputParameters readInputParameters(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return {};
    const QVariantMap map = value.toMap();
    Calculation::InputParameters inputs;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Only a dictionary of strings counts; anything else reads as no inputs.
        if (it.value().typeId() != QMetaType::QString)
            return {};
        inputs.insert(it.key(), it.value().toString());
    }
    return inputs;
}

// Same rule for the steps: a single element that is not a map empties the whole list.
QList<QVariantMap> readSolutionSteps(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QList<QVariantMap> steps;
    for (const QVariant &step : value.toList()) {
        if (step.typeId() != QMetaType::QVariantMap)
            return {};
        steps.append(step.toMap());
    }
    return steps;
}

} // namespace

Calculation::Calculation(const QString &latexString, const InputParameters &inputParameters,
    const QList<QVariantMap> &solutionSteps, const QVariantMap &setupParameter)
    : _latexString(cleanLatex(latexString))
    , _inputParameters(inputParameters)
    , _solutionSteps(solutionSteps)
    , _setupParameter(setupParameter)
{
}

QVariantMap Calculation::dictionaryRepresentation() const
{
    QVariantMap inputs;
    for (auto it = _inputParameters.cbegin(); it != _inputParameters.cend(); ++it)
        inputs.insert(it.key(), it.value());
    QVariantList steps;
    steps.reserve(_solutionSteps.size());
    for (const QVariantMap &step : _solutionSteps)
        steps.append(step);
    // Each value takes the plain QVariant type that fromDictionary checks for when reading it
    // back.
    return {{latexStringKey, _latexString}, {inputParametersKey, inputs}, {solutionStepsKey, steps},
        {setupParameterKey, _setupParameter}};
}

Calculation Calculation::fromDictionary(const QVariantMap &dictionary)
{
    const QVariant latex = dictionary.value(latexStringKey);
    const QVariant setup = dictionary.value(setupParameterKey);
    return Calculation(latex.typeId() == QMetaType::QString ? latex.toString() : QString(),
        readInputParameters(dictionary.value(inputParametersKey)),
        readSolutionSteps(dictionary.value(solutionStepsKey)),
        setup.typeId() == QMetaType::QVariantMap ? setup.toMap() : QVariantMap());
}
