/*
 * Qt data-driven tests fix how doubles are written by numberText, shortestRoundTripText and
 * exactDecimalText. numberText uses a given number of fraction digits with half-to-even rounding
 * on the shortest decimal form, and switches to the \cdot 10^{} form for very small or very large
 * values. The round-trip rows also parse the expected text back and compare it with the input. A
 * random test checks exponents from -300 to 300 for a collapse to 0 or \infty, and the last test
 * checks that a decimal-comma process locale does not change the output.
 */
#include "engine/output/NumberText.h"

#include <QTest>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace {

// Used for the signed infinity rows of numberText.
constexpr double infinity = std::numeric_limits<double>::infinity();

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void shortestRoundTripText_data();
    void shortestRoundTripText();
    void exactDecimalText_data();
    void exactDecimalText();
    void neverZeroNorInfinity();
    void processLocaleDoesNotLeak();
};

void TestNumberText::numberText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    // No thousands separator is written.
    QTest::newRow("whole") << 80.0 << 10 << "80";
    QTest::newRow("no grouping") << 1234567.5 << 10 << "1234567.5";
    QTest::newRow("one million") << 1e6 << 10 << "1000000";
    QTest::newRow("one third") << 1.0 / 3.0 << 10 << "0.3333333333";
    QTest::newRow("two thirds round up") << 2.0 / 3.0 << 10 << "0.6666666667";
    QTest::newRow("negative") << -0.5 << 10 << "-0.5";
    QTest::newRow("zero") << 0.0 << 10 << "0";
    // Negative zero loses its sign.
    QTest::newRow("negative zero") << -0.0 << 10 << "0";
    QTest::newRow("below the last digit") << -1e-11 << 10 << "-1 \\cdot 10^{-11}";
    QTest::newRow("just below the last digit") << 9.5e-11 << 10 << "9.5 \\cdot 10^{-11}";
    // 5e-11 is exactly half of the tenth fraction digit; instead of rounding to 0 the text
    // switches to scientific form.
    QTest::newRow("rounds to the last digit") << 5e-11 << 10 << "5 \\cdot 10^{-11}";
    QTest::newRow("shortest digits, not binary") << 0.1 << 10 << "0.1";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 10 << "0.3";
    // Half to even on the shortest decimal form (2.675 is 2.67499999... in binary).
    QTest::newRow("half even down") << 0.125 << 2 << "0.12";
    QTest::newRow("half even up") << 0.375 << 2 << "0.38";
    QTest::newRow("decimal half") << 2.675 << 2 << "2.68";
    QTest::newRow("above half") << 0.12501 << 2 << "0.13";
    QTest::newRow("half at first digit") << 0.15 << 1 << "0.2";
    // Rounding carries into the whole part and may add a digit, with no trailing ".0".
    QTest::newRow("carry into whole") << 9.9999999999999 << 10 << "10";
    QTest::newRow("carry adds a digit") << 999.99999999999 << 10 << "1000";
    // digits 0 rounds to a whole number half to even: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("zero fraction digits") << 2.5 << 0 << "2";
    QTest::newRow("zero fraction digits odd") << 3.5 << 0 << "4";
    QTest::newRow("tiny") << 1e-10 << 10 << "0.0000000001";
    QTest::newRow("beyond 10^12") << 1e13 << 10 << "10000000000000";
    QTest::newRow("15 digits") << 123456789012345.0 << 10 << "123456789012345";
    // 2^53 is written in full, while 2^53 + 2 switches to fifteen significant digits in scientific
    // form.
    QTest::newRow("2^53 in full") << 0x1p53 << 10 << "9007199254740992";
    QTest::newRow("beyond 2^53") << 0x1p53 + 2 << 10 << "9.00719925474099 \\cdot 10^{15}";
    QTest::newRow("large") << 1e20 << 10 << "1 \\cdot 10^{20}";
    QTest::newRow("large with digits") << 1.2345e20 << 10 << "1.2345 \\cdot 10^{20}";
    QTest::newRow("negative large") << -1.2345e21 << 10 << "-1.2345 \\cdot 10^{21}";
    // 9.999999999999999e-14: fifteen digits carry into the exponent.
    QTest::newRow("binary noise rounded away") << 1e-11 / 100 << 10 << "1 \\cdot 10^{-13}";
    // 0.05 at one digit would round half to even to 0, so scientific form is used instead.
    QTest::newRow("half at first digit, below") << 0.05 << 1 << "5 \\cdot 10^{-2}";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 10 << "NaN";
    QTest::newRow("+infinity") << infinity << 10 << "\\infty";
    QTest::newRow("-infinity") << -infinity << 10 << "-\\infty";
}

void TestNumberText::numberText()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, text);
    // The leading :: reaches the global function past the slot of the same name.
    QCOMPARE(::numberText(x, digits), text);
}

void TestNumberText::shortestRoundTripText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    // Whole values keep ".0"; 1e-5 and 1e16 switch to the C-style exponent form with a signed,
    // two-digit exponent.
    QTest::newRow("whole") << 2.0 << "2.0";
    QTest::newRow("one") << 1.0 << "1.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("negative") << -3.0 << "-3.0";
    QTest::newRow("fraction") << 0.5 << "0.5";
    QTest::newRow("shortest") << 0.1 << "0.1";
    QTest::newRow("hundred thousand") << 1e5 << "100000.0";
    QTest::newRow("small") << 1e-4 << "0.0001";
    QTest::newRow("exponent below") << 1e-5 << "1e-05";
    QTest::newRow("exponent above") << 1e16 << "1e+16";
}

void TestNumberText::shortestRoundTripText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(::shortestRoundTripText(x), text);
    // Parsing the expected text must give exactly x, so the text round-trips.
    QCOMPARE(text.toDouble(), x);
}

void TestNumberText::exactDecimalText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 1000000.0 << "1000000";
    QTest::newRow("decimal") << 12345.678 << "12345.678";
    QTest::newRow("fifteen digits") << 0.123456789012345 << "0.123456789012345";
    // No exponent form at either end of the range.
    QTest::newRow("tiny, no exponent") << 1e-14 << "0.00000000000001";
    QTest::newRow("large, no exponent") << 1.5e17 << "150000000000000000";
    QTest::newRow("negative") << -0.000123 << "-0.000123";
    QTest::newRow("zero") << 0.0 << "0";
}

void TestNumberText::exactDecimalText()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(::exactDecimalText(x), text);
    QCOMPARE(text.toDouble(), x);
}

// Whatever its size, a finite nonzero value reads back close to itself: never
// as 0 and never as infinity.
void TestNumberText::neverZeroNorInfinity()
{
    // A fixed seed keeps the 20000 samples the same on every run.
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    for (int i = 0; i < 20000; ++i) {
        // A mantissa in [1, 10) times 10^exponent keeps x positive and finite, roughly from 1e-300
        // to 1e301.
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        QString text = ::numberText(x, 10);
        QVERIFY2(text != QLatin1String("0") && !text.contains(QLatin1String("infty")),
                 qPrintable(text));
        // A scientific text is read back by splitting at " \cdot 10^{", which is 11 characters:
        // "1.5 \cdot 10^{20}" gives 1.5 and, after chopping the "}", the exponent 20.
        const qsizetype times = text.indexOf(QLatin1String(" \\cdot 10^{"));
        const double read = times < 0 ? text.toDouble()
                                      : text.left(times).toDouble()
                                            * std::pow(10.0, text.mid(times + 11).chopped(1).toInt());
        // Ten fraction digits, or fifteen significant ones.
        QVERIFY2(std::fabs(read - x) <= std::max(5e-11, 1e-14 * x), qPrintable(text));
    }
}

void TestNumberText::processLocaleDoesNotLeak()
{
    // Under a German locale the C library itself writes a decimal comma.
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE"))) {
        // The C library check runs only when LC_ALL names a German locale; there the three checks
        // below show that the functions still write a decimal point.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", 0.5);
        QCOMPARE(QByteArray(buffer), QByteArray("0,5"));
    }
    QCOMPARE(::exactDecimalText(0.5), QStringLiteral("0.5"));
    QCOMPARE(::numberText(1234.5, 10), QStringLiteral("1234.5"));
    QCOMPARE(::shortestRoundTripText(0.5), QStringLiteral("0.5"));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
