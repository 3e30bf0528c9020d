/*
 * Turns the texts of a calculator's input fields into Digits. processInputs stores the call's
 * texts, identifiers and flags in the one shared instance, checks for missing fields, parses each
 * field through readField and parseTerm, rechecks fields that held only brackets, then runs the
 * post-processing steps in a fixed order. Failures come back as ReadResult error keys with the
 * identifiers of the fields at fault, and tags when tags were given. readDigits uses the same
 * grammar without changing the manager's members.
 */
#include "engine/input/OvraInputManager.h"

#include "engine/input/StrictNumber.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"


namespace {

const QString slash = QStringLiteral("/");
// A double gives back up to fifteen significant decimal digits unchanged.
constexpr int maxSignificantDigits = 15;

QString withoutBrackets(QString text)
{
    // Brackets carry no meaning to the reader: "(-3)" reads as "-3".
    text.remove(u'(');
    text.remove(u')');
    return text;
}

} // namespace

OvraInputManager &OvraInputManager::shared()
{
    static OvraInputManager manager;
    return manager;
}

OvraInputManager::OvraInputManager()
    : outputHelper(OvraStringOutput::shared())
    , digit(makeDigit())
{
}

ReadResult OvraInputManager::processInputs(
    const QStringList &texts, const QList<int> &tags, const QStringList &fieldIds,
    const QStringList &formats, bool withInputStep, bool allFractionIfOccuredOnce,
    bool decimalEliminationForced, FormatMode formatMode, const QString &subcategory,
    const QString &topic, int requiredCount, bool allRequired,
    const QStringList &requiredFieldIds)
{
    // The shared instance keeps these members between calls, so each call resets them first.
    isAnyNumberChanged = false;
    isWithFraction = false;
    isAllFractionIfOccuredOnce = allFractionIfOccuredOnce;
    isDecimalEliminationForced = decimalEliminationForced;
    inputFormatMode = formatMode;
    allTextFieldTexts = texts;
    inputFormat = formats;
    this->subcategory = subcategory;
    this->topic = topic;
    allInputs.clear();
    inputSymbols.clear();

    // Given tags replace the field identifiers: tag 7 becomes id "7", so errors can report both
    // forms.
    isTagUsed = !tags.isEmpty();
    if (isTagUsed) {
        allTextFieldIds.clear();
        for (int tag : tags)
            allTextFieldIds.append(QString::number(tag));
    } else {
        allTextFieldIds = fieldIds;
    }

    // isWithFraction is copied as set so far, so a caller learns a fraction was seen even on
    // failure.
    const auto failure = [this](const InputError &error) {
        ReadResult result;
        result.errorKey = error.key;
        result.errorTags = error.tags;
        result.errorFieldIds = error.fieldIds;
        result.isWithFraction = isWithFraction;
        return result;
    };

    if (const auto missing = checkMissingInputs(requiredCount, allRequired, requiredFieldIds))
        return failure(*missing);

    if (const auto error = parseInputs(texts))
        return failure(errorForFields(error->key, {error->fieldIndex}));

    // A field of nothing but brackets passed the check above as filled, yet
    // holds no number: check again with such fields taken as empty, so no
    // caller meets more missing numbers than it allowed for.
    QStringList readTexts = texts;
    bool anyFilledWithoutNumber = false;
    for (qsizetype i = 0; i < readTexts.size(); ++i) {
        // After parseInputs, allInputs[i] belongs to text i; a non-empty text without z held only
        // brackets.
        if (!readTexts[i].isEmpty() && !allInputs[i]->z) {
            readTexts[i].clear();
            anyFilledWithoutNumber = true;
        }
    }
    if (anyFilledWithoutNumber) {
        if (const auto missing =
                missingInputs(readTexts, requiredCount, allRequired, requiredFieldIds))
            return failure(*missing);
    }

    // A fraction is calculated in whole numbers; they must be the typed ones.
    const QList<DecimalExpansion> expansions = decimalExpansions();
    for (qsizetype i = 0; i < expansions.size(); ++i) {
        // An input is expanded only when both whole numbers are held exactly; otherwise the field
        // is a parameter error.
        if (expansions[i].places > 0 && (!expansions[i].z || !expansions[i].n))
            return failure(errorForFields(QStringLiteral("inputParameterError"), {int(i)}));
    }

    if (inputFormatMode == FormatMode::variables)
        resolveInputSymbols();
    if (withInputStep)
        addInputStep(true);
    expandDecimals(expansions);
    cancelDownInputs();
    normalizeSigns();
    // The second step is written only when a later step set isAnyNumberChanged, and only in
    // formula mode.
    if (isAnyNumberChanged && inputFormatMode == FormatMode::formula && withInputStep)
        addInputStep(false);

    ReadResult result;
    result.allInputs = allInputs;
    result.isWithFraction = isWithFraction;
    result.solutionSteps = outputHelper.solutionSteps;
    return result;
}

std::optional<OvraInputManager::InputError>
OvraInputManager::checkMissingInputs(int requiredCount, bool allRequired,
                                     const QStringList &requiredFieldIds) const
{
    return missingInputs(allTextFieldTexts, requiredCount, allRequired, requiredFieldIds);
}

std::optional<OvraInputManager::InputError>
OvraInputManager::missingInputs(const QStringList &texts, int requiredCount, bool allRequired,
                                const QStringList &requiredFieldIds) const
{
    QList<int> missing;
    // With required ids given, each of those fields that is empty is missing; other fields are not
    // counted.
    if (!requiredFieldIds.isEmpty()) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].isEmpty() && requiredFieldIds.contains(allTextFieldIds.value(i)))
                missing.append(int(i));
        }
        if (missing.isEmpty())
            return std::nullopt;
    } else {
        // Otherwise fields are scanned in order until enough are filled. Example: requiredCount 2
        // with "", "3", "4" passes at the third field; with "", "3", "" it reports fields 0 and 2.
        const qsizetype target = allRequired ? texts.size() : requiredCount;
        qsizetype filled = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].isEmpty())
                missing.append(int(i));
            else
                ++filled;
            if (filled >= target)
                return std::nullopt;
        }
    }
    return errorForFields(QStringLiteral("notEnoughInputValues"), missing);
}

OvraInputManager::InputError OvraInputManager::errorForFields(const QString &key,
                                                              const QList<int> &fieldIndexes) const
{
    // tags stays absent unless tags were given; then it lists the same fields as integers.
    InputError error{key, std::nullopt, {}};
    if (isTagUsed)
        error.tags.emplace();
    for (int index : fieldIndexes) {
        // value() gives an empty id for an index beyond the stored ids.
        const QString id = allTextFieldIds.value(index);
        error.fieldIds.append(id);
        if (isTagUsed)
            error.tags->append(id.toInt());
    }
    return error;
}

std::optional<OvraInputManager::FieldError> OvraInputManager::parseInputs(const QStringList &texts)
{
    bool anyFraction = false;
    // The fraction flag is kept even when a field then fails.
    const std::optional<int> badField = scanFractions(texts, &anyFraction);
    if (anyFraction)
        isWithFraction = true;
    if (badField)
        return FieldError{QStringLiteral("inputParameterError"), *badField};

    // Once any field has a "/", all-fraction mode reads every field as a fraction, a plain number
    // getting denominator 1.
    const bool allFractionMode = isWithFraction && isAllFractionIfOccuredOnce;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        DigitPtr number = makeDigit();
        if (const auto error = readField(texts[i], allFractionMode, *number))
            return FieldError{*error, int(i)};
        // An empty field still gets a Digit, with z unset, so indexes stay aligned with the texts.
        allInputs.append(number);
    }
    return std::nullopt;
}


std::optional<QList<DigitPtr>> OvraInputManager::readDigits(const QStringList &texts,
                                                           bool allFractionIfOccuredOnce) const
{
    bool anyFraction = false;
    if (scanFractions(texts, &anyFraction))
        return std::nullopt;

    const bool allFractionMode = anyFraction && allFractionIfOccuredOnce;
    QList<DigitPtr> digits;
    digits.reserve(texts.size());
    for (const QString &text : texts) {
        DigitPtr number = makeDigit();
        if (readField(text, allFractionMode, *number))
            return std::nullopt;
        digits.append(number);
    }
    return digits;
}

std::optional<int> OvraInputManager::scanFractions(const QStringList &texts, bool *anyFraction)
{
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const qsizetype slashes = texts[i].count(u'/');
        if (slashes == 0)
            continue;
        *anyFraction = true;
        // Sets the shared arithmetic flag, for readDigits too; nothing here clears it.
        OvraMathOperation::shared().withFraction = true;
        // Example: "1/2/3" stops the scan at that field; later fields are not checked.
        if (slashes >= 2)
            return int(i);
    }
    return std::nullopt;
}

std::optional<QString> OvraInputManager::readField(const QString &rawText, bool allFractionMode,
                                                   Digit &digit)
{
    const QString text = withoutBrackets(rawText);
    const bool hasSlash = text.contains(u'/');

    if (!allFractionMode && !hasSlash) {
        if (text.isEmpty())
            return std::nullopt;
        const TermResult term = parseTerm(text);
        if (term.errorKey)
            return term.errorKey;
        digit.z = term.value;
        digit.zConstants = term.constants;
        digit.zVariable = term.variableName;
        digit.powerOfZVariable = term.power;
        return std::nullopt;
    }

    QString numeratorText = text;
    QString denominatorText = QStringLiteral("1");
    if (hasSlash) {
        // Empty pieces are dropped, so "/4" and "3/" give one piece and fail as incomplete.
        const QStringList pieces = text.split(slash, Qt::SkipEmptyParts);
        if (pieces.size() < 2)
            return QStringLiteral("fractionIncomplete");
        numeratorText = pieces.first();
        denominatorText = pieces.last();
    }
    // An empty field reads as no number in all-fraction mode too.
    if (text.isEmpty())
        return std::nullopt;

    const TermResult numerator = parseTerm(numeratorText);
    if (numerator.errorKey)
        return numerator.errorKey;
    const TermResult denominator = parseTerm(denominatorText);
    if (denominator.errorKey)
        return denominator.errorKey;
    // value is present here, since parseTerm sets an error key whenever it is absent; "3/0" fails.
    if (*denominator.value == 0.0)
        return QStringLiteral("inputZeroInDenominator");

    digit.z = numerator.value;
    digit.zConstants = numerator.constants;
    digit.zVariable = numerator.variableName;
    digit.powerOfZVariable = numerator.power;
    digit.n = *denominator.value;
    digit.nConstants = denominator.constants;
    digit.nVariable = denominator.variableName;
    digit.powerOfNVariable = denominator.power;
    return std::nullopt;
}

TermResult OvraInputManager::parseTerm(QString text)
{
    // Strips at most one natural constant, then at most one variable letter, both at the end, and
    // reads a strict number from what remains.
    TermResult term;
    if (const auto error = findNaturalConstants(text, &term.constants)) {
        term.errorKey = error;
        return term;
    }
    // A bare constant (or its negative) stands for one of it.
    for (const NaturalConstant &constant : std::as_const(term.constants)) {
        // With a constant key k: "k" becomes "1", "-k" becomes "-1", "2k" becomes "2".
        if (text == constant.key || text == u'-' + constant.key)
            text.replace(constant.key, QStringLiteral("1"));
        else
            text.remove(constant.key);
    }

    if (const auto error = findVariable(text, &term.variableName)) {
        term.errorKey = error;
        return term;
    }
    if (!term.variableName.isEmpty()) {
        term.power = 1.0;
        // The same for the variable: "x" reads as 1, "3x" as 3, each with power 1.
        if (text == term.variableName || text == u'-' + term.variableName)
            text.replace(term.variableName, QStringLiteral("1"));
        else
            text.remove(term.variableName);
    }

    term.value = readStrictNumber(text);
    // More digits than a double carries would silently compute with another number.
    if (!term.value || significantDigits(text) > maxSignificantDigits)
        term.errorKey = QStringLiteral("inputParameterError");
    return term;
}

std::optional<QString> OvraInputManager::findNaturalConstants(const QString &text,
                                                              QList<NaturalConstant> *constants)
{
    qsizetype count = 0;
    const NaturalConstant *found = nullptr;
    // Occurrences of all constants are summed, so a repeated or a second constant is too many;
    // with count 1, found is the only constant present.
    for (const NaturalConstant &constant : NaturalConstant::all()) {
        const qsizetype occurrences = text.count(constant.key);
        if (occurrences > 0)
            found = &constant;
        count += occurrences;
    }
    if (count > 1)
        return QStringLiteral("toManyNaturalConstantsInSubstring");
    if (count == 1) {
        // A single constant must end the text: "2k" passes, "k2" fails.
        if (!text.endsWith(found->key))
            return QStringLiteral("naturalConstantInWrongPositionOfSubstring");
        constants->append(*found);
    }
    return std::nullopt;
}

std::optional<QString> OvraInputManager::findVariable(const QString &text, QString *name)
{
    // Letters are code points: a letter outside the basic plane is one
    // character made of two UTF-16 units.
    QString letters;
    int letterCount = 0;
    bool lastIsLetter = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        lastIsLetter = QChar::isLetter(codePoint);
        if (lastIsLetter) {
            ++letterCount;
            // A second letter anywhere fails at once.
            if (letterCount >= 2)
                return QStringLiteral("toManyVariablesInSubstring");
            letters = QString::fromUcs4(&codePoint, 1);
        }
    }
    // A lone letter must be the last character, so "x2" fails.
    if (letterCount == 1 && !lastIsLetter)
        return QStringLiteral("naturalConstantInWrongPositionOfSubstring");
    *name = letters;
    return std::nullopt;
}
