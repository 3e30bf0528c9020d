/*
 * Solves part ÷ whole = percentage ÷ 100 for whichever of the three fields has no number.
 * calculatePercentage reads the fields through the shared input manager into a, b and c, with d
 * fixed at 100. It rejects input it cannot solve and computes the missing value from the doubles.
 * It then writes numbered steps with the shared math operation's multiply and divide, copying the
 * exact quotient's constants and variables onto the solved value. Steps build up on the shared
 * output helper, and any failure rolls the helper's steps and counter back to where they stood on
 * entry. A success carries the steps, the four digits and one proportion chart.
 */
#include "engine/calculators/OvraPercentageCalculator.h"

#include "engine/calculators/PercentageChart.h"
#include "engine/input/OvraInputManager.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/LocalizedString.h"

#include <QStringBuilder>

#include <cmath>

namespace {

// These strings are returned as errorKey for the caller to look up.
const QString tooManyInputValues = QStringLiteral("tooManyInputValues");
const QString inputZeroInDenominator = QStringLiteral("inputZeroInDenominator");
const QString inputParameterError = QStringLiteral("inputParameterError");

QString latexOf(const Digit &digit)
{
    // The same call as in the chart code, so step values and chart labels are written alike.
    return digitLatex(digit, {}, 0, false, false, 10);
}

// "\cdot" and a factor, never running into each other.
QString times(const QString &factor)
{
    QString text = QStringLiteral("\\cdot");
    appendLatex(text, factor);
    return text;
}

// Whether the doubles still hold a number the arithmetic meant: finite parts,
// and zero exactly when the true value is zero (no overflow, no underflow).
bool isCarried(const Digit &digit, bool exactlyZero)
{
    // Overflow shows as infinity: 1e200 · 1e200 is not finite. Underflow shows as a false zero:
    // 1e-200 · 1e-200 gives 0 although neither factor is zero, so the value is not carried.
    return std::isfinite(*digit.z) && std::isfinite(digit.n) && digit.n != 0.0
           && (*digit.z == 0.0) == exactlyZero;
}

// One side of a quotient's variables: names with their powers, written as
// the arithmetic writes a product of different names.
void setVariable(QString *name, double *power, const QList<QPair<QString, double>> &factors)
{
    // An empty list leaves an empty name and power 0, meaning no variable on that side.
    name->clear();
    *power = 0.0;
    // A single name keeps its power apart. For example, {x, 2} gives name "x" and power 2.
    if (factors.size() == 1) {
        *name = factors.first().first;
        *power = factors.first().second;
        return;
    }
    // Several names are joined into one name of power 1. For example, {x, 1}, {y, 2} gives
    // "xy^{2}".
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
    // Numerator names count positively and denominator names negatively, with the divisor's sides
    // swapped. For example, x ÷ x sums to power 0 and drops out, while x² ÷ y leaves x to the
    // power 2 over y.
    QList<QPair<QString, double>> powers; // in order of appearance
    const auto add = [&powers](const QString &name, double power) {
        if (name.isEmpty())
            return;
        // A repeated name adds to its first entry, so a name appears once, in the place it first
        // appeared.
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
    // A total power of exactly zero lands on neither side and cancels.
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
    // The numbers z and n stay as solveMissingValue computed them; only the factors and variables
    // come from the quotient.
    solved.zConstants = quotient.zConstants;
    solved.nConstants = quotient.nConstants;
    solved.zVariable = quotient.zVariable;
    solved.nVariable = quotient.nVariable;
    solved.powerOfZVariable = quotient.powerOfZVariable;
    solved.powerOfNVariable = quotient.powerOfNVariable;
}

} // namespace

// The helpers are references to the shared objects, so steps are written into the one output
// helper the caller reads and clears.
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
    // An absent text is read as an empty field.
    this->inputAText = inputAText.value_or(QString());
    this->inputBText = inputBText.value_or(QString());
    this->inputCText = inputCText.value_or(QString());
    this->inputATag = inputATag;
    this->inputBTag = inputBTag;
    this->inputCTag = inputCTag;
    // The template that processInputs receives: the three fields in the proportion, with
    // LocalizedString::kzFull() as the fixed last denominator.
    inputFormat = QStringLiteral("\\frac{%0}{%1} = \\frac{%2}{") % LocalizedString::kzFull()
                  % u'}';

    // Each calculation starts with fractions off; the reader turns them on.
    mathOperation.withFraction = false;
    // A snapshot taken on entry, so a failure trims back to exactly what the caller had, even if
    // the caller did not clear.
    const qsizetype stepsBefore = outputHelper.solutionSteps.size();
    const int counterBefore = outputHelper.solutionStepCounter;
    // The counter is restored too; otherwise the next calculation would number its steps after the
    // discarded ones.
    const auto failure = [&](const QString &key, const std::optional<QList<int>> &tags) {
        // The steps written so far belong to no solution.
        outputHelper.solutionSteps.resize(stepsBefore);
        outputHelper.solutionStepCounter = counterBefore;
        PercentageResult result;
        result.errorKey = key;
        result.errorTags = tags;
        return result;
    };

    // Read errors come first, then missing fields, then unsolvable combinations; each passes its
    // own key and tags.
    if (const auto error = readPercentageInputs())
        return failure(error->key, error->tags);
    if (const auto missing = inputManager.checkMissingInputs(2, false, {}))
        return failure(missing->key, missing->tags);
    if (const auto error = checkSolvable())
        return failure(error->key, error->tags);

    // The steps can still fail when a double overflowed or underflowed. Blame then falls on the
    // two fields that were given.
    if (!addPercentageSteps(solveMissingValue()))
        return failure(inputParameterError, givenTags());

    PercentageResult result;
    result.solutionSteps = outputHelper.solutionSteps;
    result.a = a;
    result.b = b;
    result.c = c;
    result.d = d;
    result.withFraction = withFraction;
    result.missingInput = missingInput;
    // By now a, b and c all hold a number. The chart is added only when the percentage has a
    // finite value.
    if (ChartGroup chart = percentageChartGroup(*a, *b, *c); !chart.isEmpty())
        result.chartSteps.append(chart);
    return result;
}

std::optional<OvraPercentageCalculator::InputError> OvraPercentageCalculator::readPercentageInputs()
{
    const ReadResult read = inputManager.processInputs(
        {inputAText, inputBText, inputCText}, {inputATag, inputBTag, inputCTag}, {},
        {inputFormat}, true, true, false, FormatMode::formula, QString(), QString(), 2, false, {});
    // The input manager's key and tags are passed on unchanged.
    if (read.errorKey)
        return InputError{*read.errorKey, read.errorTags};

    // The digits are replaced on every read. d keeps its object, but its z is set to 100 each
    // time.
    a = read.allInputs->at(0);
    b = read.allInputs->at(1);
    c = read.allInputs->at(2);
    d->z = 100.0;
    // This flag chooses between the plain and the fraction formulas in solveMissingValue.
    withFraction = inputManager.isWithFraction;
    return std::nullopt;
}

std::optional<OvraPercentageCalculator::InputError> OvraPercentageCalculator::checkSolvable() const
{
    // With all three given there is nothing to solve, so all three tags are at fault.
    if (a->z && b->z && c->z)
        return InputError{tooManyInputValues, QList<int>{inputATag, inputBTag, inputCTag}};
    // part ÷ whole = percentage ÷ 100: a missing whole is found by dividing
    // by the percentage, a missing percentage by dividing by the whole.
    if (!b->z && *c->z == 0.0)
        return InputError{inputZeroInDenominator, QList<int>{inputCTag}};
    // A missing percentage divides by the whole. For example, part 5 with whole 0 gives 5 · 100 ÷
    // 0.
    if (!c->z && *b->z == 0.0)
        return InputError{inputZeroInDenominator, QList<int>{inputBTag}};
    return std::nullopt;
}

QList<int> OvraPercentageCalculator::givenTags() const
{
    // missingInput 0 to 2 matches the tag order. For example, 1 leaves {inputATag, inputCTag}.
    QList<int> tags{inputATag, inputBTag, inputCTag};
    tags.removeAt(missingInput);
    return tags;
}

Digit &OvraPercentageCalculator::solveMissingValue()
{
    // Exactly one field is without a number here.
    if (!a->z) {
        missingInput = 0;
        // Part = whole · percentage ÷ 100. For example, b 200 and c 15 give 3000 ÷ 100 = 30. The
        // fraction form divides each z by its own n.
        a->z = withFraction ? (d->n * *b->z * *c->z) / (*d->z * c->n * b->n)
                            : *b->z * *c->z / *d->z;
        return *a;
    }
    if (!b->z) {
        missingInput = 1;
        // Whole = part · 100 ÷ percentage. For example, a 30 and c 15 give 200.
        b->z = withFraction ? (c->n * *d->z * *a->z) / (*c->z * d->n * a->n)
                            : *d->z * *a->z / *c->z;
        return *b;
    }
    missingInput = 2;
    // Percentage = part · 100 ÷ whole. For example, a 30 and b 200 give 15.
    c->z = withFraction ? (*d->z * *a->z * b->n) / (a->n * d->n * *b->z) : *d->z * *a->z / *b->z;
    return *c;
}

DigitPtr OvraPercentageCalculator::quotientOf(const Digit &product, const Digit &divisor) const
{
    // A zero quotient gets no variables, because zero has none to keep.
    DigitPtr quotient = mathOperation.divide(product, divisor, false);
    if (*quotient->z != 0.0)
        setQuotientVariables(*quotient, product, divisor);
    return quotient;
}

void OvraPercentageCalculator::addNumberedStep(const QString &titleWord, const QString &latex)
{
    // Incremented first, so after a cleared counter the first step is number 1.
    ++outputHelper.solutionStepCounter;
    // The table places the number ("Step %1", "%1단계"); a text without the
    // placeholder (no table) is followed by it.
    const QString number = QString::number(outputHelper.solutionStepCounter);
    QString stepNumber = LocalizedString::step();
    // With counter 3, "Step %1" becomes "Step 3", and "Step" without a placeholder becomes "Step
    // 3" as well.
    if (stepNumber.contains(QLatin1String("%1")))
        stepNumber.replace(QLatin1String("%1"), number);
    else
        stepNumber += u' ' + number;
    const QString title = stepNumber % QStringLiteral("    ") % titleWord;
    outputHelper.addStep(title, latex);
}

bool OvraPercentageCalculator::addPercentageSteps(Digit &solved)
{
    // The values are written as given; the solved field's number is written only in the result
    // line.
    const QString fa = latexOf(*a);
    const QString fb = latexOf(*b);
    const QString fc = latexOf(*c);
    const QString fd = latexOf(*d);
    // The factor 100 in the form factorLatex writes; cases 1 and 2 reuse it.
    const QString timesD = times(factorLatex(fd));

    // The result step; the solved value first takes the quotient's factors.
    // The solved value's denominator is 1, so only a fraction quotient shows.
    const auto resultLine = [&solved](const QString &symbol, const Digit &quotient) {
        // The quotient is shown between the symbol and the value only when divide left a
        // denominator other than 1.
        QString latex = symbol;
        if (quotient.n != 1.0)
            latex += QStringLiteral(" = ") % latexOf(quotient);
        // This must come before latexOf(solved), so the solved value is written with the
        // quotient's constants and variables.
        takeFactors(solved, quotient);
        return QString(latex % QStringLiteral(" = ") % latexOf(solved));
    };
    // Every number written must be the one meant.
    const auto carried = [&solved](const Digit &product, const Digit &quotient, bool zero) {
        // The product and quotient are zero exactly when a factor of the product is zero.
        // Otherwise a zero, or any infinity, means the doubles lost the value.
        return isCarried(product, zero) && isCarried(quotient, zero) && isCarried(solved, zero);
    };

    switch (missingInput) {
    case 0: {
        const QString &part = LocalizedString::kzPart();
        const QString timesB = times(factorLatex(fb));
        // Multiplies both sides by the whole. For example, b 200 and c 15 give product 3000, then
        // 3000 ÷ 100, then part = 30.
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % part % QStringLiteral("}{") % fb
                            % QStringLiteral("} = \\frac{") % fc % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| ") % timesB);
        addNumberedStep(LocalizedString::multiplication(),
                        part % QStringLiteral(" = \\frac{") % fc % timesB
                            % QStringLiteral("}{") % fd % u'}');
        const DigitPtr product = mathOperation.multiply(*c, *b);
        addNumberedStep(LocalizedString::division(),
                        part % QStringLiteral(" = \\frac{") % latexOf(*product)
                            % QStringLiteral("}{") % fd % u'}');
        const DigitPtr quotient = quotientOf(*product, *d);
        addNumberedStep(LocalizedString::result(), resultLine(part, *quotient));
        // c · b is zero exactly when b or c is.
        return carried(*product, *quotient, *b->z == 0.0 || *c->z == 0.0);
    }
    case 1: {
        const QString &whole = LocalizedString::kzWhole();
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("}{") % whole
                            % QStringLiteral("} = \\frac{") % fc % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| \\cdot ") % whole);
        // An untitled step does not advance the counter, so numbering runs straight past it. It
        // multiplies by 100 and divides by the percentage.
        outputHelper.addStep(QString(), fa % QStringLiteral(" = \\frac{") % fc
                                            % QStringLiteral("}{") % fd
                                            % QStringLiteral("}\\cdot ") % whole
                                            % QStringLiteral("\\quad| ") % timesD
                                            % QStringLiteral(" :") % factorLatex(fc));
        // For example, a 30 and c 15: 30 · 100 ÷ 15 gives whole = 200.
        addNumberedStep(LocalizedString::multiplication(),
                        QStringLiteral("\\frac{") % fa % timesD
                            % QStringLiteral("}{") % fc % QStringLiteral("} = ") % whole);
        const DigitPtr product = mathOperation.multiply(*a, *d);
        addNumberedStep(LocalizedString::division(),
                        QStringLiteral("\\frac{") % latexOf(*product) % QStringLiteral("}{") % fc
                            % QStringLiteral("} = ") % whole);
        const DigitPtr quotient = quotientOf(*product, *c);
        addNumberedStep(LocalizedString::result(), resultLine(whole, *quotient));
        return carried(*product, *quotient, *a->z == 0.0);
    }
    // missingInput is 2 here. For example, a 30 and b 200 give 3000 ÷ 200, so the percentage is
    // 15.
    default: { // 2: the percentage
        const QString &percent = LocalizedString::kzPercent();
        addNumberedStep(LocalizedString::convert(),
                        QStringLiteral("\\frac{") % fa % QStringLiteral("}{") % fb
                            % QStringLiteral("} = \\frac{") % percent % QStringLiteral("}{") % fd
                            % QStringLiteral("}\\quad| ") % timesD);
        addNumberedStep(LocalizedString::multiplication(),
                        QStringLiteral("\\frac{") % fa % timesD
                            % QStringLiteral("}{") % fb % QStringLiteral("} = ") % percent);
        const DigitPtr product = mathOperation.multiply(*a, *d);
        addNumberedStep(LocalizedString::division(),
                        QStringLiteral("\\frac{") % latexOf(*product) % QStringLiteral("}{") % fb
                            % QStringLiteral("} = ") % percent);
        const DigitPtr quotient = quotientOf(*product, *b);
        addNumberedStep(LocalizedString::result(), resultLine(percent, *quotient));
        // a · 100 is zero exactly when a is.
        return carried(*product, *quotient, *a->z == 0.0);
    }
    }
}
