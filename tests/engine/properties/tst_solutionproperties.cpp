// Random problems checked against exact rational arithmetic: the answer,
// every step read back as an equation, and every step typeset.
#include "MonomialInterval.h"
#include "StepReader.h"

#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "mathtype/MathParser.h"

#include <QtTest>

#include <random>

namespace {

// Which kinds of field texts a table row draws.
struct Kinds
{
    bool decimals = false;
    bool fractions = false;
    bool signs = false;
    bool constants = false;
};

// Random field texts of up to fifteen significant digits, never zero.
class InputGenerator
{
public:
    // The seed fixes the whole sequence of texts, so a failing row repeats exactly.
    InputGenerator(quint64 seed, Kinds kinds)
        : m_random(seed)
        , m_kinds(kinds)
    {
    }

    // Adds a second term after "/" in 35 of 100 draws when fractions are on; neither term can be
    // zero.
    QString field()
    {
        QString text = term();
        if (m_kinds.fractions && chance(35))
            text += u'/' + term();
        return text;
    }

private:
    std::mt19937_64 m_random;
    Kinds m_kinds;

    // Both bounds are included; chance(35) holds for 35 of the 100 equally likely draws.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return uniform(1, 100) <= percent; }

    // The first digit is 1–9, so the text has no leading zero and is never zero.
    QString digits(int count)
    {
        QString text(1, QChar(u'0' + uniform(1, 9)));
        while (text.size() < count)
            text += QChar(u'0' + uniform(0, 9));
        return text;
    }

    // Inserts the point at an index from 0 to one before the end, so it never trails: "123" with
    // index 1 gives "1.23", and index 0 gives "0." plus up to eight zeros, such as "0.00123".
    QString term()
    {
        QString number = digits(uniform(1, 15));
        if (m_kinds.decimals && chance(60)) {
            const int point = uniform(0, int(number.size()) - 1);
            if (point == 0)
                number = QStringLiteral("0.") + QString(uniform(0, 8), u'0') + number;
            else
                number.insert(point, u'.');
        }
        // A sign and a constant each come in 30 of 100 draws, the constant being π or e with even
        // odds.
        QString text = m_kinds.signs && chance(30) ? QStringLiteral("-") : QString();
        if (m_kinds.constants && chance(30)) {
            const QString constant = chance(50) ? QStringLiteral("\u03C0") : QStringLiteral("e");
            // A lone constant stands for one of it.
            return text + (number == QLatin1String("1") ? QString() : number) + constant;
        }
        return text + number;
    }
};

// The exact value of a field text, read independently of the engine.
MonomialInterval exactTerm(QString text)
{
    // Strips a trailing π or e as its power and reads a bare or signed constant as one of it: "-e"
    // becomes -1 with e = 1.
    int pi = 0;
    int e = 0;
    if (text.endsWith(QStringLiteral("\u03C0"))) {
        pi = 1;
        text.chop(1);
    } else if (text.endsWith(u'e')) {
        e = 1;
        text.chop(1);
    }
    if (text.isEmpty() || text == QLatin1String("-"))
        text += u'1';
    return MonomialInterval::exact(decimalRational(text), pi, e);
}

// The generator writes at most one "/" and never a zero, so the quotient always exists.
MonomialInterval exactField(const QString &text)
{
    const QStringList terms = text.split(u'/');
    MonomialInterval value = exactTerm(terms.first());
    if (terms.size() == 2)
        value = *value.over(exactTerm(terms.last()));
    return value;
}

// Whether a double holds x exactly.
bool isDouble(const mpz_class &x)
{
    // Converts to double and back: 2^53 survives, 2^53 + 1 does not.
    return mpz_class(x.get_d()) == x;
}

// With a fraction in play, every field is calculated as whole numbers: each
// field's decimals times the power of ten they need.
bool wholeNumbersAreDoubles(const QStringList &texts)
{
    // Without a "/" in any field, nothing is checked.
    if (!texts.join(QString()).contains(u'/'))
        return true;
    for (const QString &text : texts) {
        // The empty field, the one to solve, gives no parts and so no check.
        QStringList parts = text.split(u'/', Qt::SkipEmptyParts);
        // Places is the most fraction digits among a field's parts once trailing zeros are
        // dropped; each part times 10^places must be an exact double. For "1.5/2.25" places is 2,
        // giving 150 and 225.
        int places = 0;
        for (QString &part : parts) {
            // Leaves only digits and the point; a lone constant leaves an empty part, counted as 1
            // below.
            part.remove(QStringLiteral("\u03C0")).remove(u'e').remove(u'-');
            const qsizetype point = part.indexOf(u'.');
            if (point < 0)
                continue;
            while (part.endsWith(u'0'))
                part.chop(1);
            places = std::max(places, int(part.size() - point - 1));
        }
        for (const QString &part : std::as_const(parts)) {
            const mpq_class scaled = decimalRational(part.isEmpty() ? QStringLiteral("1") : part)
                                     * decimalRational(u'1' + QString(places, u'0'));
            if (!isDouble(scaled.get_num()))
                return false;
        }
    }
    return true;
}

// part ÷ whole = percentage ÷ 100, solved for the missing one.
MonomialInterval exactAnswer(const QStringList &texts)
{
    // texts holds part, whole and percentage in that order; with whole 200 and percentage 15 the
    // missing part is 200 × 15 ÷ 100 = 30. No divisor is zero, so the divisions are dereferenced
    // directly.
    const MonomialInterval hundred = MonomialInterval::exact(100);
    if (texts[0].isEmpty())
        return *exactField(texts[1]).times(exactField(texts[2])).over(hundred);
    if (texts[1].isEmpty())
        return *hundred.times(exactField(texts[0])).over(exactField(texts[2]));
    return *hundred.times(exactField(texts[0])).over(exactField(texts[1]));
}

// Quotes each field for failure messages, with the LaTeX or error appended.
QString describe(const QStringList &texts, const QString &latex = {})
{
    return u'"' + texts.join(QStringLiteral("\", \"")) + QStringLiteral("\" ") + latex;
}

} // namespace

// Lets QFETCH carry Kinds through the data table.
Q_DECLARE_METATYPE(Kinds)

class TestSolutionProperties : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepHolds_data();
    void everyStepHolds();
};

void TestSolutionProperties::initTestCase()
{
    // The English table, so the steps carry the texts the app shows.
    QVERIFY(installTranslation(QStringLiteral("en")));
}

// Each row has its own seed; the last row's braced list sets decimals, fractions, signs and
// constants in that order.
void TestSolutionProperties::everyStepHolds_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<Kinds>("kinds");

    QTest::newRow("integers") << quint64(1) << Kinds{};
    QTest::newRow("decimals") << quint64(2) << Kinds{.decimals = true};
    QTest::newRow("fractions") << quint64(3) << Kinds{.fractions = true};
    QTest::newRow("decimal fractions") << quint64(4) << Kinds{.decimals = true, .fractions = true};
    QTest::newRow("signs") << quint64(5) << Kinds{.decimals = true, .fractions = true, .signs = true};
    QTest::newRow("constants") << quint64(6) << Kinds{.constants = true};
    QTest::newRow("everything") << quint64(7) << Kinds{true, true, true, true};
}

// For random problems: the solved value is the exact answer to the digits it
// shows, every step is an equation that holds when its numbers are read back,
// and the typesetter reads every step without falling back to text.
void TestSolutionProperties::everyStepHolds()
{
    QFETCH(quint64, seed);
    QFETCH(Kinds, kinds);

    InputGenerator generator(seed, kinds);
    // A second generator from the same seed picks the cleared field, so the texts and that choice
    // both repeat.
    std::mt19937 pick{unsigned(seed)};
    for (int round = 0; round < 700; ++round) {
        QStringList texts{generator.field(), generator.field(), generator.field()};
        // Exactly one field is empty, the one the calculator must solve.
        texts[std::uniform_int_distribution<int>(0, 2)(pick)].clear();

        OvraStringOutput::shared().clear();
        OvraPercentageCalculator calculator;
        const PercentageResult result = calculator.calculatePercentage(texts[0], 1, texts[1], 2,
                                                                       texts[2], 3);
        // When a fraction's scaled parts are not exact doubles, the only accepted result is
        // inputParameterError, and the round ends there.
        if (!wholeNumbersAreDoubles(texts)) {
            QVERIFY2(result.errorKey == QStringLiteral("inputParameterError"),
                     qPrintable(describe(texts)));
            continue;
        }
        if (result.errorKey)
            QFAIL(qPrintable(describe(texts, *result.errorKey)));

        const MonomialInterval answer = exactAnswer(texts);
        // The part, whole and percent labels and "?" all read as the exact answer, and the full
        // label as 100, so a step that names them is checked against it.
        const StepReader reader({{LocalizedString::kzPart(), answer},
                                 {LocalizedString::kzWhole(), answer},
                                 {LocalizedString::kzPercent(), answer},
                                 {QStringLiteral("?"), answer},
                                 {LocalizedString::kzFull(), MonomialInterval::exact(100)}});
        for (const SolutionStep &step : *result.solutionSteps) {
            // The step must first parse in the typesetter's grammar; an error there fails the
            // round.
            const QString latex = cleanLatex(step.value(QStringLiteral("latexStr")));
            const MathFormula formula = MathParser::parse(latex);
            QVERIFY2(!formula.hasError(), qPrintable(describe(texts, latex + u' ' + formula.error)));

            const auto sides = reader.sides(latex);
            if (const QString *error = std::get_if<QString>(&sides))
                QFAIL(qPrintable(describe(texts, *error)));
            const auto *values = std::get_if<QList<MonomialInterval>>(&sides);
            // Each side is compared only with the next, starting from index 1, so a one-sided step
            // has nothing to check.
            for (qsizetype i = 1; i < values->size(); ++i) {
                QVERIFY2((*values)[i - 1].mayEqual((*values)[i]),
                         qPrintable(describe(texts, latex + u' ' + (*values)[i - 1].toString()
                                                        + QStringLiteral(" != ")
                                                        + (*values)[i].toString())));
            }
            // Compared by address to find the final step; its last side must contain the exact
            // answer, not merely overlap it.
            if (&step == &result.solutionSteps->last()) {
                QVERIFY2(values->last().contains(answer),
                         qPrintable(describe(texts, latex + QStringLiteral(" exact ")
                                                        + answer.toString())));
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestSolutionProperties)
#include "tst_solutionproperties.moc"
