/*
 * Tests Calculation alone: the exact field names of its stored dictionary, latex cleaning by both
 * the constructor and fromDictionary, a round trip through dictionaryRepresentation, and how
 * fromDictionary treats each key that is missing or of the wrong type. The data-driven test starts
 * from one valid dictionary and changes a single key per row, so each row shows that key's
 * fallback alone while the other three fields read as given.
 */
#include "engine/output/LatexFormatting.h"
#include "history/Calculation.h"

#include <QTest>

namespace {

const QVariantMap appKey{{QStringLiteral("appKey"), QStringLiteral("KZ")}};

} // namespace

class TestCalculation : public QObject
{
    Q_OBJECT

private slots:
    void storedFormHasExactlyTheFieldNames();
    void latexIsCleanedWhenBuilt();
    void storedFormReadsBack();
    void fromDictionaryToleratesEachKey_data();
    void fromDictionaryToleratesEachKey();
};

void TestCalculation::storedFormHasExactlyTheFieldNames()
{
    const Calculation calculation(QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{QStringLiteral("Part"), QStringLiteral("1")}}, {}, appKey);
    const QVariantMap stored = calculation.dictionaryRepresentation();
    // QVariantMap keys come sorted, so this also proves there are exactly these four.
    QCOMPARE(stored.keys(),
        (QStringList{QStringLiteral("_latexString"), QStringLiteral("inputParameters"),
            QStringLiteral("setupParameter"), QStringLiteral("solutionSteps")}));
    QCOMPARE(stored.value(QStringLiteral("_latexString")).typeId(), QMetaType::QString);
    QCOMPARE(stored.value(QStringLiteral("inputParameters")),
        QVariant(QVariantMap{{QStringLiteral("Part"), QStringLiteral("1")}}));
    // Without steps the key is still stored, as an empty list.
    QCOMPARE(stored.value(QStringLiteral("solutionSteps")), QVariant(QVariantList()));
    QCOMPARE(stored.value(QStringLiteral("setupParameter")), QVariant(appKey));
}

void TestCalculation::latexIsCleanedWhenBuilt()
{
    const QString raw = QStringLiteral("\\frac{x^{2.0}}{?} = \\frac{1 - -2}{100\\%}");
    // The raw text must differ from its cleaned form, or the checks below would pass with no
    // cleaning at all.
    QVERIFY(cleanLatex(raw) != raw);
    QCOMPARE(Calculation(raw, {}, {}, {}).latexString(), cleanLatex(raw));
    // Reading a stored dictionary cleans the latex too, not only building from arguments.
    QCOMPARE(Calculation::fromDictionary({{QStringLiteral("_latexString"), raw}}).latexString(),
        cleanLatex(raw));
}

void TestCalculation::storedFormReadsBack()
{
    const Calculation calculation(QStringLiteral("\\frac{?}{8} = \\frac{25}{100\\%}"),
        {{QStringLiteral("Whole"), QStringLiteral("8")},
            {QStringLiteral("Percent"), QStringLiteral("25")}},
        {QVariantMap{{QStringLiteral("title"), QStringLiteral("Result")}}}, appKey);
    // Equality covers all four fields, including a step, so nothing is lost on the way through the
    // dictionary.
    QCOMPARE(Calculation::fromDictionary(calculation.dictionaryRepresentation()), calculation);
}

void TestCalculation::fromDictionaryToleratesEachKey_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<QString>("latexString");
    QTest::addColumn<Calculation::InputParameters>("inputParameters");
    QTest::addColumn<QList<QVariantMap>>("solutionSteps");
    QTest::addColumn<QVariantMap>("setupParameter");

    const QString latex = QStringLiteral("\\frac{1}{?}");
    const QVariantMap inputs{{QStringLiteral("Part"), QStringLiteral("1")}};
    const Calculation::InputParameters parsedInputs{{QStringLiteral("Part"), QStringLiteral("1")}};
    const QVariantMap step{{QStringLiteral("title"), QStringLiteral("Result")}};
    const QVariantMap valid{{QStringLiteral("_latexString"), latex},
        {QStringLiteral("inputParameters"), inputs},
        {QStringLiteral("solutionSteps"), QVariantList{step}},
        {QStringLiteral("setupParameter"), appKey}};
    // Copy of the valid dictionary with one key replaced, or removed when the value is an invalid
    // QVariant, as {} gives at the call sites.
    const auto with = [&valid](const char *key, const QVariant &value) {
        QVariantMap stored = valid;
        if (value.isValid())
            stored.insert(QLatin1StringView(key), value);
        else
            stored.remove(QLatin1StringView(key));
        return stored;
    };
    const QList<QVariantMap> steps{step};

    // An empty dictionary gives cleanLatex of empty text, whatever that returns, and empty other
    // fields.
    QTest::newRow("empty") << QVariantMap() << cleanLatex({}) << Calculation::InputParameters()
                           << QList<QVariantMap>() << QVariantMap();
    QTest::newRow("no latex") << with("_latexString", {}) << cleanLatex({}) << parsedInputs << steps
                              << appKey;
    // Latex stored as a number is not turned into text; it falls back as if missing.
    QTest::newRow("latex a number")
        << with("_latexString", 12) << cleanLatex({}) << parsedInputs << steps << appKey;
    QTest::newRow("no inputs") << with("inputParameters", {}) << latex
                               << Calculation::InputParameters() << steps << appKey;
    QTest::newRow("inputs a list") << with("inputParameters", QVariantList{u"1"_qs}) << latex
                                   << Calculation::InputParameters() << steps << appKey;
    // One input that is not text discards the whole map, not just that entry.
    QTest::newRow("an input not text")
        << with("inputParameters", QVariantMap{{u"Part"_qs, u"1"_qs}, {u"Whole"_qs, 4}}) << latex
        << Calculation::InputParameters() << steps << appKey;
    QTest::newRow("steps a dictionary")
        << with("solutionSteps", step) << latex << parsedInputs << QList<QVariantMap>() << appKey;
    // One step that is not a dictionary empties all the steps.
    QTest::newRow("a step not a dictionary")
        << with("solutionSteps", QVariantList{step, u"x"_qs}) << latex << parsedInputs
        << QList<QVariantMap>() << appKey;
    // A setup stored as text gives an empty map.
    QTest::newRow("setup a text") << with("setupParameter", u"KZ"_qs) << latex << parsedInputs
                                  << steps << QVariantMap();
}

void TestCalculation::fromDictionaryToleratesEachKey()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, latexString);
    QFETCH(Calculation::InputParameters, inputParameters);
    QFETCH(QList<QVariantMap>, solutionSteps);
    QFETCH(QVariantMap, setupParameter);

    const Calculation calculation = Calculation::fromDictionary(stored);
    QCOMPARE(calculation.latexString(), latexString);
    QCOMPARE(calculation.inputParameters(), inputParameters);
    QCOMPARE(calculation.solutionSteps(), solutionSteps);
    QCOMPARE(calculation.setupParameter(), setupParameter);
}

QTEST_GUILESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
