#include "engine/calculators/OvraPercentageCalculator.h"

#include "engine/input/OvraInputManager.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/LocalizedString.h"

#include <QStringBuilder>

namespace {

QString latexOf(const Digit &digit)
{
    return digitLatex(digit, {}, 0, false, false, 10);
}

// One side of a quotient's variables: names with their powers, written as
// the arithmetic writes a product of different names.
void setVariable(QString *name, double *power, const QList<QPair<QString, double>> &factors)
{
    name->clear();
    *power = 0.0;
    if (factors.size() == 1) {
        *name = factors.first().first;
        *power = factors.first().second;
        return;
    }
    for (const auto &[factorName, factorPower] : factors) {
        *name += factorName;
        if (factorPower != 1.0)
            *name += QStringLiteral("^{") % QString::number(factorPower) % u'}';
    }
    if (!factors.isEmpty())
        *power = 1.0;
}

// The variables of dividend ÷ divisor, like names cancelled by their powers.
void setQuotientVariables(Digit &quotient, const Digit &dividend, const Digit &divisor)
{
    QList<QPair<QString, double>> powers; // in order of appearance
    const auto add = [&powers](const QString &name, double power) {
        if (name.isEmpty())
            return;
        for (auto &entry : powers) {
            if (entry.first == name) {
                entry.second += power;
                return;
            }
        }
        powers.append({name, power});
    };
    add(dividend.zVariable, dividend.powerOfZVariable);
    add(dividend.nVariable, -dividend.powerOfNVariable);
    add(divisor.zVariable, -divisor.powerOfZVariable);
    add(divisor.nVariable, divisor.powerOfNVariable);

    QList<QPair<QString, double>> numerator, denominator;
    for (const auto &[name, power] : std::as_const(powers)) {
        if (power > 0.0)
            numerator.append({name, power});
        else if (power < 0.0)
            denominator.append({name, -power});
    }
    setVariable(&quotient.zVariable, &quotient.powerOfZVariable, numerator);
    setVariable(&quotient.nVariable, &quotient.powerOfNVariable, denominator);
}

// The solved value is worked out from the numbers alone; its constant factors
// and variable are those of the exact quotient.
void takeFactors(Digit &solved, const Digit &quotient)
{
    solved.zConstants = quotient.zConstants;
    solved.nConstants = quotient.nConstants;
    solved.zVariable = quotient.zVariable;
    solved.nVariable = quotient.nVariable;
    solved.powerOfZVariable = quotient.powerOfZVariable;
    solved.powerOfNVariable = quotient.powerOfNVariable;
}

} // namespace

OvraPercentageCalculator::OvraPercentageCalculator()
    : outputHelper(OvraStringOutput::shared())
    , inputManager(OvraInputManager::shared())
    , mathOperation(OvraMathOperation::shared())
    , a(makeDigit())
    , b(makeDigit())
    , c(makeDigit())
    , d(makeDigit())
{
}

PercentageResult OvraPercentageCalculator::calculatePercentage(
    const std::optional<QString> &inputAText, int inputATag,
    const std::optional<QString> &inputBText, int inputBTag,
    const std::optional<QString> &inputCText, int inputCTag)
{
    this->inputAText = inputAText.value_or(QString());
    this->inputBText = inputBText.value_or(QString());
    this->inputCText = inputCText.value_or(QString());
    this->inputATag = inputATag;
    this->inputBTag = inputBTag;
    this->inputCTag = inputCTag;
    inputFormat = QStringLiteral("\\frac{%0}{%1} = \\frac{%2}{") % LocalizedString::kzFull()
                  % u'}';

    const auto failure = [](const QString &key, const std::optional<QList<int>> &tags) {
        PercentageResult result;
        result.errorKey = key;
        result.errorTags = tags;
        return result;
    };

    if (const auto error = readPercentageInputs())
        return failure(error->key, error->tags);
    if (const auto missing = inputManager.checkMissingInputs(2, false, {}))
        return failure(missing->key, missing->tags);

    const DigitPtr solved = solveMissingValue();
    addPercentageSteps(solved);

    PercentageResult result;
    result.solutionSteps = outputHelper.solutionSteps;
    result.a = a;
    result.b = b;
    result.c = c;
    result.d = d;
    result.withFraction = withFraction;
    result.missingInput = missingInput;
    return result;
}

std::optional<OvraPercentageCalculator::InputError> OvraPercentageCalculator::readPercentageInputs()
{
    const ReadResult read = inputManager.processInputs(
        {inputAText, inputBText, inputCText}, {inputATag, inputBTag, inputCTag}, {},
        {inputFormat}, true, true, false, FormatMode::formula, QString(), QString(), 2, false, {});
    if (read.errorKey)
        return InputError{*read.errorKey, read.errorTags};

    a = read.allInputs->at(0);
    b = read.allInputs->at(1);
    c = read.allInputs->at(2);
    d->z = 100.0;
    withFraction = inputManager.isWithFraction;
    return std::nullopt;
}

DigitPtr OvraPercentageCalculator::solveMissingValue()
{
    // Only numbers reach here: the reader lets at most one field go without one.
    if (!a->z) {
        missingInput = 0;
        a->z = withFraction ? (d->n * *b->z * *c->z) / (*d->z * c->n * b->n)
                            : *b->z * *c->z / *d->z;
        return a;
    }
    if (!b->z) {
        missingInput = 1;
        b->z = withFraction ? (c->n * *d->z * *a->z) / (*c->z * d->n * a->n)
                            : *d->z * *a->z / *c->z;
        return b;
    }
    if (!c->z) {
        missingInput = 2;
        c->z = withFraction ? (*d->z * *a->z * b->n) / (a->n * d->n * *b->z)
                            : *d->z * *a->z / *b->z;
        return c;
    }
    return nullptr;
}

DigitPtr OvraPercentageCalculator::quotientOf(const Digit &product, const Digit &divisor) const
{
    DigitPtr quotient = mathOperation.divide(product, divisor, false);
    if (*quotient->z != 0.0)
        setQuotientVariables(*quotient, product, divisor);
    return quotient;
}

void OvraPercentageCalculator::addNumberedStep(const QString &titleWord, const QString &latex)
{
    ++outputHelper.solutionStepCounter;
    const QString title = LocalizedString::step() % u' '
                          % QString::number(outputHelper.solutionStepCounter)
                          % QStringLiteral("    ") % titleWord;
    outputHelper.addStep(title, latex);
}

void OvraPercentageCalculator::addPercentageSteps(const DigitPtr &solved)
{
    const QString fa = latexOf(*a);
    const QString fb = latexOf(*b);
    const QString fc = latexOf(*c);
    const QString fd = latexOf(*d);

    // The result step; the solved value first takes the quotient's factors.
    const auto resultLine = [&solved](const QString &symbol, const Digit &quotient,
                                      const Digit &value, const QString &valueText) {
        QString latex = symbol;
        if (quotient.n != 1.0 || value.n != 1.0)
            latex += QStringLiteral(" = ") % latexOf(quotient);
        if (!solved)
            return QString(latex % QStringLiteral(" = ") % valueText);
        takeFactors(*solved, quotient);
        return QString(latex % QStringLiteral(" = ") % latexOf(*solved));
    };

    switch (missingInput) {
    case 0: {
        const QString &part = LocalizedString::kzPart();
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % part % QStringLiteral("}{") % fb
                            % QStringLiteral("} = \\frac{") % fc % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| \\cdot") % fb);
        addNumberedStep(LocalizedString::multiplication(),
                        part % QStringLiteral(" = \\frac{") % fc % QStringLiteral("\\cdot") % fb
                            % QStringLiteral("}{") % fd % u'}');
        const DigitPtr product = mathOperation.multiply(*c, *b);
        addNumberedStep(LocalizedString::division(),
                        part % QStringLiteral(" = \\frac{") % latexOf(*product)
                            % QStringLiteral("}{") % fd % u'}');
        const DigitPtr quotient = quotientOf(*product, *d);
        addNumberedStep(LocalizedString::result(), resultLine(part, *quotient, *a, fa));
        break;
    }
    case 1: {
        const QString &whole = LocalizedString::kzWhole();
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("}{") % whole
                            % QStringLiteral("} = \\frac{") % fc % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| \\cdot ") % whole);
        outputHelper.addStep(QString(), fa % QStringLiteral(" = \\frac{") % fc
                                            % QStringLiteral("}{") % fd
                                            % QStringLiteral("}\\cdot ") % whole
                                            % QStringLiteral("\\quad| \\cdot") % fd
                                            % QStringLiteral(" :") % fc);
        addNumberedStep(LocalizedString::multiplication(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("\\cdot") % fd
                            % QStringLiteral("}{") % fc % QStringLiteral("} = ") % whole);
        const DigitPtr product = mathOperation.multiply(*a, *d);
        addNumberedStep(LocalizedString::division(),
                        QStringLiteral("\\frac{") % latexOf(*product) % QStringLiteral("}{") % fc
                            % QStringLiteral("} = ") % whole);
        const DigitPtr quotient = quotientOf(*product, *c);
        addNumberedStep(LocalizedString::result(), resultLine(whole, *quotient, *b, fb));
        break;
    }
    case 2: {
        const QString &percent = LocalizedString::kzPercent();
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("}{") % fb
                            % QStringLiteral("} = \\frac{") % percent % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| \\cdot") % fd);
        addNumberedStep(LocalizedString::multiplication(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("\\cdot") % fd
                            % QStringLiteral("}{") % fb % QStringLiteral("} = ") % percent);
        const DigitPtr product = mathOperation.multiply(*a, *d);
        addNumberedStep(LocalizedString::division(),
                        QStringLiteral("\\frac{") % latexOf(*product) % QStringLiteral("}{") % fb
                            % QStringLiteral("} = ") % percent);
        const DigitPtr quotient = quotientOf(*product, *b);
        addNumberedStep(LocalizedString::result(), resultLine(percent, *quotient, *c, fc));
        break;
    }
    }
}
