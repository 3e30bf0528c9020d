/*
 * Tests the ovra-percent command-line tool in two ways: CliOptions::parse and CliReport::json are
 * called directly, and most other cases start the built executable through runCli and check its
 * exit code, standard output and standard error. Each data-driven slot has a _data function that
 * fills QTest columns and a body that fetches one row at a time. The exit codes under test are 0
 * for a solved input, 1 for an input error the calculator reports, and 2 for a rejected command
 * line or a picture that cannot be written. The picture tests write into a QTemporaryDir, measure
 * the PNG with inkBands and blankColumns, and compare it with the SVG drawn at the PNG's size.
 */
#include "cli/CliOptions.h"
#include "cli/CliReport.h"

#include "InkBands.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Result of one run of the tool. The defaults are what runCli returns when the process does not
// finish in time, so a hung tool fails every exit-code comparison.
struct Run
{
    // Holds -1 for a crash as well as for a timeout, because runCli passes the real code through
    // only on a normal exit.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the tool at OVRA_PERCENT_PATH with the arguments unchanged, waits up to 30 seconds, and
// decodes both streams as UTF-8. No shell is involved, so an empty string reaches the tool as one
// empty argument; that is how every test marks the missing value.
Run runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(OVRA_PERCENT_PATH), arguments);
    // On a timeout this returns a default Run: exit code -1 and no output.
    if (!process.waitForFinished(30000))
        return {};
    // A crash is reported as -1 instead of whatever exitCode() holds, which keeps it apart from
    // the tool's own codes 0, 1 and 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestOvraPercentCli : public QObject
{
    Q_OBJECT

private slots:
    void parsesArguments_data();
    void parsesArguments();
    void printsStepsPlain();
    void printsJson();
    void printsConstantsAndVariablesInJson_data();
    void printsConstantsAndVariablesInJson();
    void writesNonFiniteNumbersAsStrings();
    void reportsInputErrors_data();
    void reportsInputErrors();
    void usesTranslationTable();
    void speaksEveryLanguage_data();
    void speaksEveryLanguage();
    void writesNumbersAsTheLanguageDoes_data();
    void writesNumbersAsTheLanguageDoes();
    void jsonNumbersAreTheSameInEveryLanguage();
    void writesPictures();
    void writesNoPictureForInputErrors();
    void reportsUnwritablePicture();
    void rejectsBadArguments_data();
    void rejectsBadArguments();
    void parsesColumnWidth_data();
    void parsesColumnWidth();
};

// Each row holds the raw arguments, the three value texts expected after parsing, and the expected
// json flag and locale. The rows show four rules: options may stand between values, "--" ends
// option parsing, a leading minus on a value is not an option, and exactly three value positions
// are required.
void TestOvraPercentCli::parsesArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("texts"); // empty: the command line is rejected
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("locale");

    // Without --locale the parsed locale is "en".
    QTest::newRow("plain") << QStringList{"20", "", "25"} << QStringList{"20", "", "25"} << false
                           << "en";
    QTest::newRow("options anywhere") << QStringList{"20", "--json", "", "--locale", "none", "25"}
                                      << QStringList{"20", "", "25"} << true << "none";
    QTest::newRow("locale with equals") << QStringList{"--locale=de", "1", "2", ""}
                                        << QStringList{"1", "2", ""} << false << "de";
    QTest::newRow("negative values") << QStringList{"-5", "", "-π"}
                                     << QStringList{"-5", "", "-π"} << false << "en";
    // Everything after "--" is a value, even "--json", and the json flag stays false.
    QTest::newRow("after double dash") << QStringList{"--", "--json", "", "1"}
                                       << QStringList{"--json", "", "1"} << false << "en";
    QTest::newRow("-h after double dash") << QStringList{"1", "--", "-h", ""}
                                          << QStringList{"1", "-h", ""} << false << "en";
    // Two values are rejected; a missing value has to be given as an empty argument, not left out.
    QTest::newRow("too few") << QStringList{"20", "25"} << QStringList{} << false << "";
    QTest::newRow("too many") << QStringList{"1", "2", "3", "4"} << QStringList{} << false << "";
    QTest::newRow("pictures") << QStringList{"--png", "a.png", "1", "--svg", "b.svg", "2", ""}
                              << QStringList{"1", "2", ""} << false << "en";
    QTest::newRow("pictures with equals") << QStringList{"--png=a.png", "1", "--svg=b.svg", "2", ""}
                                          << QStringList{"1", "2", ""} << false << "en";
    // Switches take no "=value", so this is rejected and not read as true.
    QTest::newRow("switch with a value") << QStringList{"--json=yes", "1", "2", ""} << QStringList{}
                                         << false << "";
    QTest::newRow("unknown option") << QStringList{"--pdf", "x", "1", "2", ""} << QStringList{}
                                    << false << "";
    QTest::newRow("picture without file") << QStringList{"1", "2", "", "--png"} << QStringList{}
                                          << false << "";
    QTest::newRow("locale without code") << QStringList{"1", "2", "", "--locale"}
                                         << QStringList{} << false << "";
    // "--locale=" with nothing after the sign is rejected, not taken as an empty locale.
    QTest::newRow("empty locale") << QStringList{"--locale=", "1", "2", ""} << QStringList{}
                                  << false << "";
}

// parse returns a std::variant that holds either CliOptions or an error message. For rejected rows
// only a non-empty message is required, not its wording.
void TestOvraPercentCli::parsesArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);
    QFETCH(bool, json);
    QFETCH(QString, locale);

    const auto parsed = CliOptions::parse(arguments);
    if (texts.isEmpty()) {
        QVERIFY(std::holds_alternative<QString>(parsed));
        QVERIFY(!std::get<QString>(parsed).isEmpty());
        return;
    }
    // An accepted row must yield CliOptions whose texts keep the empty argument in its position.
    QVERIFY(std::holds_alternative<CliOptions>(parsed));
    const CliOptions &options = std::get<CliOptions>(parsed);
    QCOMPARE(options.texts, texts);
    QCOMPARE(options.json, json);
    QCOMPARE(options.locale, locale);
}

// With locale "none" no translation table is applied, so keys such as KZwhole and KZfull appear as
// they are. Each line is a title, a tab and a LaTeX formula. Trace: 20 is 25 %, so the whole is
// 20·100/25 = 2000/25 = 80. The conversion takes two lines, the second with an empty title, so the
// output has six lines.
void TestOvraPercentCli::printsStepsPlain()
{
    const Run run = runCli({"--locale", "none", "20", "", "25"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral(
                          "Your Input\t\\frac{20}{ ? } = \\frac{25}{KZfull}\n"
                          "Step 1    Convert\t\\frac{20}{KZwhole} = \\frac{25}{100}\\quad| \\cdot KZwhole\n"
                          "\t20 = \\frac{25}{100}\\cdot KZwhole\\quad| \\cdot100 :25\n"
                          "Step 2    Multiplication\t\\frac{20\\cdot100}{25} = KZwhole\n"
                          "Step 3    Division\t\\frac{2000}{25} = KZwhole\n"
                          "Step 4    Result\tKZwhole = 80\n"));
    // A successful run writes nothing to standard error.
    QVERIFY(run.err.isEmpty());
}

void TestOvraPercentCli::printsJson()
{
    // The part is given as the fraction 1/2, so the result keeps fractions (withFraction) and the
    // missing second value gives missingInput 1.
    const Run run = runCli({"--json", "--locale", "none", "1/2", "", "25"});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError error;
    const QJsonObject json = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);

    // These checks need the members to be present with the value JSON null, because
    // QJsonValue::isNull is false for a key that is absent.
    QVERIFY(json.value("errorKey").isNull());
    QVERIFY(json.value("errorTags").isNull());
    QCOMPARE(json.value("missingInput").toInt(-1), 1);
    QCOMPARE(json.value("withFraction").toBool(false), true);
    // Each digit is z over n: a is the part 1/2, b is the solved whole 2 (that is, 1/2·100/25), c
    // is the percentage 25, and d is 100.
    const QList<std::pair<const char *, QJsonArray>> parts{
        {"a", {1, 2}}, {"b", {2, 1}}, {"c", {25, 1}}, {"d", {100, 1}}};
    for (const auto &[member, zn] : parts) {
        const QJsonObject digit = json.value(member).toObject();
        QCOMPARE((QJsonArray{digit.value("z"), digit.value("n")}), zn);
    }
    const QJsonArray steps = json.value("solutionSteps").toArray();
    // Six entries, one for each line of the plain output.
    QCOMPARE(steps.size(), 6);
    QCOMPARE(steps.last().toObject(),
             (QJsonObject{{"title", "Step 4    Result"}, {"latexStr", "KZwhole = 2"}}));
}

void TestOvraPercentCli::printsConstantsAndVariablesInJson_data()
{
    // Each row holds three values, the digit member to inspect, and the complete object that
    // member must equal.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonObject>("digit");

    // Builds the expected digit with all eight members. nVariable and its power default to empty
    // and 0 for rows with no variable in the denominator.
    const auto digit = [](double z, double n, const QStringList &zConstants,
                          const QStringList &nConstants, const QString &zVariable,
                          double powerOfZVariable, const QString &nVariable = {},
                          double powerOfNVariable = 0) {
        return QJsonObject{{"z", z},
                           {"n", n},
                           {"zConstants", QJsonArray::fromStringList(zConstants)},
                           {"nConstants", QJsonArray::fromStringList(nConstants)},
                           {"zVariable", zVariable},
                           {"nVariable", nVariable},
                           {"powerOfZVariable", powerOfZVariable},
                           {"powerOfNVariable", powerOfNVariable}};
    };
    QTest::newRow("given constant") << QStringList{"2π", "", "50"} << "a"
                                    << digit(2, 1, {"π"}, {}, "", 0);
    // 2π is 50 % of 4π, so the solved whole b has z 4 and keeps π among its constants.
    QTest::newRow("solved constant") << QStringList{"2π", "", "50"} << "b"
                                     << digit(4, 1, {"π"}, {}, "", 0);
    // A constant under the fraction bar is listed in nConstants, leaving z and n both 1.
    QTest::newRow("constant of a denominator") << QStringList{"1/e", "", "50"} << "a"
                                               << digit(1, 1, {}, {"e"}, "", 0);
    // The part is solved from whole 2π and percentage π: 2π·π/100 gives z 0.02, with π listed once
    // for each factor.
    QTest::newRow("repeated constant") << QStringList{"", "2π", "π"} << "a"
                                       << digit(0.02, 1, {"π", "π"}, {}, "", 0);
    // 3x is 50 % of 6x, so b has z 6 and the variable x with power 1.
    QTest::newRow("variable") << QStringList{"3x", "", "50"} << "b"
                              << digit(6, 1, {}, {}, "x", 1);
    // 1/x is 50 % of 2/x.
    QTest::newRow("variable of a denominator") << QStringList{"1/x", "", "50"} << "b"
                                               << digit(2, 1, {}, {}, "", 0, "x", 1);
    QTest::newRow("plain number") << QStringList{"20", "", "25"} << "d"
                                  << digit(100, 1, {}, {}, "", 0);
    // After "--" the text "-h" is the value -1·h, so h becomes a variable with power 1.
    QTest::newRow("-h is a value") << QStringList{"-h", "", "50"} << "a"
                                   << digit(-1, 1, {}, {}, "h", 1);
}

void TestOvraPercentCli::printsConstantsAndVariablesInJson()
{
    QFETCH(QStringList, values);
    QFETCH(QString, member);
    QFETCH(QJsonObject, digit);

    // "--" is placed before the values so that a value starting with a minus is never read as an
    // option.
    const Run run = runCli(QStringList{"--json", "--"} + values);
    QCOMPARE(run.exitCode, 0);
    // The whole digit object is compared, so an extra or missing member also fails.
    QCOMPARE(QJsonDocument::fromJson(run.out.toUtf8()).object().value(member).toObject(), digit);
}

// Calls CliReport::json directly on a hand-built result, because running the tool cannot produce
// these numbers.
void TestOvraPercentCli::writesNonFiniteNumbersAsStrings()
{
    // The calculator answers errors rather than such numbers; the report still
    // writes valid JSON should one ever reach it.
    PercentageResult result;
    result.a = makeDigit(std::numeric_limits<double>::infinity());
    result.b = makeDigit(-std::numeric_limits<double>::infinity());
    result.c = makeDigit(std::numeric_limits<double>::quiet_NaN());
    const QJsonObject json = CliReport::json(result);
    QCOMPARE(json.value("a").toObject().value("z"), QJsonValue("inf"));
    QCOMPARE(json.value("b").toObject().value("z"), QJsonValue("-inf"));
    QCOMPARE(json.value("c").toObject().value("z"), QJsonValue("nan"));
    // A digit that is never set in the result is written as JSON null.
    QVERIFY(json.value("d").isNull());
}

void TestOvraPercentCli::reportsInputErrors_data()
{
    // Each row holds three values, the expected error key, and the 1-based positions of the values
    // the error is about. For example, "20", "", "" is missing positions 2 and 3.
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<int>>("tags");

    QTest::newRow("one value") << QStringList{"20", "", ""} << "notEnoughInputValues"
                               << QList<int>{2, 3};
    QTest::newRow("zero denominator") << QStringList{"", "3/0", "5"}
                                      << "inputZeroInDenominator" << QList<int>{2};
    // The whole 0 would divide the part, so it is reported under the same key as an explicit zero
    // denominator, tagged at position 2.
    QTest::newRow("whole of zero") << QStringList{"5", "0", ""} << "inputZeroInDenominator"
                                   << QList<int>{2};
    QTest::newRow("all three given") << QStringList{"20", "80", "150"} << "tooManyInputValues"
                                     << QList<int>{1, 2, 3};
}

// Runs each input twice. The plain output must be the key, a tab and the tags separated by spaces.
// The JSON output must carry the same key and tags, an empty steps array and null digits. Both
// runs exit with 1.
void TestOvraPercentCli::reportsInputErrors()
{
    QFETCH(QStringList, values);
    QFETCH(QString, key);
    QFETCH(QList<int>, tags);

    QStringList tagTexts;
    QJsonArray tagArray;
    for (int tag : tags) {
        tagTexts.append(QString::number(tag));
        tagArray.append(tag);
    }
    const Run plain = runCli(values);
    QCOMPARE(plain.exitCode, 1);
    QCOMPARE(plain.out, key + u'\t' + tagTexts.join(u' ') + u'\n');

    const Run json = runCli(QStringList{"--json"} + values);
    QCOMPARE(json.exitCode, 1);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(object.value("errorKey"), QJsonValue(key));
    QCOMPARE(object.value("errorTags"), QJsonValue(tagArray));
    QCOMPARE(object.value("solutionSteps"), QJsonValue(QJsonArray()));
    // b is null in an error answer; no partial result is written.
    QVERIFY(object.value("b").isNull());
}

// Without --locale the English table replaces the keys with words, and the line count stays the
// same as with locale "none".
void TestOvraPercentCli::usesTranslationTable()
{
    // The English table gives words to the identifier keys.
    const Run run = runCli({"20", "", "25"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count(u'\n'), 6);
    QVERIFY2(!run.out.contains("KZwhole"), qPrintable(run.out));
}

void TestOvraPercentCli::speaksEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // Each row holds the language code and the expected start of the second output line (the first
    // line is the input).
    QTest::addColumn<QString>("firstStep"); // title and formula of the first numbered step

    QTest::newRow("de") << "de" << "Schritt 1    Umformen\t\\frac{20}{\\text{Grundwert}}";
    QTest::newRow("zh") << "zh" << "第1步    变形\t\\frac{20}{\\text{总量}}";
    QTest::newRow("ja") << "ja" << "ステップ1    式の変形\t\\frac{20}{\\text{もとにする量}}";
    QTest::newRow("en") << "en" << "Step 1    Convert\t\\frac{20}{\\text{whole}}";
    QTest::newRow("es") << "es" << "Paso 1    Despejar\t\\frac{20}{\\text{total}}";
    // Korean puts the number first.
    QTest::newRow("ko") << "ko" << "1단계    식 변형\t\\frac{20}{\\text{기준량}}";
    QTest::newRow("pt") << "pt" << "Passo 1    Isolar\t\\frac{20}{\\text{total}}";
    QTest::newRow("ru") << "ru" << "Шаг 1    Преобразование\t\\frac{20}{\\text{целое}}";
    QTest::newRow("fr") << "fr" << "Étape 1    Transformer\t\\frac{20}{\\text{total}}";
    QTest::newRow("id") << "id" << "Langkah 1    Ubah bentuk\t\\frac{20}{\\text{total}}";
    QTest::newRow("hi") << "hi" << "चरण 1    रूपांतरण\t\\frac{20}{\\text{कुल}}";
    QTest::newRow("zh-Hant") << "zh-Hant" << "第1步    變形\t\\frac{20}{\\text{基準量}}";
}

void TestOvraPercentCli::speaksEveryLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstStep);
    const Run run = runCli({"--locale", locale, "20", "", "25"});
    QCOMPARE(run.exitCode, 0);
    // value(1) gives an empty string when there are fewer lines, so a short output fails the
    // startsWith check instead of indexing out of range.
    QVERIFY2(run.out.split(u'\n').value(1).startsWith(firstStep), qPrintable(run.out));
}

void TestOvraPercentCli::writesNumbersAsTheLanguageDoes_data()
{
    // The whole is 250 in every row. For 12.5 the percentage is 12.5/250·100 = 5. For 1234567.5 it
    // is 493827, written with the language's thousands separator: a thin space in French and a
    // braced comma in Japanese.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("part"); // typed as a user of the language types it
    QTest::addColumn<QString>("result"); // the formula of the last step

    QTest::newRow("en") << "en" << "12.5" << "\\text{percentage} = 5";
    QTest::newRow("de, comma") << "de" << "12,5" << "\\text{Prozentsatz} = 5";
    // German accepts a point in the input as well as a comma.
    QTest::newRow("de, point") << "de" << "12.5" << "\\text{Prozentsatz} = 5";
    QTest::newRow("fr") << "fr" << "1234567,5" << "\\text{pourcentage} = 493\\,827";
    QTest::newRow("ja") << "ja" << "1234567.5" << "\\text{百分率} = 493{,}827";
}

void TestOvraPercentCli::writesNumbersAsTheLanguageDoes()
{
    QFETCH(QString, locale);
    QFETCH(QString, part);
    QFETCH(QString, result);
    const Run run = runCli({"--locale", locale, part, "250", ""});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.constLast().endsWith(result), qPrintable(run.out));
    // Only de and fr are expected to write the decimal separator as a braced comma in the formula.
    const bool comma = locale == u"de" || locale == u"fr";
    // The given part, as the language writes it.
    QVERIFY2(lines.constFirst().contains(comma ? u"{,}5" : u".5"), qPrintable(lines.constFirst()));
    // A second run with a solved whole checks the operator signs Japanese output uses in the
    // conversion step.
    if (locale == u"ja") {
        // Japanese schools read ":" as a ratio: "÷" and "×" instead.
        const Run whole = runCli({"--locale", locale, "20", "", "25"});
        QVERIFY2(whole.out.contains("\\times100 \\div25") && !whole.out.contains("\\cdot")
                     && !whole.out.contains(" :"),
                 qPrintable(whole.out));
    }
}

// Runs the same question in English and in every other language, and requires the same numbers and
// operators in the same order.
void TestOvraPercentCli::jsonNumbersAreTheSameInEveryLanguage()
{
    // The numbers of the answer, and those in its formulas, leave the words aside.
    const auto numbers = [](const QJsonObject &answer) {
        // Keeps digit runs with an optional decimal part, the colon and \cdot from each formula,
        // so words may differ between languages but numbers and operators may not.
        static const QRegularExpression number(QStringLiteral("\\d+(\\.\\d+)?|[:]|\\\\cdot"));
        QStringList found;
        for (const char *key : {"a", "b", "c", "d"})
            found.append(QString::fromUtf8(QJsonDocument(answer.value(QLatin1String(key)).toObject()).toJson(QJsonDocument::Compact)));
        for (const QJsonValue &step : answer.value(QStringLiteral("solutionSteps")).toArray()) {
            for (const QRegularExpressionMatch &match : number.globalMatch(step.toObject().value(QStringLiteral("latexStr")).toString()))
                found.append(match.captured());
        }
        return found;
    };
    const Run english = runCli({"--json", "--locale", "en", "1234567.5", "2500000", ""});
    QCOMPARE(english.exitCode, 0);
    const QStringList expected = numbers(QJsonDocument::fromJson(english.out.toUtf8()).object());
    QVERIFY(expected.contains(QStringLiteral("1234567.5")));
    // In each language the part is typed with that language's own decimal separator.
    for (const QString &locale : {"de", "fr", "hi", "ja", "ko", "zh", "zh-Hant", "ru", "id", "pt", "es"}) {
        const bool comma = locale == u"de" || locale == u"fr" || locale == u"ru" || locale == u"id"
                           || locale == u"pt" || locale == u"es";
        const Run run = runCli({"--json", "--locale", locale, comma ? "1234567,5" : "1234567.5", "2500000", ""});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(numbers(QJsonDocument::fromJson(run.out.toUtf8()).object()), expected);
    }
}

// Checks that the PNG and the SVG draw the same solution steps within the expected margins.
void TestOvraPercentCli::writesPictures()
{
    QTemporaryDir dir;
    const QString png = dir.filePath("solution.png");
    const QString svg = dir.filePath("solution.svg");
    // The steps alone; the chart under them has tests of its own.
    const Run run = runCli({"--no-chart", "--png", png, "--svg", svg, "20", "", "25"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out.count(u'\n'), 6);

    // The size of the reviewed picture. Its six lines make five steps (the
    // conversion takes two), which stand some 40 pixels apart, the lines of
    // one step at most 16; the margin is 28.
    const QImage image(png);
    QCOMPARE(image.size(), QSize(628, 988));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    // Each element is a pair of first and second rows, one per step, and all of them must lie
    // inside the 28-pixel top and bottom margins.
    const auto steps = inkBands(image, 28);
    QCOMPARE(steps.size(), 5);
    QVERIFY(steps.first().first >= 28 && steps.last().second <= image.height() - 28);
    QVERIFY(blankColumns(image, 0, 28) && blankColumns(image, image.width() - 28, image.width()));

    // The drawing as outlines shows the same (the PNG has twice its pixels).
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize() * 2, image.size());
    // render scales the SVG to the whole image, so its rows can be compared with the PNG's rows
    // pixel for pixel.
    QImage drawn(image.size(), QImage::Format_ARGB32);
    // Starting from transparent means a white corner shows that the SVG paints its own background.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::white));
    const auto drawnSteps = inkBands(drawn, 28);
    QCOMPARE(drawnSteps.size(), steps.size());
    // Rows may differ by up to 2 pixels, since vector and bitmap drawing rasterise differently.
    for (qsizetype i = 0; i < steps.size(); ++i) {
        QVERIFY2(qAbs(drawnSteps[i].first - steps[i].first) <= 2
                     && qAbs(drawnSteps[i].second - steps[i].second) <= 2,
                 qPrintable(QString::number(i)));
    }
}

// An input error exits with 1 before any picture is written, so no file may exist.
void TestOvraPercentCli::writesNoPictureForInputErrors()
{
    QTemporaryDir dir;
    const QString png = dir.filePath("solution.png");
    const Run run = runCli({"--png", png, "20", "", ""});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(!QFile::exists(png));
}

// The missing folders are not created. The failed write exits with 2, like a rejected command
// line, and its message goes to standard error.
void TestOvraPercentCli::reportsUnwritablePicture()
{
    QTemporaryDir dir;
    const Run run = runCli({"--png", dir.filePath("missing/folder/solution.png"), "20", "", "25"});
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("ovra-percent: cannot write "), qPrintable(run.err));
}

// Every row must be rejected by argument checking, with exit code 2, before any calculation.
void TestOvraPercentCli::rejectsBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("two values") << QStringList{"20", "25"};
    QTest::newRow("unknown option") << QStringList{"--verbose", "20", "", "25"};
    QTest::newRow("locale without code") << QStringList{"20", "", "25", "--locale"};
    // An unknown locale code is rejected at argument parsing, not silently replaced by a default.
    QTest::newRow("unknown locale") << QStringList{"--locale", "xx", "20", "", "25"};
    QTest::newRow("width without pixels") << QStringList{"20", "", "25", "--width"};
}

// A rejection writes nothing to standard output. Standard error starts with the program name and
// contains the usage text and the help hint.
void TestOvraPercentCli::rejectsBadArguments()
{
    QFETCH(QStringList, arguments);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.startsWith("ovra-percent: "));
    QVERIFY(run.err.contains("Usage: ovra-percent"));
    QVERIFY(run.err.endsWith("Try 'ovra-percent --help' for more information.\n"));
}

void TestOvraPercentCli::parsesColumnWidth_data()
{
    QTest::addColumn<QStringList>("arguments");
    // width is 0 when --width is not given.
    QTest::addColumn<int>("width"); // -1: the command line is rejected

    QTest::newRow("none") << QStringList{"1", "2", ""} << 0;
    QTest::newRow("pixels") << QStringList{"--width", "280", "1", "2", ""} << 280;
    QTest::newRow("with equals") << QStringList{"--width=1024", "1", "2", ""} << 1024;
    QTest::newRow("not a number") << QStringList{"--width", "wide", "1", "2", ""} << -1;
    // Only whole pixels are accepted.
    QTest::newRow("fraction of a pixel") << QStringList{"--width=280.5", "1", "2", ""} << -1;
    QTest::newRow("narrower than a phone") << QStringList{"--width=40", "1", "2", ""} << -1;
    QTest::newRow("wider than any screen") << QStringList{"--width=100000", "1", "2", ""} << -1;
}

// The error message must start with "--width", so the user sees which option failed.
void TestOvraPercentCli::parsesColumnWidth()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, width);
    const auto parsed = CliOptions::parse(arguments);
    if (width < 0) {
        QVERIFY(std::holds_alternative<QString>(parsed));
        QVERIFY(std::get<QString>(parsed).startsWith(QStringLiteral("--width")));
        return;
    }
    QVERIFY(std::holds_alternative<CliOptions>(parsed));
    QCOMPARE(std::get<CliOptions>(parsed).width, width);
}

QTEST_GUILESS_MAIN(TestOvraPercentCli)
#include "tst_ovrapercentcli.moc"
