// The post-processing of a successful read: the given values as steps,
// decimals expanded to fractions, fractions cancelled down, signs moved up.

#include "engine/input/OvraInputManager.h"

#include "engine/catalogs/OvraFormulaSymbol.h"
#include "engine/catalogs/OvraFormulaUnit.h"
#include "engine/input/StrictNumber.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/NumberText.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/LocalizedString.h"

#include <QStringBuilder>

#include <cmath>

namespace {

const QString unknownValue = QStringLiteral(" ? ");

// Fraction digits of a "%g" text: the digits after its last ".", if any.
int fractionDigits(const QString &text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    if (dot < 0)
        return 0;
    const QStringView piece = QStringView(text).mid(dot + 1);
    if (piece.isEmpty())
        return 0;
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return int(piece.size());
}

// Halves away from zero, as the C round does.
double scaledAndRounded(const QString &gText, double scale)
{
    return std::round(scale * readStrictNumber(gText, true).value_or(0.0));
}

} // namespace

int OvraInputManager::decimalPlaces(const QString &text1, const QString &text2)
{
    return std::max(fractionDigits(text1), fractionDigits(text2));
}

void OvraInputManager::resolveInputSymbols()
{
    OvraFormulaSymbol &catalog = OvraFormulaSymbol::shared();
    for (QString &format : inputFormat) {
        QString key = format.split(u'=', Qt::SkipEmptyParts).value(0);
        key.remove(u' ');
        if (catalog.symbols().isEmpty() || catalog.currentTopic() != topic)
            catalog.loadSymbols(topic);
        const QList<Symbol> found = catalog.symbolsMatching(subcategory, topic, key);
        // A format without a catalog record is a defect of the calculator.
        if (key.isEmpty() || found.isEmpty())
            qFatal("No symbol \"%s\" in topic \"%s\", subcategory \"%s\"", qPrintable(key),
                   qPrintable(topic), qPrintable(subcategory));
        format.replace(key, found.first().latex);
        inputSymbols.append(found.first());
    }
}

QString OvraInputManager::unitText(int inputIndex) const
{
    return OvraFormulaUnit::shared().convertUnitText(inputSymbols.value(inputIndex).unit, false);
}

void OvraInputManager::addInputStep(bool first)
{
    QStringList values;
    for (const DigitPtr &input : std::as_const(allInputs))
        values.append(input->z ? digitLatex(*input, {}, 0, false, first, 10) : unknownValue);

    const QString &title =
        isAnyNumberChanged ? LocalizedString::modifiedInput() : LocalizedString::yourInput();

    if (inputFormatMode == FormatMode::formula) {
        QString latex = inputFormat.value(0);
        for (qsizetype i = 0; i < values.size(); ++i)
            latex.replace(u'%' + QString::number(i), values[i]);
        outputHelper.addStep(title, latex);
        return;
    }

    for (qsizetype i = 0; i < values.size(); ++i) {
        QString latex = inputFormat.value(i);
        latex.replace(QStringLiteral("%0"), values[i]);
        latex += u' ' + unitText(int(i)) + u'\n';
        outputHelper.addStep(i == 0 ? title : QString(), latex);
    }
}

void OvraInputManager::expandDecimals()
{
    QList<std::pair<int, QString>> changed; // input index and its entry
    for (qsizetype i = 0; i < allInputs.size(); ++i) {
        Digit &input = *allInputs[i];
        if (!input.z)
            continue;
        const bool fractionsWanted = (isWithFraction && isAllFractionIfOccuredOnce)
                                     || isDecimalEliminationForced || input.n != 1.0;
        if (!fractionsWanted)
            continue;
        const QString zText = percentG(*input.z);
        const QString nText = percentG(input.n);
        const int places = decimalPlaces(zText, nText);
        if (places == 0)
            continue;

        const QString oldLatex = digitLatex(input);
        const double scale = std::pow(10.0, places);
        const QString scaleText = percentG(scale);
        const QString expansion = QStringLiteral("\\frac{") % zText % QStringLiteral(" \\cdot ")
                                  % scaleText % QStringLiteral("}{") % nText
                                  % QStringLiteral(" \\cdot ") % scaleText % u'}';
        input.z = scaledAndRounded(zText, scale);
        input.n = scaledAndRounded(nText, scale);
        const QString newLatex = digitLatex(input);

        if (inputFormatMode == FormatMode::formula)
            changed.append({int(i), oldLatex % QStringLiteral(" = ") % expansion
                                        % QStringLiteral(" = ") % newLatex});
        else
            changed.append({int(i), expansion % QStringLiteral(" = ") % newLatex});
        isAnyNumberChanged = true;
        isWithFraction = true;
    }
    if (changed.isEmpty())
        return;

    if (inputFormatMode == FormatMode::formula) {
        for (const auto &[i, entry] : std::as_const(changed))
            outputHelper.addStep(i == changed.first().first ? LocalizedString::expand() : QString(),
                                 entry);
        return;
    }

    for (const auto &[i, entry] : std::as_const(changed)) {
        const QString prefix = QString(inputFormat.value(i)).remove(QStringLiteral("%0"));
        for (SolutionStep &step : outputHelper.solutionSteps) {
            QString &latex = step[QStringLiteral("latexStr")];
            if (!latex.startsWith(prefix))
                continue;
            latex.replace(u'\n', QStringLiteral(" = "));
            latex += entry % u' ' % unitText(i);
        }
    }
}

void OvraInputManager::cancelDownInputs()
{
    bool firstStep = true;
    for (DigitPtr &input : allInputs) {
        const auto reduction = OvraMathOperation::shared().cancelDown(*input);
        if (!reduction)
            continue;
        const QString latex = digitLatex(*input, {}, 0, false, true, 10) % QStringLiteral("= ")
                              % reduction->latex;
        input = reduction->reduced;
        isAnyNumberChanged = true;
        outputHelper.addStep(firstStep ? LocalizedString::cancelMath() : QString(), latex);
        firstStep = false;
    }
}

void OvraInputManager::normalizeSigns()
{
    for (const DigitPtr &input : std::as_const(allInputs)) {
        if (input->z && input->n < 0.0) {
            input->z = -*input->z;
            input->n = -input->n;
            isAnyNumberChanged = true;
        }
    }
}
