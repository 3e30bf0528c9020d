// Numbers as each language writes them where people read and type them: the
// engine's LaTeX redrawn with the language's separators and signs, typed
// numbers read back to the engine's neutral form, which gives the same problem.
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedText.h"
#include "localization/NumberConvention.h"
#include "localization/TypedNumberText.h"
#include "mathtype/MathParser.h"

#include <QtTest>

// Each data-driven slot below pairs with a _data function of the same name, and QtTest runs the
// slot once per row that function adds.
class TestNumberConvention : public QObject
{
    Q_OBJECT

private slots:
    void longNumberAsTheLanguageWritesIt_data();
    void longNumberAsTheLanguageWritesIt();
    void everyLanguageHasAConventionThatTypesets();
    void latex_data();
    void latex();
    void fieldText_data();
    void fieldText();
    void typedNumberGivesTheSameProblem_data();
    void typedNumberGivesTheSameProblem();
    void currentFollowsTheInstalledTable();
};

void TestNumberConvention::longNumberAsTheLanguageWritesIt_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("written"); // 1234567.5

    // English groups with a braced comma, because a bare comma in TeX math mode is punctuation and
    // gets a space after it, while {,} is set as an ordinary symbol.
    QTest::newRow("en") << "en" << "1{,}234{,}567.5";
    // German, French, Spanish and Russian group with the thin space \, and write the decimal mark
    // as a braced comma.
    QTest::newRow("de") << "de" << "1\\,234\\,567{,}5";
    QTest::newRow("fr") << "fr" << "1\\,234\\,567{,}5";
    QTest::newRow("es") << "es" << "1\\,234\\,567{,}5";
    QTest::newRow("ru") << "ru" << "1\\,234\\,567{,}5";
    // Portuguese and Indonesian group with a bare point, so in these languages the point no longer
    // marks the decimal.
    QTest::newRow("pt") << "pt" << "1.234.567{,}5";
    QTest::newRow("id") << "id" << "1.234.567{,}5";
    // Hindi groups the lakh way, three digits at the right and then pairs, so 1234567 becomes
    // 12,34,567.
    QTest::newRow("hi") << "hi" << "12{,}34{,}567.5";
    QTest::newRow("ja") << "ja" << "1{,}234{,}567.5";
    QTest::newRow("ko") << "ko" << "1{,}234{,}567.5";
    // Simplified Chinese uses thin-space groups with a decimal point, while zh-Hant on the next
    // row keeps the English form.
    QTest::newRow("zh") << "zh" << "1\\,234\\,567.5";
    QTest::newRow("zh-Hant") << "zh-Hant" << "1{,}234{,}567.5";
    // An empty language name gives the English form.
    QTest::newRow("no table") << "" << "1{,}234{,}567.5";
}

void TestNumberConvention::longNumberAsTheLanguageWritesIt()
{
    QFETCH(QString, language);
    QFETCH(QString, written);
    // The input is the engine's neutral form, with a point as the decimal mark and no grouping.
    QCOMPARE(NumberConvention::forLanguage(language).latex(u"1234567.5"), written);
}

// The sample holds a long number, fractions, \cdot, \quad and the ':' division sign, so the
// grouping, decimal marks and swapped signs of each supported language all pass through
// MathParser.
void TestNumberConvention::everyLanguageHasAConventionThatTypesets()
{
    for (const QString &language : AppLanguage::supported()) {
        const QString latex = NumberConvention::forLanguage(language).latex(
            u"\\frac{1234567.5 : 5}{10 : 5}\\cdot 12.5\\quad| \\cdot100 :25");
        const MathFormula formula = MathParser::parse(latex);
        QVERIFY2(!formula.hasError(), qPrintable(QStringLiteral("%1: %2: %3").arg(language, latex, formula.error)));
    }
}

void TestNumberConvention::latex_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("written");

    QTest::newRow("decimal comma") << "de" << "\\frac{12.5}{250} = \\frac{5}{100}" << "\\frac{12{,}5}{250} = \\frac{5}{100}";
    QTest::newRow("negative") << "fr" << "-0.3333333333" << "-0{,}3333333333";
    // Grouping starts at five integer digits, so 2000 stays whole while 12500 on the next row is
    // grouped.
    QTest::newRow("four digits stay whole") << "en" << "\\frac{2000}{25}" << "\\frac{2000}{25}";
    QTest::newRow("five digits grouped") << "en" << "12500" << "12{,}500";
    // 123456 splits as 1,23,456: the last three digits, then one pair, then the rest.
    QTest::newRow("six digits, lakh style") << "hi" << "123456" << "1{,}23{,}456";
    QTest::newRow("fraction digits not grouped") << "de" << "0.12345678" << "0{,}12345678";
    // A point right after a letter is not read as a decimal mark and stays as it is.
    QTest::newRow("point after a word") << "de" << "x.5" << "x.5";
    QTest::newRow("English keeps its signs") << "en" << "\\frac{125 : 5}{10 : 5}\\cdot x" << "\\frac{125 : 5}{10 : 5}\\cdot x";
    // Japanese swaps the engine's ':' division for \div, while the English row above keeps ':' and
    // \cdot.
    QTest::newRow("ja division") << "ja" << "\\frac{125 : 5}{10 : 5}" << "\\frac{125 \\div 5}{10 \\div 5}";
    // Chinese also turns \cdot into \times, and the space before each sign is kept, so ' :25'
    // becomes ' \div25'.
    QTest::newRow("zh multiplication and division") << "zh" << "20 = \\frac{25}{100}\\cdot W\\quad| \\cdot100 :25"
                                                   << "20 = \\frac{25}{100}\\times W\\quad| \\times100 \\div25";
    // A space follows \div before a letter, because TeX would read '\divb' as one command name.
    QTest::newRow("ko division before a word") << "ko" << "a :b" << "a \\div b";
    QTest::newRow("zh-Hant") << "zh-Hant" << "\\frac{20\\cdot100}{25}" << "\\frac{20\\times100}{25}";
    QTest::newRow("hi") << "hi" << "2 : 4" << "2 \\div 4";
    // \:, \, and \; are TeX spacing commands, not division or grouping, so they pass through
    // unchanged.
    QTest::newRow("spacing commands kept") << "ja" << "a\\:b\\,c\\;d" << "a\\:b\\,c\\;d";
    // Inside \text{} numbers and colons stay as typed, and only the 12.5 outside gets the comma.
    QTest::newRow("text untouched") << "de" << "\\text{Schritt 12.5: 10000} 12.5" << "\\text{Schritt 12.5: 10000} 12{,}5";
    // Nested braces inside \text are matched, so the first ':' replaced is the one after the
    // closing brace.
    QTest::newRow("text with braces") << "ja" << "\\text{a{1.5}:}:2" << "\\text{a{1.5}:}\\div2";
    // The colour argument #112233 is not treated as a number, while the 12345.5 after it is
    // grouped.
    QTest::newRow("colour untouched") << "de" << "\\;\\color{#112233}12345.5" << "\\;\\color{#112233}12\\,345{,}5";
    QTest::newRow("percent") << "fr" << "12.5\\%" << "12{,}5\\%";
    // Exponents are grouped too: Portuguese writes 12345 as 12.345.
    QTest::newRow("power") << "pt" << "x^{12345}" << "x^{12.345}";
    QTest::newRow("empty") << "de" << "" << "";
}

void TestNumberConvention::latex()
{
    QFETCH(QString, language);
    QFETCH(QString, engine);
    QFETCH(QString, written);
    QCOMPARE(NumberConvention::forLanguage(language).latex(engine), written);
}

void TestNumberConvention::fieldText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("neutral");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("separator");

    QTest::newRow("de") << "de" << "-12.5/3" << "-12,5/3" << ",";
    QTest::newRow("id") << "id" << "0.25" << "0,25" << ",";
    QTest::newRow("en") << "en" << "12.5" << "12.5" << ".";
    QTest::newRow("ja") << "ja" << "12.5" << "12.5" << ".";
    // Field text is for typing, so 1234567.5 gets only the decimal comma and no group marks.
    QTest::newRow("no grouping while typing") << "fr" << "1234567.5" << "1234567,5" << ",";
}

void TestNumberConvention::fieldText()
{
    QFETCH(QString, language);
    QFETCH(QString, neutral);
    QFETCH(QString, shown);
    QFETCH(QString, separator);
    const NumberConvention convention = NumberConvention::forLanguage(language);
    // text() turns neutral text into field text, and TypedNumberText::neutral must turn that back
    // into exactly the neutral text, so a number shown in a field and read back is unchanged.
    QCOMPARE(convention.text(neutral), shown);
    QCOMPARE(QString(convention.decimalSeparator()), separator);
    QCOMPARE(TypedNumberText::neutral(shown, convention), neutral);
}

void TestNumberConvention::typedNumberGivesTheSameProblem_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");

    // A German user may type either mark, and both rows must read back to the problem of 12.5.
    QTest::newRow("de comma") << "de" << "12,5";
    QTest::newRow("de point") << "de" << "12.5";
    QTest::newRow("ru comma") << "ru" << "12,5";
    QTest::newRow("en point") << "en" << "12.5";
}

void TestNumberConvention::typedNumberGivesTheSameProblem()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    const auto solve = [](const QString &part) {
        // The shared output is cleared before and after each solve, so steps from one run do not
        // show up in the other or in later tests.
        OvraStringOutput::shared().clear();
        OvraPercentageCalculator calculator;
        const PercentageResult result = calculator.calculatePercentage(part, 1, QStringLiteral("250"), 2, {}, 3);
        OvraStringOutput::shared().clear();
        return result;
    };
    // The reference is the neutral text 12.5 with 250, and the typed form must match its result
    // fields and solution steps.
    const PercentageResult expected = solve(QStringLiteral("12.5"));
    const PercentageResult result = solve(TypedNumberText::neutral(typed, NumberConvention::forLanguage(language)));
    // errorKey must be unset before the result's pointers are dereferenced.
    QVERIFY(!result.errorKey);
    QCOMPARE(*result.c->z, *expected.c->z);
    QCOMPARE(result.c->n, expected.c->n);
    QCOMPARE(*result.solutionSteps, *expected.solutionSteps);
}

void TestNumberConvention::currentFollowsTheInstalledTable()
{
    // Works on the process-wide installed translation, so it ends by installing "none" to leave no
    // language installed.
    QVERIFY(installTranslation(QStringLiteral("de")));
    QCOMPARE(installedLanguage(), QStringLiteral("de"));
    QCOMPARE(NumberConvention::current().latex(u"0.5"), QStringLiteral("0{,}5"));
    QVERIFY(installTranslation(QStringLiteral("zh-Hant")));
    // zh-Hant keeps the decimal point but swaps ':' for \div.
    QCOMPARE(NumberConvention::current().latex(u"2 : 4"), QStringLiteral("2 \\div 4"));
    // The return value is not checked; what is checked is that no language is installed afterwards
    // and current() writes the plain point.
    installTranslation(QStringLiteral("none"));
    QCOMPARE(installedLanguage(), QString());
    QCOMPARE(NumberConvention::current().latex(u"0.5"), QStringLiteral("0.5"));
}

QTEST_GUILESS_MAIN(TestNumberConvention)
#include "tst_numberconvention.moc"
