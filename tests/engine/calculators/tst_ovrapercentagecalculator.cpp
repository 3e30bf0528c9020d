/*
 * Tests the percentage calculator by passing three field texts to calculatePercentage and checking
 * the written solution steps, the solved number, or the error key with the fields it tags. The
 * empty field in each row is the number to solve for, and the numbers 1, 2 and 3 passed beside the
 * texts are what errorTags reports back. The calculator writes into two shared singletons,
 * OvraStringOutput and OvraMathOperation, which outlive a calculation. So init resets both before
 * every test function and every data row, and tests that run several calculations reset between
 * them by hand. Steps are read both from the returned result and from the shared output.
 */
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <QtTest>

#include <cmath>

using Steps = QList<SolutionStep>;
// Lets a QList<SolutionStep> be a QTest data column and be read back by QFETCH; without it
// addColumn<Steps> does not compile.
Q_DECLARE_METATYPE(Steps)

namespace {

// Builds one expected step in the same keyed form the calculator produces, with only the "title"
// and "latexStr" keys that writesSteps compares.
SolutionStep step(const QString &title, const QString &latex)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("latexStr"), latex}};
}

// The three numbered titles and the result title, as written without a table.
const QString convert = QStringLiteral("Step 1    Convert");
const QString multiplication = QStringLiteral("Step 2    Multiplication");
const QString division = QStringLiteral("Step 3    Division");
// The result is always numbered 4, even in rows where Expand, Cancel and Modified Input steps come
// before Convert, so unnumbered steps never shift the numbering.
const QString result = QStringLiteral("Step 4    Result");

// QStringList::value returns an empty string past the end, so a list shorter than three reads as
// empty trailing fields. A fresh calculator is made for each call, but the shared output and flag
// are not reset here.
PercentageResult calculate(const QStringList &texts)
{
    OvraPercentageCalculator calculator;
    return calculator.calculatePercentage(texts.value(0), 1, texts.value(1), 2, texts.value(2), 3);
}

// What the calculate screen does before and after every calculation.
void resetSharedState()
{
    OvraStringOutput::shared().clear();
    // The fraction flag lives on the shared operation and survives a calculation, so it is cleared
    // along with the steps.
    OvraMathOperation::shared().withFraction = false;
}

} // namespace

class TestOvraPercentageCalculator : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row of a data-driven test as well, so no row sees steps or the fraction
    // flag left by another.
    void init() { resetSharedState(); }

    void writesSteps_data();
    void writesSteps();
    void answersNumbers_data();
    void answersNumbers();
    void reportsInputErrors_data();
    void reportsInputErrors();
    void numbersEveryCalculationFromOne();
    void startsEveryCalculationWithoutFractions_data();
    void startsEveryCalculationWithoutFractions();
    void survivesGarbage_data();
    void survivesGarbage();
};

void TestOvraPercentageCalculator::writesSteps_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<Steps>("steps");

    // 20 is 25 % of the missing whole: 20·100 = 2000, then 2000 : 25 = 80. The unnumbered step
    // between Convert and Multiplication moves KZwhole out of the denominator, which happens only
    // when the whole is missing.
    QTest::newRow("whole missing")
        << QStringList{"20", "", "25"}
        << Steps{step("Your Input", "\\frac{20}{ ? } = \\frac{25}{KZfull}"),
                 step(convert, "\\frac{20}{KZwhole} = \\frac{25}{100}\\quad| \\cdot KZwhole"),
                 step("", "20 = \\frac{25}{100}\\cdot KZwhole\\quad| \\cdot100 :25"),
                 step(multiplication, "\\frac{20\\cdot100}{25} = KZwhole"),
                 step(division, "\\frac{2000}{25} = KZwhole"),
                 step(result, "KZwhole = 80")};
    // The fraction stays nested in the steps: ½·100 = 50, then 50 : 25 = 2.
    QTest::newRow("whole missing with fractions")
        << QStringList{"1/2", "", "25"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{2}}{ ? } = \\frac{25}{KZfull}"),
                 step(convert, "\\frac{\\frac{1}{2}}{KZwhole} = \\frac{25}{100}\\quad| \\cdot "
                               "KZwhole"),
                 step("", "\\frac{1}{2} = \\frac{25}{100}\\cdot KZwhole\\quad| \\cdot100 :25"),
                 step(multiplication, "\\frac{\\frac{1}{2}\\cdot100}{25} = KZwhole"),
                 step(division, "\\frac{50}{25} = KZwhole"),
                 step(result, "KZwhole = 2")};
    // The unknown is already a numerator, so there is no unnumbered step: 20·100 = 2000, 2000 : 80
    // = 25.
    QTest::newRow("percentage missing")
        << QStringList{"20", "80", ""}
        << Steps{step("Your Input", "\\frac{20}{80} = \\frac{ ? }{KZfull}"),
                 step(convert, "\\frac{20}{80} = \\frac{KZpercent}{100}\\quad| \\cdot100"),
                 step(multiplication, "\\frac{20\\cdot100}{80} = KZpercent"),
                 step(division, "\\frac{2000}{80} = KZpercent"),
                 step(result, "KZpercent = 25")};
    // A missing part is written on the left from Multiplication on: 15·200 = 3000, 3000 : 100 =
    // 30.
    QTest::newRow("part missing")
        << QStringList{"", "200", "15"}
        << Steps{step("Your Input", "\\frac{ ? }{200} = \\frac{15}{KZfull}"),
                 step(convert, "\\frac{KZpart}{200} = \\frac{15}{100}\\quad| \\cdot200"),
                 step(multiplication, "KZpart = \\frac{15\\cdot200}{100}"),
                 step(division, "KZpart = \\frac{3000}{100}"),
                 step(result, "KZpart = 30")};
    // 1/3·100 gives 100/3, shown both as a fraction and as a decimal with ten places.
    QTest::newRow("percentage as a fraction")
        << QStringList{"1/3", "1", ""}
        << Steps{step("Your Input", "\\frac{\\frac{1}{3}}{1} = \\frac{ ? }{KZfull}"),
                 step(convert, "\\frac{\\frac{1}{3}}{1} = \\frac{KZpercent}{100}\\quad| \\cdot100"),
                 step(multiplication, "\\frac{\\frac{1}{3}\\cdot100}{1} = KZpercent"),
                 step(division, "\\frac{\\frac{100}{3}}{1} = KZpercent"),
                 step(result, "KZpercent = \\frac{100}{3} = 33.3333333333")};
    // The solved value keeps the constant the division shows.
    QTest::newRow("constant kept")
        << QStringList{"2π", "", "50"}
        << Steps{step("Your Input", "\\frac{2\\pi}{ ? } = \\frac{50}{KZfull}"),
                 step(convert, "\\frac{2\\pi}{KZwhole} = \\frac{50}{100}\\quad| \\cdot KZwhole"),
                 step("", "2\\pi = \\frac{50}{100}\\cdot KZwhole\\quad| \\cdot100 :50"),
                 step(multiplication, "\\frac{2\\pi\\cdot100}{50} = KZwhole"),
                 step(division, "\\frac{200\\pi}{50} = KZwhole"),
                 step(result, "KZwhole = 4\\pi")};
    // The constant stays in the denominator of the answer: 1/π·100 = 100/π, and divided by 50 that
    // is 2/π.
    QTest::newRow("constant of a denominator kept")
        << QStringList{"1/π", "", "50"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{\\pi}}{ ? } = \\frac{50}{KZfull}"),
                 step(convert, "\\frac{\\frac{1}{\\pi}}{KZwhole} = \\frac{50}{100}\\quad| \\cdot "
                               "KZwhole"),
                 step("", "\\frac{1}{\\pi} = \\frac{50}{100}\\cdot KZwhole\\quad| \\cdot100 :50"),
                 step(multiplication, "\\frac{\\frac{1}{\\pi}\\cdot100}{50} = KZwhole"),
                 step(division, "\\frac{\\frac{100}{\\pi}}{50} = KZwhole"),
                 step(result, "KZwhole = \\frac{2}{\\pi}")};
    // The e in numerator and denominator cancels, leaving a plain number: 200e : 8e = 25.
    QTest::newRow("constants cancel")
        << QStringList{"2e", "8e", ""}
        << Steps{step("Your Input", "\\frac{2e}{8e} = \\frac{ ? }{KZfull}"),
                 step(convert, "\\frac{2e}{8e} = \\frac{KZpercent}{100}\\quad| \\cdot100"),
                 step(multiplication, "\\frac{2e\\cdot100}{8e} = KZpercent"),
                 step(division, "\\frac{200e}{8e} = KZpercent"),
                 step(result, "KZpercent = 25")};
    // The variable is written with two spaces after its factor, and the factor alone is reduced:
    // 300x : 50 = 6x.
    QTest::newRow("variable kept")
        << QStringList{"3x", "", "50"}
        << Steps{step("Your Input", "\\frac{3  x}{ ? } = \\frac{50}{KZfull}"),
                 step(convert, "\\frac{3  x}{KZwhole} = \\frac{50}{100}\\quad| \\cdot KZwhole"),
                 step("", "3  x = \\frac{50}{100}\\cdot KZwhole\\quad| \\cdot100 :50"),
                 step(multiplication, "\\frac{3  x\\cdot100}{50} = KZwhole"),
                 step(division, "\\frac{300  x}{50} = KZwhole"),
                 step(result, "KZwhole = 6  x")};
    QTest::newRow("variables cancel")
        << QStringList{"3x", "6x", ""}
        << Steps{step("Your Input", "\\frac{3  x}{6  x} = \\frac{ ? }{KZfull}"),
                 step(convert, "\\frac{3  x}{6  x} = \\frac{KZpercent}{100}\\quad| \\cdot100"),
                 step(multiplication, "\\frac{3  x\\cdot100}{6  x} = KZpercent"),
                 step(division, "\\frac{300  x}{6  x} = KZpercent"),
                 step(result, "KZpercent = 50")};
    // Decimals are expanded by the power of ten they need, every digit kept.
    QTest::newRow("decimal with more than six digits")
        << QStringList{"12345.678", "", "1/2"}
        << Steps{step("Your Input", "\\frac{12345.678}{ ? } = \\frac{\\frac{1}{2}}{KZfull}"),
                 step("Expand", "12345.678 = \\frac{12345.678 \\cdot 1000}{1 \\cdot 1000} = "
                                "\\frac{12345678}{1000}"),
                 step("Cancel (math)", "\\frac{12345678}{1000}= \\frac{12345678 : 2}{1000 : 2} =  "
                                       "\\frac{6172839}{500}"),
                 step("Modified Input", "\\frac{\\frac{6172839}{500}}{ ? } = "
                                        "\\frac{\\frac{1}{2}}{KZfull}"),
                 step(convert, "\\frac{\\frac{6172839}{500}}{KZwhole} = \\frac{\\frac{1}{2}}{100}"
                               "\\quad| \\cdot KZwhole"),
                 step("", "\\frac{6172839}{500} = \\frac{\\frac{1}{2}}{100}\\cdot KZwhole"
                          "\\quad| \\cdot100 :\\frac{1}{2}"),
                 step(multiplication, "\\frac{\\frac{6172839}{500}\\cdot100}{\\frac{1}{2}} = KZwhole"),
                 step(division, "\\frac{\\frac{6172839}{5}}{\\frac{1}{2}} = KZwhole"),
                 step(result, "KZwhole = \\frac{12345678}{5} = 2469135.6")};
    // The seven-digit denominator is kept whole in every step, while the decimal after the
    // fraction is rounded, here to 0.00000162.
    QTest::newRow("denominator in full")
        << QStringList{"1/1234567", "", "50"}
        << Steps{step("Your Input", "\\frac{\\frac{1}{1234567}}{ ? } = \\frac{50}{KZfull}"),
                 step(convert, "\\frac{\\frac{1}{1234567}}{KZwhole} = \\frac{50}{100}\\quad| \\cdot "
                               "KZwhole"),
                 step("", "\\frac{1}{1234567} = \\frac{50}{100}\\cdot KZwhole\\quad| \\cdot100 :50"),
                 step(multiplication, "\\frac{\\frac{1}{1234567}\\cdot100}{50} = KZwhole"),
                 step(division, "\\frac{\\frac{100}{1234567}}{50} = KZwhole"),
                 step(result, "KZwhole = \\frac{2}{1234567} = 0.00000162")};
    // 10^11·100 = 10^13 is still written digit by digit.
    QTest::newRow("beyond 10^12 in full")
        << QStringList{"100000000000", "", "1"}
        << Steps{step("Your Input", "\\frac{100000000000}{ ? } = \\frac{1}{KZfull}"),
                 step(convert, "\\frac{100000000000}{KZwhole} = \\frac{1}{100}\\quad| \\cdot KZwhole"),
                 step("", "100000000000 = \\frac{1}{100}\\cdot KZwhole\\quad| \\cdot100 :1"),
                 step(multiplication, "\\frac{100000000000\\cdot100}{1} = KZwhole"),
                 step(division, "\\frac{10000000000000}{1} = KZwhole"),
                 step(result, "KZwhole = 10000000000000")};
    // 123456789012345·100 exceeds 2^53, so Division and Result switch to the form with 10^{16},
    // while Multiplication still shows the input in full.
    QTest::newRow("beyond 2^53 in scientific form")
        << QStringList{"123456789012345", "", "1"}
        << Steps{step("Your Input", "\\frac{123456789012345}{ ? } = \\frac{1}{KZfull}"),
                 step(convert, "\\frac{123456789012345}{KZwhole} = \\frac{1}{100}\\quad| \\cdot KZwhole"),
                 step("", "123456789012345 = \\frac{1}{100}\\cdot KZwhole\\quad| \\cdot100 :1"),
                 step(multiplication, "\\frac{123456789012345\\cdot100}{1} = KZwhole"),
                 step(division, "\\frac{1.23456789012345 \\cdot 10^{16}}{1} = KZwhole"),
                 step(result, "KZwhole = 1.23456789012345 \\cdot 10^{16}")};
    // 0.00000000001 is below 10^-10, so the input itself is already shown as 1·10^{-11}, and the
    // result 10^-11 : 100 becomes 1·10^{-13}.
    QTest::newRow("below 10^-10 in scientific form")
        << QStringList{"", "0.00000000001", "1"}
        << Steps{step("Your Input", "\\frac{ ? }{1 \\cdot 10^{-11}} = \\frac{1}{KZfull}"),
                 step(convert, "\\frac{KZpart}{1 \\cdot 10^{-11}} = \\frac{1}{100}\\quad| "
                               "\\cdot\\left(1 \\cdot 10^{-11}\\right)"),
                 step(multiplication, "KZpart = \\frac{1\\cdot\\left(1 \\cdot 10^{-11}\\right)}{100}"),
                 step(division, "KZpart = \\frac{1 \\cdot 10^{-11}}{100}"),
                 step(result, "KZpart = 1 \\cdot 10^{-13}")};
    // A space separates \cdot from e so that LaTeX does not read a longer control word; compare
    // \cdot2\pi in the row with a leading digit.
    QTest::newRow("constant after a control word")
        << QStringList{"", "e", "50"}
        << Steps{step("Your Input", "\\frac{ ? }{e} = \\frac{50}{KZfull}"),
                 step(convert, "\\frac{KZpart}{e} = \\frac{50}{100}\\quad| \\cdot e"),
                 step(multiplication, "KZpart = \\frac{50\\cdot e}{100}"),
                 step(division, "KZpart = \\frac{50e}{100}"),
                 step(result, "KZpart = 0.5e")};
    // A negative divisor is wrapped in \left( \right) in the multiplier note: 2000 : (−25) = −80.
    QTest::newRow("negative divisor")
        << QStringList{"20", "", "-25"}
        << Steps{step("Your Input", "\\frac{20}{ ? } = \\frac{-25}{KZfull}"),
                 step(convert, "\\frac{20}{KZwhole} = \\frac{-25}{100}\\quad| \\cdot KZwhole"),
                 step("", "20 = \\frac{-25}{100}\\cdot KZwhole\\quad| \\cdot100 :\\left(-25\\right)"),
                 step(multiplication, "\\frac{20\\cdot100}{-25} = KZwhole"),
                 step(division, "\\frac{2000}{-25} = KZwhole"),
                 step(result, "KZwhole = -80")};
    // A negative whole is bracketed when it multiplies: 25·(−80) = −2000, and −2000 : 100 = −20.
    QTest::newRow("negative multiplier")
        << QStringList{"", "-80", "25"}
        << Steps{step("Your Input", "\\frac{ ? }{-80} = \\frac{25}{KZfull}"),
                 step(convert, "\\frac{KZpart}{-80} = \\frac{25}{100}\\quad| \\cdot\\left(-80\\right)"),
                 step(multiplication, "KZpart = \\frac{25\\cdot\\left(-80\\right)}{100}"),
                 step(division, "KZpart = \\frac{-2000}{100}"),
                 step(result, "KZpart = -20")};
    // The input −1/2 shows as \frac{-1}{2} in Your Input and as −\frac{1}{2} from Convert on:
    // 25·(−½) = −25/2, and divided by 100 that is −1/8 = −0.125.
    QTest::newRow("negative fraction as multiplier")
        << QStringList{"", "-1/2", "25"}
        << Steps{step("Your Input", "\\frac{ ? }{\\frac{-1}{2}} = \\frac{25}{KZfull}"),
                 step(convert, "\\frac{KZpart}{-\\frac{1}{2}} = \\frac{25}{100}\\quad| "
                               "\\cdot\\left(-\\frac{1}{2}\\right)"),
                 step(multiplication, "KZpart = \\frac{25\\cdot\\left(-\\frac{1}{2}\\right)}{100}"),
                 step(division, "KZpart = \\frac{-\\frac{25}{2}}{100}"),
                 step(result, "KZpart = -\\frac{1}{8} = -0.125")};
    // π·2π is gathered into 2π^{2}, and dividing by 100 gives 0.02π^{2}.
    QTest::newRow("repeated constant as a power")
        << QStringList{"", "2π", "π"}
        << Steps{step("Your Input", "\\frac{ ? }{2\\pi} = \\frac{\\pi}{KZfull}"),
                 step(convert, "\\frac{KZpart}{2\\pi} = \\frac{\\pi}{100}\\quad| \\cdot2\\pi"),
                 step(multiplication, "KZpart = \\frac{\\pi\\cdot2\\pi}{100}"),
                 step(division, "KZpart = \\frac{2\\pi^{2}}{100}"),
                 step(result, "KZpart = 0.02\\pi^{2}")};
    // Two different constants stay side by side as eπ rather than becoming a power.
    QTest::newRow("two constants apart")
        << QStringList{"", "π", "e"}
        << Steps{step("Your Input", "\\frac{ ? }{\\pi} = \\frac{e}{KZfull}"),
                 step(convert, "\\frac{KZpart}{\\pi} = \\frac{e}{100}\\quad| \\cdot\\pi"),
                 step(multiplication, "KZpart = \\frac{e\\cdot\\pi}{100}"),
                 step(division, "KZpart = \\frac{e\\pi}{100}"),
                 step(result, "KZpart = 0.01e\\pi")};
    // A missing part multiplies by the whole and divides by 100 only.
    QTest::newRow("part of a zero whole")
        << QStringList{"", "0", "5"}
        << Steps{step("Your Input", "\\frac{ ? }{0} = \\frac{5}{KZfull}"),
                 step(convert, "\\frac{KZpart}{0} = \\frac{5}{100}\\quad| \\cdot0"),
                 step(multiplication, "KZpart = \\frac{5\\cdot0}{100}"),
                 step(division, "KZpart = \\frac{0}{100}"),
                 step(result, "KZpart = 0")};
}

// Compares each step in turn so a failure names the first step that differs, then the counts so a
// list that is too short or too long still fails, then the shared output so it must hold the same
// list as the result.
void TestOvraPercentageCalculator::writesSteps()
{
    QFETCH(QStringList, texts);
    QFETCH(Steps, steps);

    const PercentageResult answer = calculate(texts);
    // Prints the returned error key when a row unexpectedly fails, instead of a bare false.
    QVERIFY2(!answer.errorKey, qPrintable(answer.errorKey.value_or(QString())));
    QVERIFY(answer.solutionSteps);
    const Steps &actual = *answer.solutionSteps;
    for (qsizetype i = 0; i < std::min(actual.size(), steps.size()); ++i) {
        QCOMPARE(actual[i].value("title"), steps[i].value("title"));
        QCOMPARE(actual[i].value("latexStr"), steps[i].value("latexStr"));
    }
    QCOMPARE(actual.size(), steps.size());
    QCOMPARE(OvraStringOutput::shared().solutionSteps, steps);
}

// missingInput is the 0-based position of the empty field, so part, whole and percentage give 0, 1
// and 2, and withFraction is expected true whenever an input is a fraction or an expanded decimal.
void TestOvraPercentageCalculator::answersNumbers_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("missingInput");
    QTest::addColumn<bool>("withFraction");
    QTest::addColumn<double>("solvedValue"); // value of the missing number with its factors

    QTest::newRow("whole") << QStringList{"20", "", "25"} << 1 << false << 80.0;
    QTest::newRow("whole with fractions") << QStringList{"1/2", "", "25"} << 1 << true << 2.0;
    QTest::newRow("percentage") << QStringList{"1/3", "1", ""} << 2 << true << 100.0 / 3.0;
    QTest::newRow("part") << QStringList{"", "200", "15"} << 0 << false << 30.0;
    QTest::newRow("whole with pi") << QStringList{"2π", "", "50"} << 1 << false << 4 * M_PI;
    // 0.5 is expanded to ½, which sets withFraction; ½ : ¼ gives 2, and 2·100 = 200.
    QTest::newRow("decimal expanded") << QStringList{"0.5", "", "1/4"} << 1 << true << 200.0;
    QTest::newRow("beyond 10^12") << QStringList{"100000000000", "", "1"} << 1 << false << 1e13;
    QTest::newRow("below 10^-10") << QStringList{"", "0.00000000001", "1"} << 0 << false << 1e-13;
    // 12345.678 becomes 6172839/500, and multiplying by 100 and dividing by ½ gives 2469135.6,
    // with no digit lost.
    QTest::newRow("every digit of a decimal") << QStringList{"12345.678", "", "1/2"} << 1 << true
                                              << 2469135.6;
}

// Checks the numbers behind the steps rather than their text.
void TestOvraPercentageCalculator::answersNumbers()
{
    QFETCH(QStringList, texts);
    QFETCH(int, missingInput);
    QFETCH(bool, withFraction);
    QFETCH(double, solvedValue);

    const PercentageResult answer = calculate(texts);
    QVERIFY(!answer.errorKey);
    QCOMPARE(answer.missingInput, missingInput);
    QCOMPARE(answer.withFraction, withFraction);
    QVERIFY(answer.a && answer.b && answer.c && answer.d);
    QCOMPARE(answer.d->z, std::optional<double>(100.0));
    QCOMPARE(answer.d->n, 1.0);

    // missingInput doubles as the index into {a, b, c}, so the data's 0, 1 and 2 must follow that
    // order.
    const DigitPtr solved = QList<DigitPtr>{answer.a, answer.b, answer.c}[missingInput];
    QCOMPARE(solved->n, 1.0);
    // QCOMPARE on doubles is fuzzy, so 100/3 and 4π pass despite rounding in the last bits.
    QCOMPARE(digitValue(*solved).value(), solvedValue);
}

// Each row names the error key and the 1-based field numbers that calculate passes beside the
// texts.
void TestOvraPercentageCalculator::reportsInputErrors_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("tags");

    // With a single filled field, both empty fields are tagged.
    QTest::newRow("one field") << QStringList{"20", "", ""} << "notEnoughInputValues"
                               << QList<int>{2, 3};
    QTest::newRow("no field") << QStringList{"", "", ""} << "notEnoughInputValues"
                              << QList<int>{1, 2, 3};
    // A field holding only brackets counts as empty, so fields 1 and 2 are tagged.
    QTest::newRow("brackets only") << QStringList{"", "()", "5"} << "notEnoughInputValues"
                                   << QList<int>{1, 2};
    QTest::newRow("zero denominator") << QStringList{"", "3/0", "5"}
                                      << "inputZeroInDenominator" << QList<int>{2};
    QTest::newRow("two slashes") << QStringList{"1/2/3", "", "5"} << "inputParameterError"
                                 << QList<int>{1};
    QTest::newRow("incomplete") << QStringList{"", "5", "1/"} << "fractionIncomplete"
                                << QList<int>{3};
    QTest::newRow("constants") << QStringList{"", "5", "πe"}
                               << "toManyNaturalConstantsInSubstring" << QList<int>{3};
    QTest::newRow("constant position") << QStringList{"π5", "5", ""}
                                       << "naturalConstantInWrongPositionOfSubstring"
                                       << QList<int>{1};
    QTest::newRow("variables") << QStringList{"xy", "5", ""} << "toManyVariablesInSubstring"
                               << QList<int>{1};
    // A comma is not read as a decimal separator.
    QTest::newRow("not a number") << QStringList{"1,5", "5", ""} << "inputParameterError"
                                  << QList<int>{1};
    // Sixteen significant digits are more than a double holds exactly, so the field is rejected
    // instead of being rounded.
    QTest::newRow("more digits than a double carries")
        << QStringList{"1234567890123456", "", "5"} << "inputParameterError" << QList<int>{1};
    // A missing percentage divides by the whole, a missing whole by the percentage.
    QTest::newRow("whole of zero") << QStringList{"5", "0", ""} << "inputZeroInDenominator"
                                   << QList<int>{2};
    // A zero whole is rejected when it is the divisor, whatever the sign of the part.
    QTest::newRow("negative part of a zero whole") << QStringList{"-5", "0", ""}
                                                   << "inputZeroInDenominator" << QList<int>{2};
    QTest::newRow("zero of zero") << QStringList{"0", "0", ""} << "inputZeroInDenominator"
                                  << QList<int>{2};
    // 0/7 is zero too, even though its own denominator is valid.
    QTest::newRow("whole of zero as a fraction") << QStringList{"1/2", "0/7", ""}
                                                 << "inputZeroInDenominator" << QList<int>{2};
    QTest::newRow("whole of zero pi") << QStringList{"5", "0π", ""} << "inputZeroInDenominator"
                                      << QList<int>{2};
    // With the whole missing, the percentage becomes the divisor, so the zero in field 3 is
    // tagged.
    QTest::newRow("percentage of zero") << QStringList{"20", "", "0"} << "inputZeroInDenominator"
                                        << QList<int>{3};
    QTest::newRow("all three given") << QStringList{"20", "80", "150"} << "tooManyInputValues"
                                     << QList<int>{1, 2, 3};
    // tooManyInputValues is reported before any zero check, even though all three inputs are zero.
    QTest::newRow("all three given, one zero") << QStringList{"0", "0", "0"}
                                               << "tooManyInputValues" << QList<int>{1, 2, 3};
    // Finite inputs whose answer a double cannot hold: no infinity, no false zero.
    QTest::newRow("answer beyond a double")
        << QStringList{"1" + QString(300, u'0'), "", "0.0000000001"} << "inputParameterError"
        << QList<int>{1, 3};
    // 10^-300 : 10^300 underflows a double; both fields taking part are tagged, not the empty one.
    QTest::newRow("answer below a double")
        << QStringList{"0." + QString(299, u'0') + "1", "1" + QString(300, u'0'), ""}
        << "inputParameterError" << QList<int>{1, 2};
}

// On error the result carries nothing else, and the shared output must still be empty after init,
// so no partial steps may have been written before the error was found.
void TestOvraPercentageCalculator::reportsInputErrors()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, key);
    QFETCH(QList<int>, tags);

    const PercentageResult answer = calculate(texts);
    QCOMPARE(answer.errorKey, std::optional<QString>(key));
    QCOMPARE(answer.errorTags, std::optional<QList<int>>(tags));
    QVERIFY(!answer.solutionSteps);
    QVERIFY(!answer.a && !answer.b && !answer.c && !answer.d);
    QVERIFY(!answer.withFraction);
    QCOMPARE(answer.missingInput, 0);
    QVERIFY(OvraStringOutput::shared().solutionSteps.isEmpty());
}

// Both rounds must produce the same titles, so clearing the output restarts the numbering at Step
// 1.
void TestOvraPercentageCalculator::numbersEveryCalculationFromOne()
{
    for (int round = 0; round < 2; ++round) {
        resetSharedState();
        const PercentageResult answer = calculate({"1/2", "", "25"});
        QStringList titles;
        for (const SolutionStep &s : *answer.solutionSteps)
            titles.append(s.value("title"));
        QCOMPARE(titles, QStringList({"Your Input", convert, "", multiplication, division,
                                      result}));
    }
    // The fraction flag of one calculation does not leak into the next.
    resetSharedState();
    // After a fraction calculation and a reset, whole-number input must report no fraction.
    QVERIFY(!calculate({"20", "", "25"}).withFraction);
}

void TestOvraPercentageCalculator::startsEveryCalculationWithoutFractions_data()
{
    QTest::addColumn<QStringList>("failing");

    // Each of these rows fails after or while reading a fraction, so the fraction flag may already
    // have been touched.
    QTest::newRow("zero denominator") << QStringList{"1/0", "", "5"};
    QTest::newRow("incomplete fraction") << QStringList{"1/", "", "5"};
    QTest::newRow("division by zero") << QStringList{"1/2", "0", ""};
}

void TestOvraPercentageCalculator::startsEveryCalculationWithoutFractions()
{
    QFETCH(QStringList, failing);

    // After an input error the screen clears only the steps before the next calculation.
    QVERIFY(calculate(failing).errorKey);
    // Only the steps are cleared, not the flag, so the next calculation itself must start without
    // fractions: 25 : 200·100 = 12.5.
    OvraStringOutput::shared().clear();
    const PercentageResult answer = calculate({"25", "200", ""});
    QVERIFY(!answer.withFraction);
    QCOMPARE(answer.solutionSteps->last(), step(result, "KZpercent = 12.5"));
}

// result holds the latex of the last step, or is empty when the row is expected to fail.
void TestOvraPercentageCalculator::survivesGarbage_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QString>("result");

    const QString error = QStringLiteral("inputParameterError");
    // More than 15 significant digits, or no number at all, in the first field.
    QTest::newRow("long number") << QStringList{QString(100000, u'9'), "", "5"} << error
                                 << QList<int>{1} << "";
    // 308 nines is near the largest double, and field 3 holds 10^-301; the answer would overflow,
    // and field 1 is tagged.
    QTest::newRow("largest numbers")
        << QStringList{QString(308, u'9'), "", "0." + QString(300, u'0') + "1"} << error
        << QList<int>{1} << "";
    // Signs with no digits are not numbers.
    QTest::newRow("signs") << QStringList{"-", "--", ""} << error << QList<int>{1} << "";
    // Digits from other scripts are not read as numbers, and only the first bad field, field 1, is
    // tagged.
    QTest::newRow("scripts") << QStringList{"٣", "三", "x"} << error << QList<int>{1} << "";
    QTest::newRow("emoji") << QStringList{"😀", "", "👍🏽/2"} << error << QList<int>{1} << "";
    // A NUL character and other control characters are rejected like any non-number.
    QTest::newRow("control") << QStringList{QString(QChar(0)), "\u0001/\u0002", ""} << error
                             << QList<int>{1} << "";
    // Brackets are dropped, which leaves every field empty.
    QTest::newRow("brackets") << QStringList{"((", "))", "()"} << "notEnoughInputValues"
                              << QList<int>{1, 2, 3} << "";
    // 10^7 is 10^7 % of 100.
    QTest::newRow("tiny denominators") << QStringList{"1/0.0000001", "", "1/0.0000001"} << ""
                                       << QList<int>() << "KZwhole = 100";
    // A missing whole divides by the percentage.
    QTest::newRow("zero everywhere") << QStringList{"0", "", "0/5"} << "inputZeroInDenominator"
                                     << QList<int>{3} << "";
}

// value_or turns a missing key or tag list into an empty one, so success rows compare with "" and
// {}. last() is called only when steps exist.
void TestOvraPercentageCalculator::survivesGarbage()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, key);
    QFETCH(QList<int>, tags);
    QFETCH(QString, result);

    const PercentageResult answer = calculate(texts);
    QCOMPARE(answer.errorKey.value_or(QString()), key);
    QCOMPARE(answer.errorTags.value_or(QList<int>()), tags);
    QCOMPARE(answer.solutionSteps ? answer.solutionSteps->last().value("latexStr") : QString(), result);
}

// Runs the tests with a QCoreApplication only, since the calculator needs no window.
QTEST_GUILESS_MAIN(TestOvraPercentageCalculator)
#include "tst_ovrapercentagecalculator.moc"
