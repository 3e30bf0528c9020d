/*
 * Tests the length-unit catalog in three ways: the shared instance built from the shipped
 * resources, construction from a directory whose "unitsOfLength.json" is faulty or absent, and
 * convertUnitText. convertUnitText replaces a standalone "m" with the target unit's key or LaTeX
 * form. Standard output is captured to expect silence from a good load and one line from a failed
 * one. A failed load leaves no units but keeps "m" as the default key.
 */
#include "engine/catalogs/OvraFormulaUnit.h"

#include "StdoutCapture.h"

#include <QTemporaryDir>
#include <QtTest>

class TestOvraFormulaUnit : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheShippedUnits();
    void faultyFileLeavesUnitsEmpty_data();
    void faultyFileLeavesUnitsEmpty();
    void convertUnitText_data();
    void convertUnitText();
};

void TestOvraFormulaUnit::loadsTheShippedUnits()
{
    // Capturing before the first shared() call catches anything printed while the shared instance
    // is built.
    StdoutCapture console;
    const OvraFormulaUnit &catalog = OvraFormulaUnit::shared();
    QCOMPARE(console.lines(), QStringList());
    QCOMPARE(&OvraFormulaUnit::shared(), &catalog);

    QCOMPARE(catalog.defaultUnitKey(), QStringLiteral("m"));
    QVERIFY(!catalog.targetUnit().has_value());
    // The metre must be present with factor 1, and every unit needs a positive factor and a
    // non-empty LaTeX form and name; the key of a failing unit is printed.
    const auto metre = std::find_if(catalog.units().begin(), catalog.units().end(),
                                    [](const Unit &unit) { return unit.key == QLatin1String("m"); });
    QVERIFY(metre != catalog.units().end());
    QCOMPARE(metre->factor, 1.0);
    for (const Unit &unit : catalog.units())
        QVERIFY2(unit.factor > 0 && !unit.latex.isEmpty() && !unit.name.isEmpty(), qPrintable(unit.key));
}

// One faulty unit rejects the whole file, so in "second unit faulty" the valid metre is not kept
// either; an empty row stands for no file at all.
void TestOvraFormulaUnit::faultyFileLeavesUnitsEmpty_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("missing factor") << QByteArray(R"([{"key": "m", "latex": "m", "name": "Metre"}])");
    QTest::newRow("factor is a string")
        << QByteArray(R"([{"key": "m", "latex": "m", "name": "Metre", "factor": "1"}])");
    QTest::newRow("second unit faulty")
        << QByteArray(R"([{"key": "m", "latex": "m", "name": "Metre", "factor": 1},
                          {"key": "cm", "latex": "cm", "factor": 0.01}])");
    QTest::newRow("malformed") << QByteArray(R"([{"key": "m")");
    QTest::newRow("missing file") << QByteArray();
}

void TestOvraFormulaUnit::faultyFileLeavesUnitsEmpty()
{
    QFETCH(QByteArray, json);
    QTemporaryDir dir;
    if (!json.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("unitsOfLength.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    StdoutCapture console;
    // The constructor loads at once, so the capture has to start before it.
    const OvraFormulaUnit catalog(dir.path());
    QCOMPARE(console.lines().size(), 1);
    QVERIFY(catalog.units().isEmpty());
    QCOMPARE(catalog.defaultUnitKey(), QStringLiteral("m"));
}

// useKey picks what replaces each "m": the target's key when true, its LaTeX form used as a
// replacement template when false. Trace of "key with exponent": target cm, text "m^3", key form,
// result "cm^3".
void TestOvraFormulaUnit::convertUnitText_data()
{
    QTest::addColumn<std::optional<Unit>>("target");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("useKey");
    QTest::addColumn<QString>("expected");

    // In the C++ source, centimetre's LaTeX holds one backslash and escapedLatex's holds two.
    const Unit centimetre{"cm", "\\mathrm{cm}", "Centimetre", 0.01};
    const Unit escapedLatex{"cm", "\\\\mathrm{cm}", "Centimetre", 0.01};
    const Unit metre{"m", "\\mathrm{m}", "Metre", 1.0};
    const auto withLatex = [](const QString &latex) {
        return std::optional<Unit>(Unit{"x", latex, "Test", 1.0});
    };

    QTest::newRow("no target") << std::optional<Unit>() << "m^2" << false << "m^2";
    QTest::newRow("no target, key") << std::optional<Unit>() << "m^3" << true << "m^3";
    QTest::newRow("no target, empty") << std::optional<Unit>() << "" << false << "";
    // With the metre as target nothing is replaced, though its template "\mathrm{m}" would
    // otherwise turn "m^2" into "mathrm{m}^2".
    QTest::newRow("target is the default unit") << std::optional(metre) << "m^2" << false << "m^2";
    QTest::newRow("key with exponent") << std::optional(centimetre) << "m^3" << true << "cm^3";
    QTest::newRow("plain unit by key") << std::optional(centimetre) << "m" << true << "cm";
    QTest::newRow("every match") << std::optional(centimetre) << "m \\cdot m" << true << "cm \\cdot cm";
    // Only a standalone m is replaced: one inside a word, inside a LaTeX command or after another
    // letter stays, while one inside braces is replaced.
    QTest::newRow("m inside a word") << std::optional(centimetre) << "mm^2" << false << "mm^2";
    QTest::newRow("m inside LaTeX command") << std::optional(centimetre) << "\\mathrm{km}" << true << "\\mathrm{km}";
    QTest::newRow("m after a letter") << std::optional(centimetre) << "µm" << true << "µm";
    QTest::newRow("m in braces") << std::optional(centimetre) << "\\text{m}^2" << true << "\\text{cm}^2";
    QTest::newRow("no match") << std::optional(centimetre) << "^{\\circ}" << false << "^{\\circ}";
    // The LaTeX form is a replacement template: a backslash escapes the next
    // character, so a single one is dropped and a doubled one survives.
    QTest::newRow("template drops single backslash")
        << std::optional(centimetre) << "m^2" << false << "mathrm{cm}^2";
    QTest::newRow("template keeps escaped backslash")
        << std::optional(escapedLatex) << "m^2" << false << "\\mathrm{cm}^2";
    QTest::newRow("template $0 is the match") << withLatex("[$0]") << "m^2" << false << "[m]^2";
    // A group number with no such group inserts nothing, a backslash makes the next "$" literal,
    // and a lone "$" or a trailing backslash stays as written.
    QTest::newRow("template missing group is empty") << withLatex("a$1b") << "m" << false << "ab";
    QTest::newRow("template escaped dollar") << withLatex("\\$0") << "m" << false << "$0";
    QTest::newRow("template lone dollar") << withLatex("$") << "m" << false << "$";
    QTest::newRow("template trailing backslash") << withLatex("x\\") << "m" << false << "x\\";
}

void TestOvraFormulaUnit::convertUnitText()
{
    QFETCH(std::optional<Unit>, target);
    QFETCH(QString, text);
    QFETCH(bool, useKey);
    QFETCH(QString, expected);

    // A fresh catalog per row, so the target set here reaches neither other rows nor the shared
    // instance.
    OvraFormulaUnit catalog(QStringLiteral(":/catalogs"));
    catalog.setTargetUnit(target);
    QCOMPARE(catalog.convertUnitText(text, useKey), expected);
}

QTEST_GUILESS_MAIN(TestOvraFormulaUnit)
#include "tst_ovraformulaunit.moc"
