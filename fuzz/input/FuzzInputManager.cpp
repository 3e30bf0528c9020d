// Arbitrary bytes as field texts: reading them must answer, never crash or
// hang, and a success must hand back one number per field. A solution never
// writes infinity or NaN: every input is finite, and so is every answer.

#include "FuzzCheck.h"
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/input/OvraInputManager.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void resetSharedState()
{
    OvraStringOutput::shared().clear();
    OvraMathOperation::shared().withFraction = false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // First byte: the reading options; the rest: field texts split at 0x1f.
    const uint8_t flags = data[0];
    const QStringList texts =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1))
            .split(QChar(0x1f))
            .mid(0, 4);
    QList<int> tags;
    for (qsizetype i = 0; i < texts.size(); ++i)
        tags.append(int(i) + 1);

    resetSharedState();
    OvraInputManager &manager = OvraInputManager::shared();
    const ReadResult read = manager.processInputs(
        texts, tags, {}, {QStringLiteral("\\frac{%0}{%1} = \\frac{%2}{%3}")}, flags & 1,
        flags & 2, flags & 4, FormatMode::formula, {}, {}, (flags >> 3) & 3, flags & 32, {});
    check(bool(read.errorKey) != bool(read.allInputs));
    if (read.allInputs)
        check(read.allInputs->size() == texts.size());
    manager.readDigits(texts, flags & 2);

    resetSharedState();
    OvraPercentageCalculator calculator;
    const PercentageResult result = calculator.calculatePercentage(
        texts.value(0), 1, texts.value(1), 2, texts.value(2), 3);
    check(bool(result.errorKey) != bool(result.solutionSteps));
    for (const SolutionStep &step : result.solutionSteps.value_or(QList<SolutionStep>())) {
        const QString latex = step.value(QStringLiteral("latexStr"));
        check(!latex.contains(QLatin1String("infty")) && !latex.contains(QLatin1String("NaN")));
    }
    return 0;
}
