/*
 * Tests the process-wide OvraStringOutput instance. addStep appends a map with title and latexStr
 * keys to solutionSteps in call order and leaves solutionStepCounter alone. clear empties the
 * steps and resets the counter. Both slots use the one shared instance, so steps added by the
 * first test are still there when the second runs.
 */
#include "engine/output/OvraStringOutput.h"

#include <QTest>

class TestOvraStringOutput : public QObject
{
    Q_OBJECT

private slots:
    void stepsAreAppendedInOrder();
    void clearStartsANewSolution();
};

void TestOvraStringOutput::stepsAreAppendedInOrder()
{
    OvraStringOutput &output = OvraStringOutput::shared();
    QCOMPARE(&output, &OvraStringOutput::shared());
    // Holds only because this slot runs first, before anything has used the shared instance.
    QCOMPARE(output.solutionStepCounter, 0);
    QVERIFY(output.solutionSteps.isEmpty());

    output.addStep(QStringLiteral("Your Input"), QStringLiteral("\\frac{20}{ ? } = \\frac{25}{100}"));
    output.addStep(QString(), QStringLiteral("x = 1"));

    QCOMPARE(output.solutionSteps.size(), 2);
    const SolutionStep expectedFirst{{QStringLiteral("title"), QStringLiteral("Your Input")},
                                     {QStringLiteral("latexStr"),
                                      QStringLiteral("\\frac{20}{ ? } = \\frac{25}{100}")}};
    QCOMPARE(output.solutionSteps[0], expectedFirst);
    // An empty title is stored under the title key as an empty string, not omitted.
    QCOMPARE(output.solutionSteps[1].value(QStringLiteral("title")), QString(""));
    QVERIFY(output.solutionSteps[1].contains(QStringLiteral("title")));
    QCOMPARE(output.solutionSteps[1].value(QStringLiteral("latexStr")), QStringLiteral("x = 1"));
    // Numbering is the caller's business.
    QCOMPARE(output.solutionStepCounter, 0);
}

void TestOvraStringOutput::clearStartsANewSolution()
{
    OvraStringOutput &output = OvraStringOutput::shared();
    output.addStep(QStringLiteral("Step 1    Convert"), QStringLiteral("a"));
    // Set by hand, since addStep never changes it, to show that clear resets it.
    output.solutionStepCounter = 3;
    output.clear();
    QVERIFY(output.solutionSteps.isEmpty());
    QCOMPARE(output.solutionStepCounter, 0);
}

QTEST_GUILESS_MAIN(TestOvraStringOutput)
#include "tst_ovrastringoutput.moc"
