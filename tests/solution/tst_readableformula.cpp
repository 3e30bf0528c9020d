#include "solution/ReadableFormula.h"

#include <QtTest>

// Formulas of the solution steps as a screen reader reads them.
class tst_ReadableFormula : public QObject
{
    Q_OBJECT

private slots:
    void readable_data()
    {
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("text");

        QTest::newRow("given values") << "\\frac{20}{ ? } = \\frac{25}{100\\%}" << "20/? = 25/100%";
        QTest::newRow("words and a step note")
            << "\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad| \\cdot \\text{whole}"
            << "20/whole = 25/100 | × whole";
        QTest::newRow("products in a fraction") << "\\frac{20\\cdot100}{25} = \\text{whole}" << "(20 × 100)/25 = whole";
        QTest::newRow("fraction of fractions")
            << "\\frac{\\frac{1}{3}}{\\frac{5}{2}} = \\frac{\\text{percentage}}{100}"
            << "(1/3)/(5/2) = percentage/100";
        QTest::newRow("two lines") << "x = 1 \\\\ 20 = \\frac{25}{100}\\cdot \\text{whole}\\quad| \\cdot100 :25"
                                   << "x = 1; 20 = 25/100 × whole | × 100 :25";
        QTest::newRow("constants") << "\\text{part} = -0.12e\\pi" << "part = -0.12eπ";
        QTest::newRow("message") << "\\text{No solution}" << "No solution";
        QTest::newRow("power and root") << "\\left(\\frac{1}{2}\\right)^{2} = \\sqrt{x+1}" << "(1/2)^2 = √(x+1)";
        QTest::newRow("braces without a command") << "{\\frac12}" << "1/2";
        QTest::newRow("unfinished input") << "\\frac{1}{" << "1/";
        QTest::newRow("empty") << "" << "";
    }

    void readable()
    {
        QFETCH(QString, latex);
        // QTEST compares against the "text" column of the current row, so a failure names the row
        // it came from.
        QTEST(readableFormula(latex), "text");
    }
};

QTEST_APPLESS_MAIN(tst_ReadableFormula)
#include "tst_readableformula.moc"
