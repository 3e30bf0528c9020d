#pragma once

#include "engine/catalogs/Symbol.h"
#include "engine/input/FormatMode.h"
#include "engine/input/ReadResult.h"
#include "engine/input/TermResult.h"
#include "engine/number/Digit.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class OvraStringOutput;

// Reads the texts of a calculator's input fields into Digits, checks them and
// writes the given values as the first solution steps. One per process.
class OvraInputManager
{
public:
    // The fields at fault of a failed check.
    struct InputError
    {
        QString key;
        std::optional<QList<int>> tags; // when the fields carry tags
        QStringList fieldIds;
    };

    static OvraInputManager &shared();

    ReadResult processInputs(const QStringList &texts, const QList<int> &tags,
                             const QStringList &fieldIds, const QStringList &formats,
                             bool withInputStep, bool allFractionIfOccuredOnce,
                             bool decimalEliminationForced, FormatMode formatMode,
                             const QString &subcategory, const QString &topic,
                             int requiredCount, bool allRequired,
                             const QStringList &requiredFieldIds);

    // Works on the texts and identifiers of the last processInputs call.
    std::optional<InputError> checkMissingInputs(int requiredCount, bool allRequired,
                                                 const QStringList &requiredFieldIds) const;

    // The same grammar without steps or error detail; nothing on any failure.
    std::optional<QList<DigitPtr>> readDigits(const QStringList &texts,
                                              bool allFractionIfOccuredOnce) const;

    // The larger count of fraction digits of two number texts.
    static int decimalPlaces(const QString &text1, const QString &text2);

    OvraStringOutput &outputHelper;
    QStringList stringInputs;
    bool isTagUsed = false;
    QStringList allTextFieldIds;
    QList<DigitPtr> allInputs;
    QStringList allTextFieldPlaceholder;
    QStringList inputFormat;
    QList<Symbol> inputSymbols;
    QStringList allTextFieldTexts;
    QString subcategory;
    QString topic;
    FormatMode inputFormatMode = FormatMode::formula;
    bool isAllFractionIfOccuredOnce = true;
    bool isDecimalEliminationForced = false;
    bool isWithFraction = false;
    bool isAnyNumberChanged = false;
    DigitPtr digit;

private:
    struct FieldError
    {
        QString key;
        int fieldIndex = 0;
    };

    OvraInputManager();

    std::optional<InputError> missingInputs(const QStringList &texts, int requiredCount,
                                            bool allRequired,
                                            const QStringList &requiredFieldIds) const;
    InputError errorForFields(const QString &key, const QList<int> &fieldIndexes) const;

    std::optional<FieldError> parseInputs(const QStringList &texts);
    // Fraction scan: sets the arithmetic flag on a "/"; the first field with
    // two or more "/" fails.
    static std::optional<int> scanFractions(const QStringList &texts, bool *anyFraction);
    // One field text into a Digit (absent for an empty text), or an error key.
    static std::optional<QString> readField(const QString &text, bool allFractionMode,
                                            Digit &digit);
    static TermResult parseTerm(QString text);
    static std::optional<QString> findNaturalConstants(const QString &text,
                                                       QList<NaturalConstant> *constants);
    static std::optional<QString> findVariable(const QString &text, QString *name);

    // The power of ten that makes whole numbers of an input's decimals, and
    // those whole numbers where a double holds them exactly.
    struct DecimalExpansion
    {
        QString zText; // every digit of the parts
        QString nText;
        int places = 0; // 0: nothing to expand
        std::optional<double> z;
        std::optional<double> n;
    };
    // One per input; places 0 for the inputs that stay as they are.
    QList<DecimalExpansion> decimalExpansions() const;

    // Post-processing of a successful parse, in calling order.
    void resolveInputSymbols();
    void addInputStep(bool first);
    void expandDecimals(const QList<DecimalExpansion> &expansions);
    void cancelDownInputs();
    void normalizeSigns();

    QString unitText(int inputIndex) const;
};
