/*
 * Table-driven Qt tests fix the exact LaTeX text produced by the output formatting functions. They
 * cover number formatting, digits written as fractions, factor bracketing, expansion by a scale,
 * joining LaTeX pieces, variable parts, cancelling down and the final clean-up pass. Each test
 * slot has a matching _data slot that declares columns and adds rows, and QFETCH reads one row at
 * a time by column name. DigitRow lets a row be written as a brace list and builds the Digit that
 * the functions take. The last test feeds random text to cleanLatex and requires that a second
 * pass changes nothing.
 */
#include "engine/output/LatexFormatting.h"
#include "engine/output/NumberText.h"

#include <QTest>

#include <limits>
#include <random>

namespace {

// Used by the rows that check how infinite inputs and infinite denominators are written.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Constants written as letters: "p" is π, "e" is e.
QList<NaturalConstant> constants(const QString &letters)
{
    // Each letter adds one entry, so repeated letters give repeated constants, which the rows use
    // to get powers such as \pi^{2}; any letter other than 'p' counts as e.
    QList<NaturalConstant> list;
    for (QChar letter : letters)
        list.append(letter == u'p' ? NaturalConstant::pi() : NaturalConstant::e());
    return list;
}

// Lets a row give a Digit as a brace list such as {2, 1, "", "", "x", 1}; trailing members keep
// their defaults, so {3, 4} is 3/4 with no constants and no variables.
struct DigitRow
{
    // z is the numerator and n the denominator; n defaults to 1, a whole value.
    double z = 0;
    double n = 1;
    // Constant letters for the numerator and the denominator, expanded by constants() when the
    // Digit is built.
    QString zConstants;
    QString nConstants;
    QString zVariable;
    // The rows pair an empty variable name with power 0.
    double powerOfZVariable = 0;
    QString nVariable;
    double powerOfNVariable = 0;

    // Builds a fresh Digit on each call, copying every field and expanding the constant letters,
    // so each fetched row yields its own value.
    Digit digit() const
    {
        Digit d(z, n);
        d.zConstants = constants(zConstants);
        d.nConstants = constants(nConstants);
        d.zVariable = zVariable;
        d.powerOfZVariable = powerOfZVariable;
        d.nVariable = nVariable;
        d.powerOfNVariable = powerOfNVariable;
        return d;
    }
};

} // namespace

// Needed before QTest::addColumn<DigitRow> can store the struct in a test row.
Q_DECLARE_METATYPE(DigitRow)

class TestLatexFormatting : public QObject
{
    Q_OBJECT

private slots:
    void formatNumber_data();
    void formatNumber();
    void digitLatex_data();
    void digitLatex();
    void digitLatexWithoutValueIsEmpty();
    void factorLatex_data();
    void factorLatex();
    void expansionLatex_data();
    void expansionLatex();
    void appendLatex_data();
    void appendLatex();
    void variableLatex_data();
    void variableLatex();
    void cancelDownLatex_data();
    void cancelDownLatex();
    void cleanLatex_data();
    void cleanLatex();
    void cleanLatexTerminatesOnRandomText();
};

// Columns follow the argument order of the global formatNumber; constantLetters is expanded by
// constants() in the test.
void TestLatexFormatting::formatNumber_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("constantLetters");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("allowInfinity");
    QTest::addColumn<bool>("noParentheses");
    QTest::addColumn<QString>("text");

    // A coefficient of -1 before a constant prints only the sign, and a negative result is
    // bracketed unless noParentheses is set.
    QTest::newRow("-pi in parentheses") << -1.0 << "p" << "" << "" << 10 << true << false << "(-\\pi)";
    QTest::newRow("one million") << 1e6 << "" << "" << "" << 10 << true << false << "1000000";
    QTest::newRow("zero") << 0.0 << "" << "" << "" << 10 << true << false << "0";
    // A magnitude below the tenth fraction digit switches to scientific form instead of rounding
    // to 0.
    QTest::newRow("below 10^-10") << -5e-11 << "" << "" << "" << 10 << true << false
                                  << "(-5 \\cdot 10^{-11})";
    // 1e13 still prints in full, while 1.5e20 further down switches to the \cdot 10^{} form.
    QTest::newRow("beyond 10^12") << 1e13 << "" << "" << "" << 10 << true << false << "10000000000000";
    QTest::newRow("below -10^12") << -1e13 << "" << "" << "" << 10 << true << false
                                  << "(-10000000000000)";
    QTest::newRow("scientific in parentheses") << 1.5e20 << "" << "" << "" << 10 << true << false
                                               << "(1.5 \\cdot 10^{20})";
    QTest::newRow("scientific, no parentheses") << 1.5e20 << "" << "" << "" << 10 << true << true
                                                << "1.5 \\cdot 10^{20}";
    QTest::newRow("+infinity") << infinity << "" << "" << "" << 10 << true << false << "\\infty";
    QTest::newRow("-infinity") << -infinity << "" << "" << "" << 10 << true << false << "-\\infty";
    QTest::newRow("large without infinity")
        << 1e13 << "" << "" << "" << 10 << false << false << "10000000000000";
    // With allowInfinity false an infinite input is still written as \infty, and the 1e13 row
    // above is unaffected by the flag.
    QTest::newRow("infinity without infinity") << infinity << "" << "" << "" << 10 << false << true << "\\infty";
    QTest::newRow("NaN") << notANumber << "" << "" << "" << 10 << true << false << "(NaN)";
    QTest::newRow("negative") << -2.0 << "" << "" << "" << 10 << true << false << "(-2)";
    QTest::newRow("negative, no parentheses") << -2.0 << "" << "" << "" << 10 << true << true << "-2";
    QTest::newRow("negative with constant") << -2.0 << "p" << "" << "" << 10 << true << false << "(-2\\pi)";
    QTest::newRow("one with constant") << 1.0 << "p" << "" << "" << 10 << true << false << "\\pi";
    // Different constants are joined with a space after the control word, while a repeated
    // constant becomes a power.
    QTest::newRow("two constants") << 2.0 << "pe" << "" << "" << 10 << true << false << "2\\pi e";
    QTest::newRow("repeated constant") << 2.0 << "pp" << "" << "" << 10 << true << false << "2\\pi^{2}";
    QTest::newRow("-1 repeated constant") << -1.0 << "pp" << "" << "" << 10 << true << false
                                          << "(-\\pi^{2})";
    // With noParentheses a -1 coefficient keeps the digit 1, unlike the bracketed "(-\pi)" row.
    QTest::newRow("-1 constant, no parentheses")
        << -1.0 << "p" << "" << "" << 10 << true << true << "-1\\pi";
    QTest::newRow("one with variable") << 1.0 << "" << "x" << "" << 10 << true << false << "x";
    // A -1 coefficient before a variable prints as "-x" without brackets but as "(-1) x" when
    // brackets are allowed.
    QTest::newRow("-1 with variable") << -1.0 << "" << "x" << "" << 10 << true << true << "-x";
    QTest::newRow("(-1) with variable") << -1.0 << "" << "x" << "" << 10 << true << false << "(-1) x";
    QTest::newRow("number with variable") << 3.0 << "" << "x" << "" << 10 << true << false << "3 x";
    // A zero coefficient is kept before a variable.
    QTest::newRow("zero with variable") << 0.0 << "" << "x" << "" << 10 << true << false << "0 x";
    // The unit follows the variable after one space.
    QTest::newRow("unit") << 2.5 << "" << "x" << "cm" << 10 << true << false << "2.5 x cm";
    // digits limits the fraction digits: one third with 3 gives "0.333".
    QTest::newRow("fraction digits") << 1.0 / 3.0 << "" << "" << "" << 3 << true << false << "0.333";
}

void TestLatexFormatting::formatNumber()
{
    QFETCH(double, x);
    QFETCH(QString, constantLetters);
    QFETCH(QString, variable);
    QFETCH(QString, unit);
    QFETCH(int, digits);
    QFETCH(bool, allowInfinity);
    QFETCH(bool, noParentheses);
    QFETCH(QString, text);
    // The leading :: reaches the global function past the test slot of the same name; every test
    // below calls its function the same way.
    QCOMPARE(::formatNumber(x, constants(constantLetters), variable, unit, digits, allowInfinity,
                            noParentheses),
             text);
}

void TestLatexFormatting::digitLatex_data()
{
    // parenMode takes 0, 1 or 2 in these rows: 0 leaves the value bare, 1 always brackets it and 2
    // brackets only a negative value.
    QTest::addColumn<DigitRow>("d");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("parenMode");
    QTest::addColumn<bool>("forceFraction");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    // Default arguments let most rows give only a name, a DigitRow and the expected text;
    // arguments are positional, so a row that sets digits must also spell out raw, forceFraction,
    // parenMode and unit.
    const auto row = [](const char *name, DigitRow d, const QString &text, bool raw = false,
                        bool forceFraction = false, int parenMode = 0, const QString &unit = {},
                        int digits = 10) {
        QTest::newRow(name) << d << unit << parenMode << forceFraction << raw << digits << text;
    };
    // Without raw the sign is pulled in front of \frac and two negative parts cancel; with raw
    // each part keeps its own sign.
    row("3/4", {3, 4}, "\\frac{3}{4}");
    row("-3/4", {-3, 4}, "-\\frac{3}{4}");
    row("-3/4 raw", {-3, 4}, "\\frac{-3}{4}", true);
    row("3/-4", {3, -4}, "-\\frac{3}{4}");
    row("3/-4 raw", {3, -4}, "\\frac{3}{-4}", true);
    row("-3/-4", {-3, -4}, "\\frac{3}{4}");
    row("80", {80, 1}, "80");
    // A whole value prints bare unless forceFraction asks for the \frac{80}{1} form.
    row("80 forced fraction", {80, 1}, "\\frac{80}{1}", false, true);
    // 0/5 collapses to 0, but raw keeps the fraction.
    row("0/5", {0, 5}, "0");
    row("0/5 raw", {0, 5}, "\\frac{0}{5}", true);
    row("10^13", {1e13, 1}, "10000000000000");
    row("-10^13", {-1e13, 1}, "-10000000000000");
    row("10^13 raw", {1e13, 1}, "10000000000000", true);
    // From 10^20 up a part is written in scientific form even inside a fraction, while 10^13 stays
    // in full.
    row("10^20", {1e20, 1}, "1 \\cdot 10^{20}");
    row("over 10^20", {3, 1e20}, "\\frac{3}{1 \\cdot 10^{20}}");
    row("10^-11", {1e-11, 1}, "1 \\cdot 10^{-11}");
    // The quotient 1e-11 would need scientific form, yet the parts 1 and 1e11 are printed plainly,
    // so the parts and not the quotient decide the form.
    row("tiny value of plain parts", {1, 1e11}, "\\frac{1}{100000000000}");
    // The quotient 1e-600 is below the double range; the expected text prints both parts
    // separately rather than as 0.
    row("parts beyond the range of the value", {1e-300, 1e300}, "\\frac{1 \\cdot 10^{-300}}{1 \\cdot 10^{300}}");
    // 1e308 times pi is above the double range, yet the expected text keeps the number and the
    // constant apart.
    row("value beyond the range of a double", {1e308, 1, "p"}, "1 \\cdot 10^{308}\\pi");
    // A zero denominator gives a signed infinity rather than a fraction.
    row("1/0", {1, 0}, "\\infty");
    row("-1/0", {-1, 0}, "-\\infty");
    // Ten fraction digits by default; the next row sets digits to 2 and gets "0.33".
    row("one third", {1.0 / 3.0, 1}, "0.3333333333");
    row("one third, 2 digits", {1.0 / 3.0, 1}, "0.33", false, false, 0, {}, 2);
    row("denominator in full", {1, 1234567}, "\\frac{1}{1234567}");
    // Denominators keep their own digits, 1234567 and 0.1234567 alike, instead of being divided
    // out.
    row("decimal denominator in full", {1, 0.1234567}, "\\frac{1}{0.1234567}");
    row("pi", {1, 1, "p"}, "\\pi");
    row("-pi", {-1, 1, "p"}, "-\\pi");
    row("-pi raw", {-1, 1, "p"}, "-\\pi", true);
    row("2pi/3", {2, 3, "p"}, "\\frac{2\\pi}{3}");
    // Repeated constants combine into a power even when not adjacent, as "pep" gives \pi^{2}e; the
    // order of first appearance is kept, so "ep" gives e\pi.
    row("pi pi", {1, 1, "pp"}, "\\pi^{2}");
    // 2/100 stays unreduced.
    row("2 pi pi", {2, 100, "pp"}, "\\frac{2\\pi^{2}}{100}");
    row("pi e pi", {1, 1, "pep"}, "\\pi^{2}e");
    row("2 pi e", {2, 1, "pe"}, "2\\pi e");
    row("e pi", {1, 1, "ep"}, "e\\pi");
    // Denominator constants go under a numerator of 1.
    row("1/(pi e)", {1, 1, "", "pe"}, "\\frac{1}{\\pi e}");
    row("1/pi", {1, 1, "", "p"}, "\\frac{1}{\\pi}");
    row("pi/(2e)", {1, 2, "p", "e"}, "\\frac{\\pi}{2e}");
    // The variable text starts with its own space, so after a coefficient the expected text has
    // two spaces; a coefficient of 1 or -1 leaves only the variable's space.
    row("2x", {2, 1, "", "", "x", 1}, "2  x");
    row("x", {1, 1, "", "", "x", 1}, " x");
    row("-x", {-1, 1, "", "", "x", 1}, "- x");
    // A power other than 1 is written with a decimal point, 2 as "2.0"; the "whole power" row of
    // cleanLatex shows x^{2.0} becoming x^{2}.
    row("3x^2", {3, 1, "", "", "x", 2}, "3  x^{2.0}");
    // A denominator variable becomes a separate \frac{1}{y} after the coefficient, and a
    // coefficient of 1 is dropped.
    row("3/y", {3, 1, "", "", "", 0, "y", 1}, "3 \\frac{1}{y}");
    row("1/y", {1, 1, "", "", "", 0, "y", 1}, "\\frac{1}{y}");
    // Brackets use \left( and \right); parenMode 2 brackets -5 but not 5, while 1 brackets 5 as
    // well.
    row("-5 in parentheses when negative", {-5, 1}, "\\left(-5\\right)", false, false, 2);
    row("5 not in parentheses", {5, 1}, "5", false, false, 2);
    row("5 always in parentheses", {5, 1}, "\\left(5\\right)", false, false, 1);
    // The unit is placed after the bracketed value with one space.
    row("unit", {5, 1}, "\\left(5\\right) cm", false, false, 1, "cm");
    row("NaN", {notANumber, 1}, "NaN");
    // raw keeps a fraction over an infinite denominator instead of collapsing it.
    row("raw over infinity", {1, infinity}, "\\frac{1}{\\infty}", true);
    // raw still prints negative zero as a plain 0, with no sign and no fraction.
    row("raw negative zero", {-0.0, 1}, "0", true);
}

void TestLatexFormatting::digitLatex()
{
    QFETCH(DigitRow, d);
    QFETCH(QString, unit);
    QFETCH(int, parenMode);
    QFETCH(bool, forceFraction);
    QFETCH(bool, raw);
    QFETCH(int, digits);
    QFETCH(QString, text);
    // Unit, parenMode, flags and digits are passed positionally; the next test shows they can all
    // be left out.
    QCOMPARE(::digitLatex(d.digit(), unit, parenMode, forceFraction, raw, digits), text);
}

void TestLatexFormatting::digitLatexWithoutValueIsEmpty()
{
    // A Digit without a numerator yields an empty string even though a variable is set.
    Digit d(std::nullopt, 2.0);
    d.zVariable = QStringLiteral("x");
    QCOMPARE(::digitLatex(d), QString());
}

void TestLatexFormatting::factorLatex_data()
{
    // factorLatex brackets a negative or scientific piece so it can stand as a factor; plain
    // numbers, constants and fractions pass unchanged.
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("factor");

    QTest::newRow("positive") << "25" << "25";
    QTest::newRow("negative") << "-80" << "\\left(-80\\right)";
    QTest::newRow("negative fraction") << "-\\frac{1}{2}" << "\\left(-\\frac{1}{2}\\right)";
    QTest::newRow("scientific") << "1 \\cdot 10^{-11}" << "\\left(1 \\cdot 10^{-11}\\right)";
    QTest::newRow("negative scientific") << "-1 \\cdot 10^{20}" << "\\left(-1 \\cdot 10^{20}\\right)";
    QTest::newRow("constant") << "e" << "e";
    QTest::newRow("fraction") << "\\frac{1}{2}" << "\\frac{1}{2}";
}

void TestLatexFormatting::factorLatex()
{
    QFETCH(QString, latex);
    QFETCH(QString, factor);
    QCOMPARE(::factorLatex(latex), factor);
}

void TestLatexFormatting::expansionLatex_data()
{
    QTest::addColumn<DigitRow>("d");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("text");

    // Both parts come from exactDecimalText in plain digits, so the expansion never shows an
    // exponent, as the 1e-14 row also shows.
    QTest::newRow("every digit") << DigitRow{12345.678, 1} << "1000"
                                 << "\\frac{12345.678 \\cdot 1000}{1 \\cdot 1000}";
    QTest::newRow("no exponent form") << DigitRow{0.000123, 1} << "1000000"
                                      << "\\frac{0.000123 \\cdot 1000000}{1 \\cdot 1000000}";
    QTest::newRow("tiny in plain digits")
        << DigitRow{1e-14, 1} << "100000000000000"
        << "\\frac{0.00000000000001 \\cdot 100000000000000}{1 \\cdot 100000000000000}";
    QTest::newRow("negative") << DigitRow{-0.5, 1} << "10" << "\\frac{-0.5 \\cdot 10}{1 \\cdot 10}";
    QTest::newRow("decimal denominator") << DigitRow{3, 0.25} << "100"
                                         << "\\frac{3 \\cdot 100}{0.25 \\cdot 100}";
    // Constants stay attached to each part before the \cdot scale, and a coefficient of 1 is
    // dropped before a lone constant.
    QTest::newRow("constants kept") << DigitRow{0.5, 2, "p", "e"} << "10"
                                    << "\\frac{0.5\\pi \\cdot 10}{2e \\cdot 10}";
    QTest::newRow("lone constant") << DigitRow{1, 0.5, "p"} << "10"
                                   << "\\frac{\\pi \\cdot 10}{0.5 \\cdot 10}";
    // The variable follows the whole fraction with its own leading space, giving two spaces.
    QTest::newRow("variable kept") << DigitRow{0.5, 1, "", "", "x", 1} << "10"
                                   << "\\frac{0.5 \\cdot 10}{1 \\cdot 10}  x";
}

void TestLatexFormatting::expansionLatex()
{
    QFETCH(DigitRow, d);
    QFETCH(QString, scale);
    QFETCH(QString, text);
    const Digit digit = d.digit();
    // Dereferencing digit.z relies on a numerator being set, which DigitRow::digit always does.
    QCOMPARE(::expansionLatex(digit, exactDecimalText(*digit.z), exactDecimalText(digit.n), scale),
             text);
}

void TestLatexFormatting::appendLatex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("piece");
    QTest::addColumn<QString>("joined");

    // A space follows a control word only when the next piece starts with a letter, so "\cdot e"
    // does not run into one unknown command; digits, backslashes and brackets are joined directly.
    QTest::newRow("control word, letter") << "\\cdot" << "e" << "\\cdot e";
    QTest::newRow("control word, digit") << "\\cdot" << "100" << "\\cdot100";
    QTest::newRow("control word, control word") << "\\cdot" << "\\pi" << "\\cdot\\pi";
    QTest::newRow("constant, constant letter") << "2\\pi" << "e" << "2\\pi e";
    QTest::newRow("control word, bracket") << "\\cdot" << "\\left(-5\\right)" << "\\cdot\\left(-5\\right)";
    // An existing trailing space is reused rather than doubled.
    QTest::newRow("space already") << "\\cdot " << "e" << "\\cdot e";
    QTest::newRow("number, letter") << "2" << "e" << "2e";
    QTest::newRow("group, letter") << "\\pi^{2}" << "e" << "\\pi^{2}e";
    // Letters without a backslash before them join with no space.
    QTest::newRow("letters without backslash") << "ab" << "c" << "abc";
    QTest::newRow("nothing before") << "" << "e" << "e";
}

void TestLatexFormatting::appendLatex()
{
    QFETCH(QString, text);
    QFETCH(QString, piece);
    QFETCH(QString, joined);
    ::appendLatex(text, piece);
    QCOMPARE(text, joined);
}

void TestLatexFormatting::variableLatex_data()
{
    QTest::addColumn<DigitRow>("d");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("text");

    // variableLatex returns no value when neither side has a variable, and the text column is then
    // not compared.
    QTest::newRow("none") << DigitRow{2, 1} << false << "";
    QTest::newRow("x") << DigitRow{2, 1, "", "", "x", 1} << true << " x";
    QTest::newRow("x^2") << DigitRow{2, 1, "", "", "x", 2} << true << " x^{2.0}";
    QTest::newRow("x^0.5") << DigitRow{2, 1, "", "", "x", 0.5} << true << " x^{0.5}";
    // Negative and fractional exponents are written as given, whole ones with ".0", so -1 becomes
    // "-1.0".
    QTest::newRow("x^-1") << DigitRow{2, 1, "", "", "x", -1} << true << " x^{-1.0}";
    // A denominator variable turns the result into a fraction; without a numerator variable the
    // numerator is 1.
    QTest::newRow("1/y") << DigitRow{2, 1, "", "", "", 0, "y", 1} << true << "\\frac{1}{y}";
    QTest::newRow("x/y^3") << DigitRow{2, 1, "", "", "x", 1, "y", 3} << true << "\\frac{x}{y^{3.0}}";
}

void TestLatexFormatting::variableLatex()
{
    QFETCH(DigitRow, d);
    QFETCH(bool, present);
    QFETCH(QString, text);
    const std::optional<QString> latex = ::variableLatex(d.digit());
    // has_value is compared first so that *latex is read only when a value is present.
    QCOMPARE(latex.has_value(), present);
    if (present)
        QCOMPARE(*latex, text);
}

void TestLatexFormatting::cancelDownLatex_data()
{
    QTest::addColumn<DigitRow>("d");
    QTest::addColumn<QString>("common");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<QString>("text");

    // Each part is shown divided by the divisor with ':'; a negative operand is wrapped in plain
    // parentheses.
    QTest::newRow("6/8") << DigitRow{6, 8} << "" << qint64(2) << "\\frac{6 : 2}{8 : 2}";
    QTest::newRow("-4/6") << DigitRow{-4, 6} << "" << qint64(-2) << "\\frac{(-4) : (-2)}{6 : (-2)}";
    // The common constants are appended to the divisor, so 2 with "p" divides by 2\pi.
    QTest::newRow("2pi/4pi") << DigitRow{2, 4, "p", "p"} << "p" << qint64(2)
                             << "\\frac{2\\pi : 2\\pi}{4\\pi : 2\\pi}";
    QTest::newRow("pi/pi") << DigitRow{1, 1, "p", "p"} << "p" << qint64(1)
                           << "\\frac{\\pi : \\pi}{\\pi : \\pi}";
    // A coefficient or divisor of -1 before a constant prints as (-\pi).
    QTest::newRow("-pi/pi") << DigitRow{1, -1, "p", "p"} << "p" << qint64(-1)
                            << "\\frac{\\pi : (-\\pi)}{(-\\pi) : (-\\pi)}";
    // One variable follows with a single space; a denominator variable turns the variables into a
    // \frac after the fraction.
    QTest::newRow("with variable") << DigitRow{5, 10, "", "", "x", 1} << "" << qint64(5)
                                   << "\\frac{5 : 5}{10 : 5} x";
    QTest::newRow("with variables") << DigitRow{5, 10, "", "", "x", 2, "y", 1} << "" << qint64(5)
                                    << "\\frac{5 : 5}{10 : 5}\\frac{x^{2.0}}{y}";
}

void TestLatexFormatting::cancelDownLatex()
{
    QFETCH(DigitRow, d);
    QFETCH(QString, common);
    QFETCH(qint64, divisor);
    QFETCH(QString, text);
    QCOMPARE(::cancelDownLatex(d.digit(), constants(common), divisor), text);
}

void TestLatexFormatting::cleanLatex_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // Only a ".0" not followed by another digit is removed, so 3.05 stays while every ".0" group
    // in "1.0.0" goes.
    QTest::newRow("whole power") << "x^{2.0}" << "x^{2}";
    QTest::newRow("whole number") << "2.0" << "2";
    QTest::newRow("3.05 stays") << "3.05" << "3.05";
    QTest::newRow("two zero groups") << "1.0.0" << "1";
    QTest::newRow("zero before letter") << "a.0b" << "ab";
    QTest::newRow("trailing zero only") << "1.05.0" << "1.05";
    // Spaces after \quad are brought to two, or to three from a longer run, as the next two rows
    // show.
    QTest::newRow("whole before quad") << "2.0\\quad x" << "2\\quad  x";
    QTest::newRow("quad settles with two spaces") << "a\\quad b" << "a\\quad  b";
    QTest::newRow("quad settles from many spaces") << "a\\quad     b" << "a\\quad   b";
    // Bare brackets become \left( and \right), and brackets already converted are left alone.
    QTest::newRow("parentheses") << "(x)" << "\\left(x\\right)";
    QTest::newRow("parentheses again") << "\\left(x\\right)" << "\\left(x\\right)";
    // "- -" becomes "+" without a space, so the space before the 2 goes too.
    QTest::newRow("minus minus") << "1 - -2" << "1 +2";
    QTest::newRow("minus minus tight") << "1--2" << "1+2";
    QTest::newRow("plus minus") << "a+-b" << "a-b";
    QTest::newRow("minus plus") << "a-+b" << "a-b";
    QTest::newRow("plus plus") << "a++b" << "a+b";
    // A merged sign pair also loses the space between its signs; after "=" a plus sign is simply
    // dropped.
    QTest::newRow("spaced plus plus") << "a + +b" << "a +b";
    QTest::newRow("equals plus") << "x = +5" << "x =5";
    QTest::newRow("equals plus tight") << "x=+5" << "x=5";
    QTest::newRow("times") << "2 * 3" << "2 \\cdot 3";
    // A coefficient of 1 before x disappears, and a 0x term is removed entirely, so "y = 0x"
    // leaves "y =".
    QTest::newRow("one x") << "2 + 1x" << "2 +x";
    QTest::newRow("zero x") << "y = 0x" << "y =";
    // A period before a space is dropped; trimming takes spaces and tabs at both ends, but a
    // trailing line feed is kept.
    QTest::newRow("period before space") << "x. y" << "x y";
    QTest::newRow("trim") << " \t a  b \t " << "a b";
    QTest::newRow("line feed is kept") << "a\n" << "a\n";
    // A Roman numeral list label at the start keeps its bare parenthesis; elsewhere "(I)" is
    // bracketed.
    QTest::newRow("list label I") << "I) text" << "I) text";
    QTest::newRow("list label VIII") << "VIII) text" << "VIII) text";
    QTest::newRow("not a list label") << "a (I) b" << "a \\left(I\\right) b";
    // A \color command gets \; put in front of it.
    QTest::newRow("color") << "\\color{red}" << "\\;\\color{red}";
    QTest::newRow("empty") << "" << "";
    // Lines with " ? ", \frac and \cdot pass unchanged, including a name such as KZwhole.
    QTest::newRow("given values")
        << "\\frac{20}{ ? } = \\frac{25}{100}" << "\\frac{20}{ ? } = \\frac{25}{100}";
    QTest::newRow("multiplication step")
        << "KZwhole = \\frac{20 \\cdot 100}{25}" << "KZwhole = \\frac{20 \\cdot 100}{25}";
    // The input has 4001 characters, and all 2000 ".0" groups must be removed.
    QTest::newRow("many zero groups") << "1" + QString(".0").repeated(2000) << "1";
}

void TestLatexFormatting::cleanLatex()
{
    QFETCH(QString, input);
    QFETCH(QString, output);
    QCOMPARE(::cleanLatex(input), output);
}

void TestLatexFormatting::cleanLatexTerminatesOnRandomText()
{
    // Pieces that the rules react to, and some that they don't.
    const QStringList pieces{" ",  "  ", "\t", "\\quad", ".",      "0",      "1",     "5",  "x",
                             "(",  ")",  "\\left", "\\right", "+",  "-",  "*",    "=",
                             "I",  "V",  "X",  "{",      "}",      "\\frac", "a",     "\n", "π"};
    // A fixed seed makes the 5000 random strings the same on every run, so a failure repeats.
    std::mt19937 random(4711);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    // A length of 0 gives an empty string, which must also clean to a fixed point.
    std::uniform_int_distribution<int> length(0, 80);
    for (int i = 0; i < 5000; ++i) {
        QString text;
        for (int count = length(random); count > 0; --count)
            text += pieces[piece(random)];
        // The test fails if cleanLatex never returns, hence its name; the result must then survive
        // a second pass unchanged.
        const QString cleaned = ::cleanLatex(text);
        // Without "\color" the answer is a fixed point: cleaning it again changes nothing.
        QCOMPARE(::cleanLatex(cleaned), cleaned);
    }
}

QTEST_GUILESS_MAIN(TestLatexFormatting)
#include "tst_latexformatting.moc"
