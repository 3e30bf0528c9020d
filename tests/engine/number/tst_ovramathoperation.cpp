/*
 * Drives the shared OvraMathOperation through multiplication, division and cancelling down of
 * Digit fractions with Qt Test. Operands are written as numbers plus short letter strings for
 * their constants, turned into Digits by the helpers and back into letters so results compare as
 * plain strings. checkOperation runs one row of the common operand table through a given operation
 * and also checks that neither operand changed. The singleton's withFraction flag is shared state:
 * tests set it only around a call and put it back to false, the value sharedInstance expects.
 */
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Constants written as letters: "p" is π, "e" is e.
QList<NaturalConstant> constants(const QString &letters)
{
    QList<NaturalConstant> list;
    // Any letter other than 'p' becomes e, and an empty string gives an empty list.
    for (QChar letter : letters)
        list.append(letter == u'p' ? NaturalConstant::pi() : NaturalConstant::e());
    return list;
}

QString letters(const QList<NaturalConstant> &list)
{
    QString text;
    // Inverse of constants(): every constant that is not pi is written as 'e'.
    for (const NaturalConstant &constant : list)
        text += constant == NaturalConstant::pi() ? u'p' : u'e';
    return text;
}

Digit digit(double z, double n, const QString &zConstants = {}, const QString &nConstants = {})
{
    // Builds z/n with the given numerator and denominator constants; variables stay unset.
    Digit d(z, n);
    d.zConstants = constants(zConstants);
    d.nConstants = constants(nConstants);
    return d;
}

void addOperandColumns()
{
    // Layout: operand a as numerator, denominator and their constant letters, the same for operand
    // b, the withFraction flag, then the expected numerator, denominator and constant letters.
    QTest::addColumn<double>("az");
    QTest::addColumn<double>("an");
    QTest::addColumn<QString>("azc");
    QTest::addColumn<QString>("anc");
    QTest::addColumn<double>("bz");
    QTest::addColumn<double>("bn");
    QTest::addColumn<QString>("bzc");
    QTest::addColumn<QString>("bnc");
    QTest::addColumn<bool>("withFraction");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("zc");
    QTest::addColumn<QString>("nc");
}

// Runs one row of the operand table through an operation: the result is
// checked against the row, and neither operand may change.
void checkOperation(const std::function<DigitPtr(const Digit &, const Digit &)> &operation)
{
    QFETCH(double, az);
    QFETCH(double, an);
    QFETCH(QString, azc);
    QFETCH(QString, anc);
    QFETCH(double, bz);
    QFETCH(double, bn);
    QFETCH(QString, bzc);
    QFETCH(QString, bnc);
    QFETCH(bool, withFraction);
    QFETCH(double, z);
    QFETCH(double, n);
    QFETCH(QString, zc);
    QFETCH(QString, nc);

    // The flag is reset before any check below, so a failing QVERIFY or QCOMPARE, which returns at
    // once, cannot leave fraction mode on for later tests.
    OvraMathOperation::shared().withFraction = withFraction;
    const Digit a = digit(az, an, azc, anc);
    const Digit b = digit(bz, bn, bzc, bnc);
    const DigitPtr r = operation(a, b);
    OvraMathOperation::shared().withFraction = false;

    // A null result would otherwise be dereferenced just below.
    QVERIFY(r);
    QCOMPARE(*r->z, z);
    QCOMPARE(r->n, n);
    QCOMPARE(letters(r->zConstants), zc);
    QCOMPARE(letters(r->nConstants), nc);
    // Only numerators and their constants are rechecked on the operands.
    QCOMPARE(*a.z, az);
    QCOMPARE(letters(a.zConstants), azc);
    QCOMPARE(*b.z, bz);
    QCOMPARE(letters(b.zConstants), bzc);
}

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// 2^63 is one past the largest qint64, and twoTo63 - 1024 is the largest double below it, since
// doubles in [2^62, 2^63) are 1024 apart.
constexpr double twoTo63 = 0x1p63;

} // namespace

class TestOvraMathOperation : public QObject
{
    Q_OBJECT

private slots:
    void sharedInstance();
    void multiply_data();
    void multiply();
    void multiplyCombinesVariables_data();
    void multiplyCombinesVariables();
    void divide_data();
    void divide();
    void absentOperandGivesNoResult();
    void divisionByZeroDoesNotCrash();
    void cancelDown_data();
    void cancelDown();
    void cancelDownKeepsVariables();
    void cancelDownLeavesUnconvertibleValues_data();
    void cancelDownLeavesUnconvertibleValues();
};

void TestOvraMathOperation::sharedInstance()
{
    OvraMathOperation &operation = OvraMathOperation::shared();
    // shared() hands back the same instance every time, bound to the shared string output, with
    // all flags starting false.
    QCOMPARE(&operation, &OvraMathOperation::shared());
    QCOMPARE(&operation.outputHelper, &OvraStringOutput::shared());
    QVERIFY(!operation.withFraction);
    QVERIFY(!operation.negativeSqrt);
    QVERIFY(!operation.isAnyNumberChanged);
    QVERIFY(!operation.cancelDownDone);
}

void TestOvraMathOperation::multiply_data()
{
    addOperandColumns();
    // Fraction mode: 6·1 over 1·4 is 6/4, cancelled by 2 to 3/2. Without it, 20·100 stays the
    // decimal 2000/1.
    QTest::newRow("6/1 * 1/4 cancels to 3/2")
        << 6.0 << 1.0 << "" << "" << 1.0 << 4.0 << "" << "" << true << 3.0 << 2.0 << "" << "";
    QTest::newRow("20 * 100 stays 2000/1")
        << 20.0 << 1.0 << "" << "" << 100.0 << 1.0 << "" << "" << false << 2000.0 << 1.0 << "" << "";
    // A zero numerator drops both operands' constants and resets the denominator to 1.
    QTest::newRow("zero product is 0/1")
        << 0.0 << 1.0 << "" << "" << 5.0 << 3.0 << "p" << "e" << true << 0.0 << 1.0 << "" << "";
    // 2/-3 · 1/1 gives -2/3: the sign ends up in the numerator and the denominator is positive.
    QTest::newRow("negative denominator moves up")
        << 2.0 << -3.0 << "" << "" << 1.0 << 1.0 << "" << "" << true << -2.0 << 3.0 << "" << "";
    // (2π/e)·(3/π) gives 6/1 with the constant lists appended in operand order, numerator p and
    // denominator e then p; nothing is cancelled here.
    QTest::newRow("constants collect")
        << 2.0 << 1.0 << "p" << "e" << 3.0 << 1.0 << "" << "p" << true << 6.0 << 1.0 << "p" << "ep";
    // (2π)·(1/4π) = 2/4 with π on both sides; cancelling by 2 gives 1/2 and removes π.
    QTest::newRow("common constant cancels")
        << 2.0 << 1.0 << "p" << "" << 1.0 << 4.0 << "" << "p" << true << 1.0 << 2.0 << "" << "";
    // A constant that is only in a denominator still belongs to the product.
    QTest::newRow("denominator constant kept")
        << 1.0 << 1.0 << "" << "p" << 20.0 << 1.0 << "" << "" << true << 20.0 << 1.0 << "" << "p";
}

void TestOvraMathOperation::multiply()
{
    checkOperation([](const Digit &a, const Digit &b) {
        // Wrapping the member call lets multiply and divide share checkOperation.
        return OvraMathOperation::shared().multiply(a, b);
    });
}

void TestOvraMathOperation::multiplyCombinesVariables_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<double>("aPower");
    QTest::addColumn<QString>("b");
    QTest::addColumn<double>("bPower");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("power");
    QTest::addColumn<QString>("denominatorName");

    QTest::newRow("none") << "" << 0.0 << "" << 0.0 << "" << 0.0 << "";
    QTest::newRow("like variables add powers") << "x" << 1.0 << "x" << 2.0 << "x" << 3.0 << "x";
    // Unlike names are joined in operand order: x·y gives xy in the numerator and y·x gives yx in
    // the denominator, each to the first power.
    QTest::newRow("different variables side by side")
        << "x" << 1.0 << "y" << 1.0 << "xy" << 1.0 << "yx";
    QTest::newRow("one side only") << "x" << 1.0 << "" << 0.0 << "x" << 1.0 << "x";
    // An empty side adds nothing, so the other keeps its name and power.
    QTest::newRow("one side keeps its power") << "" << 0.0 << "x" << 2.0 << "x" << 2.0 << "x";
}

void TestOvraMathOperation::multiplyCombinesVariables()
{
    QFETCH(QString, a);
    QFETCH(double, aPower);
    QFETCH(QString, b);
    QFETCH(double, bPower);
    QFETCH(QString, name);
    QFETCH(double, power);
    QFETCH(QString, denominatorName);

    // x is 3·a/b and y is 5·b/a, so the numerator combines a then b and the denominator b then a.
    Digit x(3.0, 1.0);
    x.zVariable = a;
    x.powerOfZVariable = aPower;
    x.nVariable = b;
    x.powerOfNVariable = bPower;
    Digit y(5.0, 1.0);
    y.zVariable = b;
    y.powerOfZVariable = bPower;
    y.nVariable = a;
    y.powerOfNVariable = aPower;

    const DigitPtr r = OvraMathOperation::shared().multiply(x, y);
    QVERIFY(r);
    // 3 · 5 = 15, whatever the variables.
    QCOMPARE(*r->z, 15.0);
    QCOMPARE(r->zVariable, name);
    QCOMPARE(r->powerOfZVariable, power);
    // The denominator combines the same way, with the operands' names swapped.
    QCOMPARE(r->nVariable, denominatorName);
    // Both powers match because each side combines the same two powers.
    QCOMPARE(r->powerOfNVariable, power);
}

void TestOvraMathOperation::divide_data()
{
    addOperandColumns();
    // Decimal mode: 2000 / 25 = 80 over 1.
    QTest::newRow("2000 : 25 as decimal")
        << 2000.0 << 1.0 << "" << "" << 25.0 << 1.0 << "" << "" << false << 80.0 << 1.0 << "" << "";
    // 1/2 : 3/4 = (1·4)/(2·3) = 4/6, cancelled by 2 to 2/3.
    QTest::newRow("1/2 : 3/4 cross-multiplied")
        << 1.0 << 2.0 << "" << "" << 3.0 << 4.0 << "" << "" << true << 2.0 << 3.0 << "" << "";
    // 6/8 : 3/4 gives 6:3 over 8:4 = 2/2, cancelled to 1/1.
    QTest::newRow("6/8 : 3/4 componentwise")
        << 6.0 << 8.0 << "" << "" << 3.0 << 4.0 << "" << "" << true << 1.0 << 1.0 << "" << "";
    // 1/2 : -1/4 = 4/-2, which reduces to -2/1 with a positive denominator.
    QTest::newRow("1/2 : -1/4 sign moves up")
        << 1.0 << 2.0 << "" << "" << -1.0 << 4.0 << "" << "" << true << -2.0 << 1.0 << "" << "";
    QTest::newRow("zero quotient is 0/1")
        << 0.0 << 3.0 << "p" << "" << 7.0 << 2.0 << "" << "" << true << 0.0 << 1.0 << "" << "";
    // 2π : π in decimal mode gives 2/1 with π gone.
    QTest::newRow("equal constants cancel")
        << 2.0 << 1.0 << "p" << "" << 1.0 << 1.0 << "p" << "" << false << 2.0 << 1.0 << "" << "";
    // (2π/3) : 4e = 2π/12e, cancelled by 2 to π/6e.
    QTest::newRow("constants collect")
        << 2.0 << 3.0 << "p" << "" << 4.0 << 1.0 << "e" << "" << true << 1.0 << 6.0 << "p" << "e";
    // Dividing 3 by π/e flips the divisor, giving 3e/π.
    QTest::newRow("divisor's denominator constant goes up")
        << 3.0 << 1.0 << "" << "" << 1.0 << 1.0 << "p" << "e" << true << 3.0 << 1.0 << "e" << "p";
    // A constant that is only in a denominator still belongs to the quotient.
    QTest::newRow("denominator constant kept")
        << 1.0 << 1.0 << "" << "p" << 2.0 << 1.0 << "" << "" << true << 1.0 << 2.0 << "" << "p";
}

void TestOvraMathOperation::divide()
{
    checkOperation([](const Digit &a, const Digit &b) {
        // false leaves the result in the mode set by withFraction; true forces a decimal, as shown
        // further down.
        return OvraMathOperation::shared().divide(a, b, false);
    });
}

void TestOvraMathOperation::absentOperandGivesNoResult()
{
    OvraMathOperation &operation = OvraMathOperation::shared();
    const Digit absent(std::nullopt, 1.0);
    const Digit two(2.0, 1.0);
    // An absent numerator on either side, in either position, yields a null result.
    QVERIFY(!operation.multiply(absent, two));
    QVERIFY(!operation.multiply(two, absent));
    QVERIFY(!operation.divide(absent, two, false));
    QVERIFY(!operation.divide(two, absent, false));
}

void TestOvraMathOperation::divisionByZeroDoesNotCrash()
{
    OvraMathOperation &operation = OvraMathOperation::shared();
    // Decimal mode follows floating-point division: 5 / 0 is infinity and 0 / 0 is NaN, each over
    // 1.
    const DigitPtr decimal = operation.divide(Digit(5.0, 1.0), Digit(0.0, 1.0), false);
    QVERIFY(decimal);
    QCOMPARE(*decimal->z, infinity);
    QCOMPARE(decimal->n, 1.0);
    QVERIFY(std::isnan(*operation.divide(Digit(0.0, 1.0), Digit(0.0, 1.0), false)->z));

    operation.withFraction = true;
    // Fraction mode cross-multiplies instead: 1·1 over 2·0 leaves 1/0 rather than an infinite
    // value.
    const DigitPtr fraction = operation.divide(Digit(1.0, 2.0), Digit(0.0, 1.0), false);
    operation.withFraction = false;
    QVERIFY(fraction);
    QCOMPARE(*fraction->z, 1.0);
    QCOMPARE(fraction->n, 0.0);

    // Fractions forced to a decimal give the quotient of the values.
    operation.withFraction = true;
    const DigitPtr forced = operation.divide(Digit(1.0, 2.0), Digit(1.0, 4.0), true);
    operation.withFraction = false;
    // 0.5 / 0.25 = 2, given as 2/1.
    QCOMPARE(*forced->z, 2.0);
    QCOMPARE(forced->n, 1.0);
}

void TestOvraMathOperation::cancelDown_data()
{
    // Rows: the input fraction and constants, the expected reduced fraction and constants, the
    // divisor used, and the LaTeX of the step.
    QTest::addColumn<double>("dz");
    QTest::addColumn<double>("dn");
    QTest::addColumn<QString>("dzc");
    QTest::addColumn<QString>("dnc");
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("n");
    QTest::addColumn<QString>("zc");
    QTest::addColumn<QString>("nc");
    QTest::addColumn<qint64>("divisor");
    QTest::addColumn<QString>("latex");

    // gcd(6, 8) = 2 gives 3/4; gcd(0, 5) = 5 turns 0/5 into 0/1.
    QTest::newRow("6/8") << 6.0 << 8.0 << "" << "" << 3.0 << 4.0 << "" << "" << qint64(2)
                         << "\\frac{6 : 2}{8 : 2} =  \\frac{3}{4}";
    QTest::newRow("0/5") << 0.0 << 5.0 << "" << "" << 0.0 << 1.0 << "" << "" << qint64(5)
                         << "\\frac{0 : 5}{5 : 5} =  0";
    // The divisor takes the denominator's sign: 4/-6 uses -2 to reach -2/3, while -4/6 uses 2.
    QTest::newRow("4/-6 divides by -2")
        << 4.0 << -6.0 << "" << "" << -2.0 << 3.0 << "" << "" << qint64(-2)
        << "\\frac{4 : (-2)}{(-6) : (-2)} =  \\left(-\\frac{2}{3}\\right)";
    QTest::newRow("-4/6") << -4.0 << 6.0 << "" << "" << -2.0 << 3.0 << "" << "" << qint64(2)
                          << "\\frac{(-4) : 2}{6 : 2} =  \\left(-\\frac{2}{3}\\right)";
    // A shared constant joins the divisor and leaves both parts; with π² on each side every π
    // goes, though the LaTeX divides by a single π.
    QTest::newRow("2pi/4pi") << 2.0 << 4.0 << "p" << "p" << 1.0 << 2.0 << "" << "" << qint64(2)
                             << "\\frac{2\\pi : 2\\pi}{4\\pi : 2\\pi} =  \\frac{1}{2}";
    QTest::newRow("pi/pi") << 1.0 << 1.0 << "p" << "p" << 1.0 << 1.0 << "" << "" << qint64(1)
                           << "\\frac{\\pi : \\pi}{\\pi : \\pi} =  1";
    QTest::newRow("common constant removed everywhere")
        << 2.0 << 4.0 << "pp" << "pp" << 1.0 << 2.0 << "" << "" << qint64(2)
        << "\\frac{2\\pi^{2} : 2\\pi}{4\\pi^{2} : 2\\pi} =  \\frac{1}{2}";
    // Constants not on both sides stay, and only the number 2 divides.
    QTest::newRow("different constants stay")
        << 2.0 << 4.0 << "p" << "e" << 1.0 << 2.0 << "p" << "e" << qint64(2)
        << "\\frac{2\\pi : 2}{4e : 2} =  \\frac{\\pi}{2e}";
    // The gcd comes from the truncated parts, gcd(2, 10) = 2, but the real values are divided: 2.5
    // : 2 = 1.25.
    QTest::newRow("2.5/10 truncates") << 2.5 << 10.0 << "" << "" << 1.25 << 5.0 << "" << "" << qint64(2)
                                      << "\\frac{2.5 : 2}{10 : 2} =  \\frac{1.25}{5}";
    // Both parts truncate to 0: only the constant is cancelled.
    QTest::newRow("0.5pi/0.3pi") << 0.5 << 0.3 << "p" << "p" << 0.5 << 0.3 << "" << "" << qint64(1)
                                 << "\\frac{0.5\\pi : \\pi}{0.3\\pi : \\pi} =  \\frac{0.5}{0.3}";
    // gcd(5, 0) = 5 turns 5/0 into 1/0, written as infinity.
    QTest::newRow("5/0") << 5.0 << 0.0 << "" << "" << 1.0 << 0.0 << "" << "" << qint64(5)
                         << "\\frac{5 : 5}{0 : 5} =  \\infty";
    // Still below 2^63, so it converts; dividing by 4 is exact and the LaTeX prints 15 significant
    // digits in scientific form.
    QTest::newRow("largest double below 2^63")
        << twoTo63 - 1024 << 4.0 << "" << "" << (twoTo63 - 1024) / 4 << 1.0 << "" << "" << qint64(4)
        << "\\frac{(9.22337203685478 \\cdot 10^{18}) : 4}{4 : 4} =  2.30584300921369 \\cdot 10^{18}";
}

void TestOvraMathOperation::cancelDown()
{
    QFETCH(double, dz);
    QFETCH(double, dn);
    QFETCH(QString, dzc);
    QFETCH(QString, dnc);
    QFETCH(double, z);
    QFETCH(double, n);
    QFETCH(QString, zc);
    QFETCH(QString, nc);
    QFETCH(qint64, divisor);
    QFETCH(QString, latex);

    const Digit d = digit(dz, dn, dzc, dnc);
    // The result carries the reduced Digit, the divisor and the LaTeX of the step; a missing
    // result means nothing was cancelled.
    const auto result = OvraMathOperation::shared().cancelDown(d);
    QVERIFY(result);
    QVERIFY(result->reduced);
    QCOMPARE(*result->reduced->z, z);
    QCOMPARE(result->reduced->n, n);
    QCOMPARE(letters(result->reduced->zConstants), zc);
    QCOMPARE(letters(result->reduced->nConstants), nc);
    QCOMPARE(result->divisor, divisor);
    QCOMPARE(result->latex, latex);
    QCOMPARE(*d.z, dz); // the source is not touched
    QCOMPARE(letters(d.zConstants), dzc);
}

void TestOvraMathOperation::cancelDownKeepsVariables()
{
    // 5x/10 reduces to x/2; the variable stays on the reduced Digit and follows each fraction in
    // the LaTeX.
    Digit d(5.0, 10.0);
    d.zVariable = QStringLiteral("x");
    d.powerOfZVariable = 1;
    const auto result = OvraMathOperation::shared().cancelDown(d);
    QVERIFY(result);
    QCOMPARE(result->reduced->zVariable, QStringLiteral("x"));
    QCOMPARE(result->latex, QStringLiteral("\\frac{5 : 5}{10 : 5} x =  \\frac{1}{2}  x"));
}

void TestOvraMathOperation::cancelDownLeavesUnconvertibleValues_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("n");

    // Every row must give no result: coprime parts, magnitudes at or beyond 2^63 (including
    // -2^63), infinities, NaN, the largest double, and parts that truncate to 0/0 with no shared
    // constant.
    QTest::newRow("3/5 is already reduced") << 3.0 << 5.0;
    QTest::newRow("3/-5 is already reduced") << 3.0 << -5.0;
    QTest::newRow("1 over 10^20") << 1.0 << 1e20;
    QTest::newRow("10^20 over 2") << 1e20 << 2.0;
    QTest::newRow("2^63 over 2") << twoTo63 << 2.0;
    QTest::newRow("-2^63 over 2") << -twoTo63 << 2.0;
    QTest::newRow("2 over -2^63") << 2.0 << -twoTo63;
    QTest::newRow("+infinity") << infinity << 2.0;
    QTest::newRow("-infinity") << -infinity << 2.0;
    QTest::newRow("NaN") << notANumber << 2.0;
    QTest::newRow("over infinity") << 2.0 << infinity;
    QTest::newRow("over NaN") << 2.0 << notANumber;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 4.0;
    QTest::newRow("0.5/0.3 truncate to 0/0") << 0.5 << 0.3;
}

void TestOvraMathOperation::cancelDownLeavesUnconvertibleValues()
{
    QFETCH(double, z);
    QFETCH(double, n);
    QVERIFY(!OvraMathOperation::shared().cancelDown(Digit(z, n)));
    // An absent numerator gives no result whatever the row.
    QVERIFY(!OvraMathOperation::shared().cancelDown(Digit(std::nullopt, 4.0)));
}

// Same main as the Digit suite; the moc include serves the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestOvraMathOperation)
#include "tst_ovramathoperation.moc"
