/*
 * Tests how the input manager reads calculator text fields into Digit values: plain numbers,
 * fractions, the constants π and e, and single-letter variables. Errors are reported by key and by
 * the tags or identifiers of the failing fields. A successful reading also writes solution steps
 * that expand decimals and cancel fractions when any field holds a fraction; the steps appear both
 * in the result and in the shared OvraStringOutput. The manager, OvraStringOutput and
 * OvraMathOperation are shared singletons whose state carries across calls, so init() resets the
 * output and the fraction flag before each row.
 */
#include "engine/input/OvraInputManager.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <QtTest>

using Steps = QList<SolutionStep>;
// Registered so a list of steps can serve as a QTest data column.
Q_DECLARE_METATYPE(Steps)

namespace {

// A Digit as "z/n", then the constant keys of numerator and denominator and
// the variables with their powers; "?" for an absent number.
QString describe(const Digit &d)
{
    if (!d.z)
        return QStringLiteral("?");
    // Seventeen significant digits print any double so it reads back exactly, which is why
    // rounding in the reader shows, as in 0.00012345678901234499.
    QString text = QString::number(*d.z, 'g', 17) + u'/' + QString::number(d.n, 'g', 17);
    for (const NaturalConstant &constant : d.zConstants)
        text += u' ' + constant.key;
    for (const NaturalConstant &constant : d.nConstants)
        text += QStringLiteral(" /") + constant.key;
    if (!d.zVariable.isEmpty())
        text += u' ' + d.zVariable + u'^' + QString::number(d.powerOfZVariable);
    if (!d.nVariable.isEmpty())
        text += QStringLiteral(" /") + d.nVariable + u'^' + QString::number(d.powerOfNVariable);
    return text;
}

QStringList describe(const QList<DigitPtr> &digits)
{
    QStringList texts;
    for (const DigitPtr &d : digits)
        texts.append(describe(*d));
    return texts;
}

// A step is a map of "title" and "latexStr", the form the manager writes, so rows can compare
// whole steps.
SolutionStep step(const QString &title, const QString &latex)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("latexStr"), latex}};
}

// %0, %1 and %2 take the three fields in order; an empty field shows as " ? " in the steps.
const QString percentFormat = QStringLiteral("\\frac{%0}{%1} = \\frac{%2}{KZfull}");

// The reading the percentage calculator asks for.
ReadResult readThree(const QStringList &texts)
{
    // Tags 1, 2 and 3 name the three fields, and the 2 is the required count, so one empty field
    // passes while two give notEnoughInputValues.
    return OvraInputManager::shared().processInputs(texts, {1, 2, 3}, {}, {percentFormat}, true,
                                                    true, false, FormatMode::formula, {}, {}, 2,
                                                    false, {});
}

} // namespace

class TestOvraInputManager : public QObject
{
    Q_OBJECT

private slots:
    // What the calculate screen does after every calculation.
    void init()
    {
        OvraStringOutput::shared().clear();
        // Without this reset, a "/" read in one row would leave withFraction set for the next, as
        // setsArithmeticFractionFlag shows.
        OvraMathOperation::shared().withFraction = false;
    }

    void readsNumbers_data();
    void readsNumbers();
    void reportsErrors_data();
    void reportsErrors();
    void namesFieldsByIdentifier();
    void checksRequiredFields_data();
    void checksRequiredFields();
    void setsArithmeticFractionFlag();
    void readDigits_data();
    void readDigits();
    void writesInputSteps_data();
    void writesInputSteps();
    void writesVariableSteps();
    void decimalPlaces_data();
    void decimalPlaces();
    void survivesGarbage_data();
    void survivesGarbage();
};

// Rows trace signs, brackets and symbols: a minus in the denominator moves to the numerator,
// "(3)/(4)" loses its brackets, and 0/3 becomes 0/1. π and e become constants, and any other
// letter, including one beyond the basic plane, becomes a variable of power 1.
void TestOvraInputManager::readsNumbers_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("expected");

    const auto row = [](const char *name, const QStringList &texts, const QStringList &expected) {
        QTest::newRow(name) << texts << expected;
    };
    row("one empty", {"20", "", "25"}, {"20/1", "?", "25/1"});
    row("fraction makes all fractions", {"3/4", "", "5"}, {"3/4", "?", "5/1"});
    row("negative numerator", {"-3/4", "", "1"}, {"-3/4", "?", "1/1"});
    row("negative denominator", {"3/-4", "", "1"}, {"-3/4", "?", "1/1"});
    row("brackets", {"(3)/(4)", "", "2"}, {"3/4", "?", "2/1"});
    row("zero numerator", {"0/3", "", "2"}, {"0/1", "?", "2/1"});
    row("pi", {"2π", "π", "-π"}, {"2/1 π", "1/1 π", "-1/1 π"});
    row("e", {"2e", "e", ""}, {"2/1 e", "1/1 e", "?"});
    // A constant after the slash lands among the denominator constants, printed as " /π".
    row("constant over constant", {"1/π", "", "2"}, {"1/1 /π", "?", "2/1"});
    row("variable", {"3x", "x", "-x"}, {"3/1 x^1", "1/1 x^1", "-1/1 x^1"});
    row("variable with constant", {"2xπ", "", "1"}, {"2/1 π x^1", "?", "1/1"});
    row("letter beyond the basic plane", {"2\U0001D465", "", "1"}, {"2/1 \U0001D465^1", "?", "1/1"});
    row("greek letter", {"2α", "", "1"}, {"2/1 α^1", "?", "1/1"});
    row("leading point", {".5", "", "1"}, {"0.5/1", "?", "1/1"});
    row("trailing point", {"5.", "", "1"}, {"5/1", "?", "1/1"});
    row("plus sign", {"+5", "", "1"}, {"5/1", "?", "1/1"});
    // Zeros around the digits are not significant: a double carries these exactly.
    row("fifteen significant digits", {"123456789012345", "", "0.000123456789012345"},
        {"123456789012345/1", "?", "0.00012345678901234499/1"});
    // 1234567890123450000 has fifteen significant digits followed by zeros, so it is accepted; the
    // output is the double nearest to it.
    row("fifteen digits and zeros", {"1234567890123450000", "", "-1.23456789012345000"},
        {"1.2345678901234501e+18/1", "?", "-1.23456789012345/1"});
}

void TestOvraInputManager::readsNumbers()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, expected);

    const ReadResult result = readThree(texts);
    // QVERIFY2 shows the error key when the reading fails.
    QVERIFY2(!result.errorKey, qPrintable(result.errorKey.value_or(QString())));
    QVERIFY(result.allInputs);
    QCOMPARE(describe(*result.allInputs), expected);
}

// tags lists the fields blamed: every empty field for notEnoughInputValues, otherwise the single
// field that fails.
void TestOvraInputManager::reportsErrors_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("tags");

    const auto row = [](const char *name, const QStringList &texts, const char *key,
                        const QList<int> &tags) { QTest::newRow(name) << texts << key << tags; };
    row("two empty", {"20", "", ""}, "notEnoughInputValues", {2, 3});
    row("all empty", {"", "", ""}, "notEnoughInputValues", {1, 2, 3});
    // Brackets are dropped before reading, so "()" and "(())" count as empty fields.
    row("brackets only and empty", {"20", "()", ""}, "notEnoughInputValues", {2, 3});
    row("brackets only twice", {"()", "(())", "5"}, "notEnoughInputValues", {1, 2});
    // Two slashes are caught before any field is parsed, so field 2 is blamed even though "x3" in
    // field 1 is also invalid.
    row("two slashes before any field is read", {"x3", "1/2/3", ""}, "inputParameterError", {2});
    row("slash at end", {"3/", "", "1"}, "fractionIncomplete", {1});
    row("slash at start", {"1", "/4", ""}, "fractionIncomplete", {2});
    row("only a slash in brackets", {"1", "(/)", ""}, "fractionIncomplete", {2});
    row("zero denominator", {"1", "", "3/0"}, "inputZeroInDenominator", {3});
    // "-0" and "0π" count as zero as well.
    row("negative zero denominator", {"3/-0", "", "1"}, "inputZeroInDenominator", {1});
    row("zero pi denominator", {"3/0π", "", "1"}, "inputZeroInDenominator", {1});
    row("constant first", {"π2", "", "1"}, "naturalConstantInWrongPositionOfSubstring", {1});
    row("two pi", {"ππ", "", "1"}, "toManyNaturalConstantsInSubstring", {1});
    row("pi and e", {"1", "πe", ""}, "toManyNaturalConstantsInSubstring", {2});
    row("variable first", {"x3", "", "1"}, "naturalConstantInWrongPositionOfSubstring", {1});
    row("two variables", {"xy", "", "1"}, "toManyVariablesInSubstring", {1});
    row("two letters beyond the basic plane", {"\U0001D465\U0001D466", "", "1"},
        "toManyVariablesInSubstring", {1});
    // Only a lower-case e is the constant; E is read as a variable, and a variable before digits
    // is out of position.
    row("capital E is a variable", {"1E5", "", "1"}, "naturalConstantInWrongPositionOfSubstring",
        {1});
    // Commas, spaces, a bare sign or point, a doubled sign, and "+" before a constant each fail as
    // a parameter error.
    row("decimal comma", {"1,5", "", "1"}, "inputParameterError", {1});
    row("leading space", {" 5", "", "1"}, "inputParameterError", {1});
    row("trailing space", {"5 ", "", "1"}, "inputParameterError", {1});
    row("lone minus", {"-", "", "1"}, "inputParameterError", {1});
    row("lone point", {".", "", "1"}, "inputParameterError", {1});
    row("double minus", {"--5", "", "1"}, "inputParameterError", {1});
    row("plus pi", {"+π", "", "1"}, "inputParameterError", {1});
    row("denominator error", {"1/x3", "", "1"}, "naturalConstantInWrongPositionOfSubstring",
        {1});
    // "inf" is three letters, read as variables rather than as infinity.
    row("infinity text", {"inf", "", "1"}, "toManyVariablesInSubstring", {1});
    // Digits of other scripts and full-width digits are not read as numbers.
    row("arabic-indic digits", {"٣", "", "1"}, "inputParameterError", {1});
    row("fullwidth digit", {"５", "", "1"}, "inputParameterError", {1});
    row("emoji", {"2😀", "", "1"}, "inputParameterError", {1});
    row("control character", {"5\u0007", "", "1"}, "inputParameterError", {1});
    // Four hundred nines lie beyond the largest double.
    row("beyond double range", {QString(400, u'9'), "", "1"}, "inputParameterError", {1});
    // More digits than a double carries would compute with another number.
    row("sixteen significant digits", {"1234567890123456", "", "1"}, "inputParameterError", {1});
    // Leading zeros do not count, so the digits after "0.000" are still sixteen significant ones.
    row("sixteen digits after zeros", {"1", "", "0.0001234567890123456"}, "inputParameterError",
        {3});
    row("sixteen digits with a point", {"", "1", "1.000000000000001"}, "inputParameterError", {3});
    row("sixteen digits in a denominator", {"1/1234567890123456", "", "1"}, "inputParameterError",
        {1});
    row("sixteen digits before a constant", {"1234567890123456π", "", "1"}, "inputParameterError",
        {1});
    // In a fraction the decimals become whole numbers, which must stay exact:
    // 123456789012345000 is not a double.
    row("decimal denominator beyond exact whole numbers", {"123456789012345/0.001", "", "1"},
        "inputParameterError", {1});
    // Both parts are scaled by one power of ten, here 10^8 for the eight decimals of 0.00001963,
    // which turns 91072028887.3288 into a nineteen-digit whole number.
    row("decimal beside a fraction beyond exact whole numbers",
        {"1/2", "", "0.00001963/91072028887.3288"}, "inputParameterError", {3});
    // An earlier good field does not stop a later field's error.
    row("second field fails after the first is read", {"1", "2/", ""}, "fractionIncomplete",
        {2});
}

void TestOvraInputManager::reportsErrors()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, key);
    QFETCH(QList<int>, tags);

    const ReadResult result = readThree(texts);
    QCOMPARE(result.errorKey, std::optional<QString>(key));
    QCOMPARE(result.errorTags, std::optional<QList<int>>(tags));
    QStringList ids;
    // With tags in use, errorFieldIds names the same fields as decimal strings.
    for (int tag : tags)
        ids.append(QString::number(tag));
    QCOMPARE(result.errorFieldIds, std::optional<QStringList>(ids));
    // A failed reading returns no numbers and no steps, and writes none into the shared output.
    QVERIFY(!result.allInputs);
    QVERIFY(!result.solutionSteps);
    QVERIFY(OvraStringOutput::shared().solutionSteps.isEmpty());
}

// Without tags, fields are named by the ids given: errorTags stays empty and isTagUsed is false.
// With tags, each tag also serves as its own id.
void TestOvraInputManager::namesFieldsByIdentifier()
{
    OvraInputManager &manager = OvraInputManager::shared();
    const ReadResult result = manager.processInputs({"", "7", ""}, {}, {"a", "b", "c"}, {}, false,
                                                    true, false, FormatMode::formula, {}, {}, 2,
                                                    false, {});
    QCOMPARE(result.errorKey, std::optional<QString>("notEnoughInputValues"));
    QVERIFY(!result.errorTags);
    QCOMPARE(result.errorFieldIds, std::optional<QStringList>(QStringList{"a", "c"}));
    QVERIFY(!manager.isTagUsed);
    QCOMPARE(manager.allTextFieldIds, QStringList({"a", "b", "c"}));

    // "1/x2" fails in the denominator, with a variable before digits, and tag 12 is blamed.
    const ReadResult tagged = manager.processInputs({"1/x2"}, {12}, {}, {}, false, true, false,
                                                    FormatMode::formula, {}, {}, 1, false, {});
    QCOMPARE(tagged.errorTags, std::optional<QList<int>>(QList<int>{12}));
    QCOMPARE(tagged.errorFieldIds, std::optional<QStringList>(QStringList{"12"}));
}

// requiredCount is met by enough filled fields, and allRequired demands every field. With
// requiredIds, the named fields must be filled and the count is not enforced: "required ids
// filled" passes with one field of three.
void TestOvraInputManager::checksRequiredFields_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("requiredCount");
    QTest::addColumn<bool>("allRequired");
    QTest::addColumn<QStringList>("requiredIds");
    QTest::addColumn<QList<int>>("missingTags"); // empty: the check passes

    QTest::newRow("count reached early") << QStringList{"1", "2", ""} << 2 << false
                                         << QStringList{} << QList<int>{};
    QTest::newRow("all required") << QStringList{"1", "2", ""} << 2 << true << QStringList{}
                                  << QList<int>{3};
    QTest::newRow("required ids filled") << QStringList{"1", "", ""} << 3 << false
                                         << QStringList{"1"} << QList<int>{};
    QTest::newRow("required ids empty") << QStringList{"", "2", ""} << 1 << false
                                        << QStringList{"1", "3"} << QList<int>{1, 3};
}

void TestOvraInputManager::checksRequiredFields()
{
    QFETCH(QStringList, texts);
    QFETCH(int, requiredCount);
    QFETCH(bool, allRequired);
    QFETCH(QStringList, requiredIds);
    QFETCH(QList<int>, missingTags);

    OvraInputManager &manager = OvraInputManager::shared();
    const ReadResult result = manager.processInputs(texts, {1, 2, 3}, {}, {}, false, true, false,
                                                    FormatMode::formula, {}, {}, requiredCount,
                                                    allRequired, requiredIds);
    if (missingTags.isEmpty()) {
        QVERIFY(!result.errorKey);
        // checkMissingInputs re-checks the fields the manager kept from the last processInputs
        // call, so it must follow that call; it gives nothing on a pass and the missing tags
        // otherwise.
        QVERIFY(!manager.checkMissingInputs(requiredCount, allRequired, requiredIds));
    } else {
        QCOMPARE(result.errorKey, std::optional<QString>("notEnoughInputValues"));
        QCOMPARE(result.errorTags, std::optional<QList<int>>(missingTags));
        const auto again = manager.checkMissingInputs(requiredCount, allRequired, requiredIds);
        QVERIFY(again);
        QCOMPARE(again->tags, std::optional<QList<int>>(missingTags));
    }
}

void TestOvraInputManager::setsArithmeticFractionFlag()
{
    OvraMathOperation &math = OvraMathOperation::shared();
    readThree({"2", "", "3"});
    // Whole numbers leave both the shared math flag and the manager's own flag false.
    QVERIFY(!math.withFraction);
    QVERIFY(!OvraInputManager::shared().isWithFraction);

    // Set on a "/" even when the reading then fails, and never cleared here.
    const ReadResult failed = readThree({"1/0", "", "3"});
    QVERIFY(failed.errorKey);
    QVERIFY(failed.isWithFraction);
    QVERIFY(math.withFraction);
    readThree({"2", "", "3"});
    QVERIFY(math.withFraction);
    // The manager's flag follows only the latest reading, unlike the shared one.
    QVERIFY(!OvraInputManager::shared().isWithFraction);
}

// readDigits returns numbers as typed: "3/-4" keeps its negative denominator and "4/6" is not
// cancelled. Any parse error, such as "x3", two slashes or a zero denominator, yields nothing at
// all.
void TestOvraInputManager::readDigits_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("allFraction");
    QTest::addColumn<QStringList>("expected"); // empty: nothing read

    QTest::newRow("term error") << QStringList{"1/2", "", "x3"} << true << QStringList{};
    QTest::newRow("all fractions") << QStringList{"1/2", "", "3"} << true
                                   << QStringList{"1/2", "?", "3/1"};
    QTest::newRow("fractions alone") << QStringList{"1/2", "", "3x"} << false
                                     << QStringList{"1/2", "?", "3/1 x^1"};
    QTest::newRow("signs kept as typed") << QStringList{"3/-4", "4/6"} << true
                                         << QStringList{"3/-4", "4/6"};
    QTest::newRow("two slashes") << QStringList{"1/2/3"} << true << QStringList{};
    QTest::newRow("incomplete") << QStringList{"1/"} << true << QStringList{};
    QTest::newRow("zero denominator") << QStringList{"1/0"} << true << QStringList{};
    QTest::newRow("empty texts") << QStringList{"", "()"} << true << QStringList{"?", "?"};
}

void TestOvraInputManager::readDigits()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, allFraction);
    QFETCH(QStringList, expected);

    OvraInputManager &manager = OvraInputManager::shared();
    const int stepsBefore = int(OvraStringOutput::shared().solutionSteps.size());
    const auto digits = manager.readDigits(texts, allFraction);
    if (expected.isEmpty()) {
        QVERIFY(!digits);
    } else {
        QVERIFY(digits);
        QCOMPARE(describe(*digits), expected);
    }
    // readDigits writes no steps, but it sets the shared fraction flag exactly when a "/" appears
    // in any text; init cleared the flag before the row.
    QCOMPARE(OvraStringOutput::shared().solutionSteps.size(), stepsBefore);
    QCOMPARE(OvraMathOperation::shared().withFraction, texts.join(QString()).contains(u'/'));
}

// Steps come in groups: Your Input with the typed values, Expand for each decimal, Cancel (math)
// for each reducible fraction, and Modified Input when a value changed. Further entries in a group
// have an empty title. Decimals are expanded only when some field holds a fraction.
void TestOvraInputManager::writesInputSteps_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QStringList>("numbers");

    QTest::newRow("given values only")
        << QStringList{"20", "", "25"}
        << Steps{step("Your Input", "\\frac{20}{ ? } = \\frac{25}{KZfull}")}
        << QStringList{"20/1", "?", "25/1"};
    QTest::newRow("no fraction, no change")
        << QStringList{"2", "", "0.5"}
        << Steps{step("Your Input", "\\frac{2}{ ? } = \\frac{0.5}{KZfull}")}
        << QStringList{"2/1", "?", "0.5/1"};
    QTest::newRow("decimal with a fraction")
        << QStringList{"1/2", "", "0.5"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{2}}{ ? } = \\frac{0.5}{KZfull}"),
                 step("Expand", "0.5 = \\frac{0.5 \\cdot 10}{1 \\cdot 10} = \\frac{5}{10}"),
                 step("Cancel (math)", "\\frac{5}{10}= \\frac{5 : 5}{10 : 5} =  \\frac{1}{2}"),
                 step("Modified Input",
                      "\\frac{\\frac{1}{2}}{ ? } = \\frac{\\frac{1}{2}}{KZfull}")}
        << QStringList{"1/2", "?", "1/2"};
    // Seven decimals give the factor 10^7, and 1234567/10000000 shares no factor, so there is no
    // Cancel step.
    QTest::newRow("every digit of a decimal")
        << QStringList{"1/2", "", "0.1234567"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{2}}{ ? } = \\frac{0.1234567}{KZfull}"),
                 step("Expand", "0.1234567 = \\frac{0.1234567 \\cdot 10000000}{1 \\cdot 10000000} = "
                                "\\frac{1234567}{10000000}"),
                 step("Modified Input",
                      "\\frac{\\frac{1}{2}}{ ? } = \\frac{\\frac{1234567}{10000000}}{KZfull}")}
        << QStringList{"1/2", "?", "1234567/10000000"};
    // Six decimals give 1000000, written in plain digits, and 123 = 3 · 41 shares no factor with
    // it.
    QTest::newRow("factor in plain digits")
        << QStringList{"0.000123", "", "1/2"}
        << Steps{step("Your Input", "\\frac{0.000123}{ ? } = \\frac{\\frac{1}{2}}{KZfull}"),
                 step("Expand", "0.000123 = \\frac{0.000123 \\cdot 1000000}{1 \\cdot 1000000} = "
                                "\\frac{123}{1000000}"),
                 step("Modified Input",
                      "\\frac{\\frac{123}{1000000}}{ ? } = \\frac{\\frac{1}{2}}{KZfull}")}
        << QStringList{"123/1000000", "?", "1/2"};
    // The value is shown as 2.5 · 10^{-13}, but the expansion writes the decimal and its factor
    // 10^14 in full; 25/10^14 then cancels by 25 to 1/4000000000000.
    QTest::newRow("decimal below the shown digits")
        << QStringList{"0.00000000000025", "", "1/2"}
        << Steps{step("Your Input", "\\frac{2.5 \\cdot 10^{-13}}{ ? } = \\frac{\\frac{1}{2}}{KZfull}"),
                 step("Expand", "2.5 \\cdot 10^{-13} = \\frac{0.00000000000025 \\cdot "
                                "100000000000000}{1 \\cdot 100000000000000} = "
                                "\\frac{25}{100000000000000}"),
                 step("Cancel (math)", "\\frac{25}{100000000000000}= \\frac{25 : 25}"
                                       "{100000000000000 : 25} =  \\frac{1}{4000000000000}"),
                 step("Modified Input", "\\frac{\\frac{1}{4000000000000}}{ ? } = "
                                        "\\frac{\\frac{1}{2}}{KZfull}")}
        << QStringList{"1/4000000000000", "?", "1/2"};
    // The constant is carried along: 0.5π/3 times 10/10 is 5π/30, cancelled by 5 to π/6, which is
    // described as "1/6 π".
    QTest::newRow("constant kept in the expansion")
        << QStringList{"0.5π/3", "", "1"}
        << Steps{step("Your Input", "\\frac{\\frac{0.5\\pi}{3}}{ ? } = \\frac{1}{KZfull}"),
                 step("Expand", "\\frac{0.5\\pi}{3} = \\frac{0.5\\pi \\cdot 10}{3 \\cdot 10} = "
                                "\\frac{5\\pi}{30}"),
                 step("Cancel (math)", "\\frac{5\\pi}{30}= \\frac{5\\pi : 5}{30 : 5} =  "
                                       "\\frac{\\pi}{6}"),
                 step("Modified Input", "\\frac{\\frac{\\pi}{6}}{ ? } = \\frac{1}{KZfull}")}
        << QStringList{"1/6 π", "?", "1/1"};
    // 10^20 is beyond 2^53, yet a double holds it exactly.
    QTest::newRow("whole numbers beyond 2^53 that a double holds")
        << QStringList{"1/0.00000000000000000001", "", "1"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{1 \\cdot 10^{-20}}}{ ? } = \\frac{1}{KZfull}"),
                 step("Expand", "\\frac{1}{1 \\cdot 10^{-20}} = \\frac{1 \\cdot 100000000000000000000}"
                                "{0.00000000000000000001 \\cdot 100000000000000000000} = "
                                "1 \\cdot 10^{20}"),
                 step("Modified Input", "\\frac{1 \\cdot 10^{20}}{ ? } = \\frac{1}{KZfull}")}
        << QStringList{"1e+20/1", "?", "1/1"};
    // The divisor is the greatest common one: 4/6 divided by 2 gives 2/3.
    QTest::newRow("cancel four sixths")
        << QStringList{"4/6", "", "5"}
        << Steps{step("Your Input", "\\frac{\\frac{4}{6}}{ ? } = \\frac{5}{KZfull}"),
                 step("Cancel (math)", "\\frac{4}{6}= \\frac{4 : 2}{6 : 2} =  \\frac{2}{3}"),
                 step("Modified Input", "\\frac{\\frac{2}{3}}{ ? } = \\frac{5}{KZfull}")}
        << QStringList{"2/3", "?", "5/1"};
    // Nothing cancels, but the sign moves in front of the fraction, so only Modified Input is
    // added.
    QTest::newRow("negative denominator")
        << QStringList{"3/-4", "", "5"}
        << Steps{step("Your Input", "\\frac{\\frac{3}{-4}}{ ? } = \\frac{5}{KZfull}"),
                 step("Modified Input", "\\frac{-\\frac{3}{4}}{ ? } = \\frac{5}{KZfull}")}
        << QStringList{"-3/4", "?", "5/1"};
    // Each decimal has its own factor, 10 for 0.5 and 100 for 0.25, and the second step of each
    // group has an empty title.
    QTest::newRow("two decimals")
        << QStringList{"0.5", "0.25", "1/3"}
        << Steps{step("Your Input", "\\frac{0.5}{0.25} = \\frac{\\frac{1}{3}}{KZfull}"),
                 step("Expand", "0.5 = \\frac{0.5 \\cdot 10}{1 \\cdot 10} = \\frac{5}{10}"),
                 step("", "0.25 = \\frac{0.25 \\cdot 100}{1 \\cdot 100} = \\frac{25}{100}"),
                 step("Cancel (math)", "\\frac{5}{10}= \\frac{5 : 5}{10 : 5} =  \\frac{1}{2}"),
                 step("", "\\frac{25}{100}= \\frac{25 : 25}{100 : 25} =  \\frac{1}{4}"),
                 step("Modified Input", "\\frac{\\frac{1}{2}}{\\frac{1}{4}} = "
                                        "\\frac{\\frac{1}{3}}{KZfull}")}
        << QStringList{"1/2", "1/4", "1/3"};
    // 10/5 cancels to the whole number 2, written without a fraction.
    QTest::newRow("decimal denominator")
        << QStringList{"1/0.5", "", "3"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{0.5}}{ ? } = \\frac{3}{KZfull}"),
                 step("Expand", "\\frac{1}{0.5} = \\frac{1 \\cdot 10}{0.5 \\cdot 10} = "
                                "\\frac{10}{5}"),
                 step("Cancel (math)", "\\frac{10}{5}= \\frac{10 : 5}{5 : 5} =  2"),
                 step("Modified Input", "\\frac{2}{ ? } = \\frac{3}{KZfull}")}
        << QStringList{"2/1", "?", "3/1"};
    // Constants cancel along with the numbers: dividing by 2π leaves 1/2 with no π.
    QTest::newRow("constants cancel")
        << QStringList{"2π/4π", "", "3"}
        << Steps{step("Your Input", "\\frac{\\frac{2\\pi}{4\\pi}}{ ? } = \\frac{3}{KZfull}"),
                 step("Cancel (math)",
                      "\\frac{2\\pi}{4\\pi}= \\frac{2\\pi : 2\\pi}{4\\pi : 2\\pi} =  \\frac{1}{2}"),
                 step("Modified Input", "\\frac{\\frac{1}{2}}{ ? } = \\frac{3}{KZfull}")}
        << QStringList{"1/2", "?", "3/1"};
}

void TestOvraInputManager::writesInputSteps()
{
    QFETCH(QStringList, texts);
    QFETCH(Steps, steps);
    QFETCH(QStringList, numbers);

    const ReadResult result = readThree(texts);
    QVERIFY2(!result.errorKey, qPrintable(result.errorKey.value_or(QString())));
    QVERIFY(result.solutionSteps);
    QCOMPARE(result.solutionSteps->size(), steps.size());
    // Title and LaTeX are compared separately so a failure names the one that differs; the shared
    // output must then hold the very same steps.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QCOMPARE(result.solutionSteps->at(i).value("title"), steps[i].value("title"));
        QCOMPARE(result.solutionSteps->at(i).value("latexStr"), steps[i].value("latexStr"));
    }
    QCOMPARE(OvraStringOutput::shared().solutionSteps, steps);
    QCOMPARE(describe(*result.allInputs), numbers);
}

// In variables mode with subcategory "Solids" and topic "Sphere", each format gets its value
// followed by the unit "m", and inputSymbols gets one symbol per field. The expansion of 0.5 is
// written inside the Your Input line rather than as an Expand step, and no Modified Input step
// follows the cancels.
void TestOvraInputManager::writesVariableSteps()
{
    OvraInputManager &manager = OvraInputManager::shared();
    const ReadResult result = manager.processInputs(
        {"0.5", "3/6"}, {1, 2}, {}, {"r = %0", "d = %0"}, true, true, false,
        FormatMode::variables, "Solids", "Sphere", 2, false, {});
    QVERIFY2(!result.errorKey, qPrintable(result.errorKey.value_or(QString())));
    QCOMPARE(manager.inputSymbols.size(), 2);
    QCOMPARE(manager.inputSymbols[1].name, QStringLiteral("Diameter"));

    const Steps expected{
        step("Your Input",
             "r = 0.5 m = \\frac{0.5 \\cdot 10}{1 \\cdot 10} = \\frac{5}{10} m"),
        step("", "d = \\frac{3}{6} m\n"),
        step("Cancel (math)", "\\frac{5}{10}= \\frac{5 : 5}{10 : 5} =  \\frac{1}{2}"),
        step("", "\\frac{3}{6}= \\frac{3 : 3}{6 : 3} =  \\frac{1}{2}")};
    QCOMPARE(result.solutionSteps->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(result.solutionSteps->at(i), expected[i]);
    QCOMPARE(describe(*result.allInputs), QStringList({"1/2", "1/2"}));
}

// decimalPlaces gives the larger count of digits after the point in its two texts; exponent form
// counts as none, and a sign is not counted.
void TestOvraInputManager::decimalPlaces_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("places");

    QTest::newRow("none") << "5" << "1" << 0;
    QTest::newRow("larger count") << "0.25" << "1.5" << 2;
    QTest::newRow("second text") << "3" << "0.125" << 3;
    QTest::newRow("exponent form") << "1.5e-07" << "1" << 0;
    QTest::newRow("negative") << "-0.5" << "1" << 1;
}

void TestOvraInputManager::decimalPlaces()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, places);
    QCOMPARE(OvraInputManager::decimalPlaces(first, second), places);
}

void TestOvraInputManager::survivesGarbage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key");
    // The fields named, for the text alone, beside a fraction, and in every field.
    QTest::addColumn<QList<QList<int>>>("tags");

    const QString error = QStringLiteral("inputParameterError");
    const QString variables = QStringLiteral("toManyVariablesInSubstring");
    // The layouts put the text in field 1, in field 2 beside "1/2", or in every field; the first
    // failing field is blamed, giving fields 1, 2 and 1.
    const QList<QList<int>> first{{1}, {2}, {1}};
    // More than 15 significant digits, or beyond what a double holds.
    QTest::newRow("long digits") << QString(100000, u'7') << error << first;
    QTest::newRow("long decimal") << QStringLiteral("0.") + QString(5000, u'1') << error << first;
    // 10^-401 is below the smallest positive double.
    QTest::newRow("tiny") << QStringLiteral("0.") + QString(400, u'0') + u'1' << error << first;
    QTest::newRow("huge over tiny") << QString(300, u'9') + u'/' + QStringLiteral("0.")
                                           + QString(300, u'0') + u'1'
                                    << error << first;
    // Letters are variables, at most one to a number, and nothing after one.
    QTest::newRow("long letters") << QString(100000, u'x') << variables << first;
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QChar(0xDC00).unicode() + u'x'
                                            + QChar(0xDBFF)
                                     << variables << first;
    // The combining accent counts as a character after the variable, which gives the position
    // error.
    QTest::newRow("combining marks") << QStringLiteral("x\u0301")
                                     << "naturalConstantInWrongPositionOfSubstring" << first;
    // Not numbers at all.
    QTest::newRow("long slashes") << QString(10000, u'/') << error << first;
    QTest::newRow("only signs") << QStringLiteral("-+-+--") << error << first;
    QTest::newRow("mixed scripts") << QStringLiteral("٣/٤ 三 x") << error << first;
    QTest::newRow("emoji fraction") << QStringLiteral("😀/👍🏽") << error << first;
    QTest::newRow("control characters") << QStringLiteral("\u0000\u0001\t\n\r5") << error << first;
    // Brackets are dropped: the field is empty.
    QTest::newRow("only brackets") << QString(5000, u'(') << "notEnoughInputValues"
                                   << QList<QList<int>>{{1, 2}, {2, 3}, {1, 2, 3}};
}

void TestOvraInputManager::survivesGarbage()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(QList<QList<int>>, tags);
    const QList<QStringList> layouts{{text, "", "1"}, {"1/2", text, ""}, {text, text, text}};
    for (qsizetype i = 0; i < layouts.size(); ++i) {
        // Called by hand because the three layouts are read within one test row, and each must
        // start with cleared output and a cleared flag.
        init();
        const ReadResult result = readThree(layouts[i]);
        QCOMPARE(result.errorKey, std::optional<QString>(key));
        QCOMPARE(result.errorTags, std::optional<QList<int>>(tags[i]));
        QVERIFY(!result.allInputs);
        // Its result is not checked; the call only has to return on such text.
        OvraInputManager::shared().readDigits(layouts[i], true);
    }
}

QTEST_GUILESS_MAIN(TestOvraInputManager)
#include "tst_ovrainputmanager.moc"
