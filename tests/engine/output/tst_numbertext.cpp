#include "engine/output/NumberText.h"

#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <random>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

// printf "%g" in the C locale, whatever the process locale is.
QString cPercentG(double x)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const locale_t previous = uselocale(c);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", x);
    uselocale(previous);
    freelocale(c);
    return QString::fromLatin1(buffer);
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void numberText_data();
    void numberText();
    void shortestRoundTripText_data();
    void shortestRoundTripText();
    void percentG_data();
    void percentG();
    void percentGMatchesCPrintf();
    void processLocaleDoesNotLeak();
};

void TestNumberText::numberText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 80.0 << 10 << "80";
    QTest::newRow("no grouping") << 1234567.5 << 10 << "1234567.5";
    QTest::newRow("one million") << 1e6 << 10 << "1000000";
    QTest::newRow("one third") << 1.0 / 3.0 << 10 << "0.3333333333";
    QTest::newRow("two thirds round up") << 2.0 / 3.0 << 10 << "0.6666666667";
    QTest::newRow("negative") << -0.5 << 10 << "-0.5";
    QTest::newRow("zero") << 0.0 << 10 << "0";
    QTest::newRow("negative zero") << -0.0 << 10 << "0";
    QTest::newRow("rounds away to zero") << -1e-11 << 10 << "0";
    QTest::newRow("shortest digits, not binary") << 0.1 << 10 << "0.1";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << 10 << "0.3";
    // Half to even on the shortest decimal form (2.675 is 2.67499999... in binary).
    QTest::newRow("half even down") << 0.125 << 2 << "0.12";
    QTest::newRow("half even up") << 0.375 << 2 << "0.38";
    QTest::newRow("decimal half") << 2.675 << 2 << "2.68";
    QTest::newRow("above half") << 0.12501 << 2 << "0.13";
    QTest::newRow("half at first digit") << 0.05 << 1 << "0";
    QTest::newRow("carry into whole") << 9.9999999999999 << 10 << "10";
    QTest::newRow("carry adds a digit") << 999.99999999999 << 10 << "1000";
    QTest::newRow("zero fraction digits") << 2.5 << 0 << "2";
    QTest::newRow("zero fraction digits odd") << 3.5 << 0 << "4";
    QTest::newRow("tiny") << 1e-10 << 10 << "0.0000000001";
    QTest::newRow("large") << 1e20 << 10 << "100000000000000000000";
    QTest::newRow("large with digits") << 1.2345e21 << 10 << "1234500000000000000000";
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 10 << "NaN";
    QTest::newRow("+infinity") << infinity << 10 << "\\infty";
    QTest::newRow("-infinity") << -infinity << 10 << "-\\infty";
}

void TestNumberText::numberText()
{
    QFETCH(double, x);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QCOMPARE(::numberText(x, digits), text);
}

void TestNumberText::shortestRoundTripText_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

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
    QCOMPARE(text.toDouble(), x);
}

void TestNumberText::percentG_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");

    QTest::newRow("half") << 0.5 << "0.5";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("six digits") << 1234567.0 << "1.23457e+06";
    QTest::newRow("small") << 0.0001234567 << "0.000123457";
    QTest::newRow("smaller") << 0.00001 << "1e-05";
    QTest::newRow("negative") << -2.5 << "-2.5";
    QTest::newRow("infinity") << infinity << "inf";
}

void TestNumberText::percentG()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QCOMPARE(::percentG(x), text);
}

void TestNumberText::percentGMatchesCPrintf()
{
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        QCOMPARE(::percentG(x), cPercentG(x));
    }
    for (double x : {0.0, -0.0, 1.0, 999999.0, 999999.5, 9999995.0, 0.0001, 0.00009999995, 123456.5})
        QCOMPARE(::percentG(x), cPercentG(x));
}

void TestNumberText::processLocaleDoesNotLeak()
{
    // Under a German locale the C library itself writes a decimal comma.
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("de_DE"))) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%g", 0.5);
        QCOMPARE(QByteArray(buffer), QByteArray("0,5"));
    }
    QCOMPARE(::percentG(0.5), QStringLiteral("0.5"));
    QCOMPARE(::numberText(1234.5, 10), QStringLiteral("1234.5"));
    QCOMPARE(::shortestRoundTripText(0.5), QStringLiteral("0.5"));
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
