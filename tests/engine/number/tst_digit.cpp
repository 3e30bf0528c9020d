/*
 * Checks the Digit fraction type with Qt Test: the state makeDigit starts in, the number
 * digitValue derives from a numerator, a denominator and their constant lists, the empty result
 * for an absent numerator, that copyDigit leaves no sharing between source and target, and that
 * NaturalConstant equality and the order of all() hold. Each *_data slot fills a table whose rows
 * drive the slot of the same name.
 */
#include "engine/number/Digit.h"

#include <QTest>

#include <cmath>

class TestDigit : public QObject
{
    Q_OBJECT

private slots:
    void newDigitHasInitialValues();
    void digitValue_data();
    void digitValue();
    void absentNumeratorHasNoValue();
    void copyIsIndependentOfSource();
    void constantsCompareByAllFields();
};

void TestDigit::newDigitHasInitialValues()
{
    const DigitPtr d = makeDigit();
    // z is an optional numerator and starts absent, while the denominator n starts at 1 and both
    // powers at 0.
    QVERIFY(!d->z);
    QCOMPARE(d->n, 1.0);
    QVERIFY(d->zConstants.isEmpty());
    QVERIFY(d->nConstants.isEmpty());
    QVERIFY(d->zVariable.isEmpty());
    QVERIFY(d->nVariable.isEmpty());
    QCOMPARE(d->powerOfZVariable, 0.0);
    QCOMPARE(d->powerOfNVariable, 0.0);
}

void TestDigit::digitValue_data()
{
    QTest::addColumn<double>("z");
    QTest::addColumn<double>("n");
    QTest::addColumn<bool>("piOverE");
    QTest::addColumn<bool>("withVariable");
    QTest::addColumn<double>("expected");

    QTest::newRow("3/4") << 3.0 << 4.0 << false << false << 0.75;
    // 5/1 with x squared still evaluates to 5, so the variable plays no part in the value.
    QTest::newRow("variable does not count") << 5.0 << 1.0 << false << true << 5.0;
    // pi / (2e) = 0.57786367489546085895...
    QTest::newRow("(1/2)pi/e") << 1.0 << 2.0 << true << false << 0.5778636748954609;
}

void TestDigit::digitValue()
{
    QFETCH(double, z);
    QFETCH(double, n);
    QFETCH(bool, piOverE);
    QFETCH(bool, withVariable);
    QFETCH(double, expected);

    Digit d(z, n);
    if (piOverE) {
        d.zConstants = {NaturalConstant::pi()};
        d.nConstants = {NaturalConstant::e()};
    }
    if (withVariable) {
        d.zVariable = QStringLiteral("x");
        d.powerOfZVariable = 2;
    }
    // The leading :: reaches the free function, which the slot of the same name would otherwise
    // hide.
    const std::optional<double> value = ::digitValue(d);
    QVERIFY(value);
    QCOMPARE(*value, expected);
}

void TestDigit::absentNumeratorHasNoValue()
{
    // Constants and a variable on an absent numerator are not enough to give a value.
    Digit d(std::nullopt, 4.0);
    d.zConstants = {NaturalConstant::pi()};
    d.zVariable = QStringLiteral("x");
    QVERIFY(!::digitValue(d));

    Digit twoPi(2.0, 1.0);
    twoPi.zConstants = {NaturalConstant::pi()};
    // With a numerator present the constant multiplies in: 2 · π = 6.283185307179586.
    QCOMPARE(*::digitValue(twoPi), 6.283185307179586);
}

void TestDigit::copyIsIndependentOfSource()
{
    Digit source(3.0, 4.0);
    source.zConstants = {NaturalConstant::pi()};
    source.nConstants = {NaturalConstant::e()};
    source.zVariable = QStringLiteral("x");
    source.nVariable = QStringLiteral("y");
    source.powerOfZVariable = 2;
    source.powerOfNVariable = 3;

    Digit target(std::nullopt, 1.0);
    copyDigit(source, target);
    QCOMPARE(target.z, source.z);
    QCOMPARE(target.n, source.n);
    QCOMPARE(target.zConstants, source.zConstants);
    QCOMPARE(target.nConstants, source.nConstants);
    QCOMPARE(target.zVariable, source.zVariable);
    QCOMPARE(target.nVariable, source.nVariable);
    QCOMPARE(target.powerOfZVariable, source.powerOfZVariable);
    QCOMPARE(target.powerOfNVariable, source.powerOfNVariable);

    // Changing the target after the copy must leave the source as it was, so copyDigit shares
    // neither values nor lists.
    target.z = 7.0;
    target.zConstants.clear();
    target.zVariable = QStringLiteral("z");
    QCOMPARE(source.z, std::optional<double>(3.0));
    QCOMPARE(source.zConstants.size(), 1);
    QCOMPARE(source.zVariable, QStringLiteral("x"));

    // An absent numerator is copied as absent.
    copyDigit(Digit(std::nullopt, 2.0), target);
    QVERIFY(!target.z);
    QCOMPARE(target.n, 2.0);
}

void TestDigit::constantsCompareByAllFields()
{
    const NaturalConstant &pi = NaturalConstant::pi();
    QCOMPARE(pi.key, QStringLiteral("\u03C0"));
    QCOMPARE(pi.latex, QStringLiteral("\\pi"));
    QCOMPARE(pi.value, 3.141592653589793);
    QCOMPARE(NaturalConstant::e().value, 2.718281828459045);

    // A copy differing only in value compares unequal, so value is one of the compared fields.
    NaturalConstant otherValue = pi;
    otherValue.value = 3.14;
    QVERIFY(!(otherValue == pi));
    // all() holds pi then e; the reversed list and a list with a duplicate both compare unequal,
    // so order and count matter.
    QVERIFY(QList<NaturalConstant>({pi, NaturalConstant::e()}) == NaturalConstant::all());
    QVERIFY(QList<NaturalConstant>({pi}) != QList<NaturalConstant>({pi, pi}));
    QVERIFY(QList<NaturalConstant>({NaturalConstant::e(), pi}) != NaturalConstant::all());
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDigit)
#include "tst_digit.moc"
