// The post-processing of a successful read: the given values as steps,
// decimals expanded to fractions, fractions cancelled down, signs moved up.

#include "engine/input/OvraInputManager.h"

#include "engine/catalogs/OvraFormulaSymbol.h"
#include "engine/catalogs/OvraFormulaUnit.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/NumberText.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/LocalizedString.h"

#include <QStringBuilder>

#include <optional>

namespace {

// Stands in for every input without a numerator when addInputStep lists the given values.
const QString unknownValue = QStringLiteral(" ? ");

// Fraction digits of a number text: the digits after its last ".", if any.
int fractionDigits(const QString &text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    if (dot < 0)
        return 0;
    const QStringView piece = QStringView(text).mid(dot + 1);
    if (piece.isEmpty())
        return 0;
    // Any non-digit after the last dot, such as the exponent in "1.5e-3", makes the count 0, as do
    // "12." and texts with no dot.
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    return int(piece.size());
}

// A decimal text times 10^places as a whole number; nothing when a double
// cannot hold that whole number exactly.
std::optional<double> scaledExactly(const QString &decimalText, int places)
{
    // The whole number is m * 10^tens, m without trailing zeros.
    constexpr qint64 limit = qint64(1) << 53;
    // Precondition: places is at least the text's own fraction digits, as decimalPlaces
    // guarantees, so tens starts at zero or above.
    qint64 m = 0;
    int tens = places - fractionDigits(decimalText);
    int zeros = 0;
    for (QChar c : decimalText) {
        if (c == u'0') {
            ++zeros;
        } else if (c >= u'1' && c <= u'9') {
            // Each nonzero digit first pays for the zeros held back since the last one, then takes
            // one more shift for itself; leading zeros only multiply 0. Tracing "1.200" with
            // places 3: tens is 0, m becomes 1 then 12, and two zeros stay pending.
            for (; zeros >= 0; --zeros) {
                m *= 10;
                if (m >= limit)
                    return std::nullopt;
            }
            zeros = 0;
            m += c.unicode() - u'0';
            if (m >= limit)
                return std::nullopt;
        }
    }
    // Pending trailing zeros move into tens instead of m. For "1.200", tens becomes 2 and the
    // result is 12 * 100 = 1200. For "2.5" with places 2, tens is 1 and m is 25, giving 250.
    tens += m == 0 ? 0 : zeros;
    // Exact when the odd part, m's odd part times 5^tens, stays below 2^53;
    // so tens never passes 22 and the power of ten is itself exact.
    qint64 odd = m;
    while (odd != 0 && odd % 2 == 0)
        odd /= 2;
    for (int i = 0; i < tens; ++i) {
        odd *= 5;
        if (odd >= limit)
            return std::nullopt;
    }
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // A zero m uses index 0, so any tens works for a zero text. The digit loop skips the minus
    // sign, which is applied only here.
    const double whole = double(m) * powersOfTen[m == 0 ? 0 : tens];
    return decimalText.startsWith(u'-') ? -whole : whole;
}

} // namespace

// Both parts share one scale so their ratio is kept: "0.25" and "1.5" give 2, and scaling by 100
// yields 25 over 150.
int OvraInputManager::decimalPlaces(const QString &text1, const QString &text2)
{
    return std::max(fractionDigits(text1), fractionDigits(text2));
}

void OvraInputManager::resolveInputSymbols()
{
    OvraFormulaSymbol &catalog = OvraFormulaSymbol::shared();
    for (QString &format : inputFormat) {
        // The symbol key is the first non-empty piece before an "=", with every space removed: "v
        // = %0" gives "v".
        QString key = format.split(u'=', Qt::SkipEmptyParts).value(0);
        key.remove(u' ');
        // This check runs for every format: the catalog is reloaded when it is empty or holds
        // another topic.
        if (catalog.symbols().isEmpty() || catalog.currentTopic() != topic)
            catalog.loadSymbols(topic);
        const QList<Symbol> found = catalog.symbolsMatching(subcategory, topic, key);
        // A format without a catalog record is a defect of the calculator.
        if (key.isEmpty() || found.isEmpty())
            qFatal("No symbol \"%s\" in topic \"%s\", subcategory \"%s\"", qPrintable(key),
                   qPrintable(topic), qPrintable(subcategory));
        // Every occurrence of the key in the format becomes the catalog LaTeX. Appending the
        // symbol in the same pass keeps inputSymbols[i] paired with inputFormat[i], which unitText
        // relies on.
        format.replace(key, found.first().latex);
        inputSymbols.append(found.first());
    }
}

QString OvraInputManager::unitText(int inputIndex) const
{
    // An index without a symbol yields the unit of a default-constructed Symbol, so
    // resolveInputSymbols must run first.
    return OvraFormulaUnit::shared().convertUnitText(inputSymbols.value(inputIndex).unit, false);
}

void OvraInputManager::addInputStep(bool first)
{
    QStringList values;
    // With first set, values are printed raw: both parts keep their stored signs and a zero
    // numerator is not shortened.
    for (const DigitPtr &input : std::as_const(allInputs))
        values.append(input->z ? digitLatex(*input, {}, 0, false, first, 10) : unknownValue);

    const QString &title =
        isAnyNumberChanged ? LocalizedString::modifiedInput() : LocalizedString::yourInput();

    // In formula mode the single format holds %0, %1, ... and the whole line becomes one step.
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
        // The trailing newline marks the end of the given value; expandDecimals turns it into " =
        // " when it appends an expansion to this step.
        latex += u' ' + unitText(int(i)) + u'\n';
        outputHelper.addStep(i == 0 ? title : QString(), latex);
    }
}

QList<OvraInputManager::DecimalExpansion> OvraInputManager::decimalExpansions() const
{
    QList<DecimalExpansion> expansions(allInputs.size());
    for (qsizetype i = 0; i < allInputs.size(); ++i) {
        const Digit &input = *allInputs[i];
        // A fraction is wanted in three cases: all-fraction mode once fractions have occurred,
        // forced decimal elimination, or an input that already has a denominator other than 1.
        const bool fractionWanted = (isWithFraction && isAllFractionIfOccuredOnce)
                                    || isDecimalEliminationForced || input.n != 1.0;
        // Skipped inputs keep a default-constructed entry, so the list stays index-aligned with
        // allInputs as expandDecimals expects.
        if (!input.z || !fractionWanted)
            continue;
        DecimalExpansion &expansion = expansions[i];
        expansion.zText = exactDecimalText(*input.z);
        expansion.nText = exactDecimalText(input.n);
        expansion.places = decimalPlaces(expansion.zText, expansion.nText);
        // Texts "0.25" and "1" give places 2, so the digit becomes 25 over 100; texts with no
        // fraction digits are not scaled.
        if (expansion.places > 0) {
            expansion.z = scaledExactly(expansion.zText, expansion.places);
            expansion.n = scaledExactly(expansion.nText, expansion.places);
        }
    }
    return expansions;
}

void OvraInputManager::expandDecimals(const QList<DecimalExpansion> &expansions)
{
    QList<std::pair<int, QString>> changed; // input index and its entry
    for (qsizetype i = 0; i < allInputs.size(); ++i) {
        Digit &input = *allInputs[i];
        const DecimalExpansion &expansion = expansions[i];
        // A nonzero places is taken to mean both scaled values are present, since they are
        // dereferenced below.
        if (expansion.places == 0)
            continue;

        // The old LaTeX must be taken before z and n are overwritten. The scale text is "1"
        // followed by places zeros, so places 2 shows "100".
        const QString oldLatex = digitLatex(input);
        const QString latex = expansionLatex(input, expansion.zText, expansion.nText,
                                             u'1' + QString(expansion.places, u'0'));
        input.z = *expansion.z;
        input.n = *expansion.n;
        const QString newLatex = digitLatex(input);

        // Formula mode has no line per input, so its entry repeats the old value. In the other
        // mode the old value already stands on the input's step.
        if (inputFormatMode == FormatMode::formula)
            changed.append({int(i), oldLatex % QStringLiteral(" = ") % latex
                                        % QStringLiteral(" = ") % newLatex});
        else
            changed.append({int(i), latex % QStringLiteral(" = ") % newLatex});
        isAnyNumberChanged = true;
        // Once a decimal has become a fraction, isWithFraction keeps later steps working in
        // fractions.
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
        // Steps are found by the format text before its placeholder: "a = %0" matches every step
        // starting with "a = ".
        const QString prefix = QString(inputFormat.value(i)).remove(QStringLiteral("%0"));
        for (SolutionStep &step : outputHelper.solutionSteps) {
            QString &latex = step[QStringLiteral("latexStr")];
            if (!latex.startsWith(prefix))
                continue;
            // The newline left by addInputStep becomes " = ", so "a = 0.25 m" grows to "a = 0.25 m
            // = ... = \frac{25}{100} m".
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
        // The line shows the raw input in front of the reduction LaTeX that cancelDown built.
        const QString latex = digitLatex(*input, {}, 0, false, true, 10) % QStringLiteral("= ")
                              % reduction->latex;
        // The list now holds the new reduced digit; any other holder of the old DigitPtr keeps the
        // unreduced one.
        input = reduction->reduced;
        isAnyNumberChanged = true;
        outputHelper.addStep(firstStep ? LocalizedString::cancelMath() : QString(), latex);
        firstStep = false;
    }
}

void OvraInputManager::normalizeSigns()
{
    for (const DigitPtr &input : std::as_const(allInputs)) {
        // Both signs flip, so the value stays the same: 3 over -4 becomes -3 over 4. The change is
        // made in place, is seen by every holder of the digit, and adds no step.
        if (input->z && input->n < 0.0) {
            input->z = -*input->z;
            input->n = -input->n;
            isAnyNumberChanged = true;
        }
    }
}
