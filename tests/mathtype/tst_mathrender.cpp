/*
 * Tests the drawing side of the math module, using renderFormulaImage for single formulas and
 * renderStepsImage and renderStepsSvg for lists of titled steps. Some pictures are checked pixel
 * by pixel against stored golden PNGs with a small tolerance. Other tests only check ink counts,
 * sizes, device pixel ratio scaling, colour, and the step-map keys title, latexStr and
 * messageString. The worked example is a six-step percentage solution, and it feeds the golden,
 * raster and SVG step tests alike. Golden pictures can be regenerated by setting
 * OVRA_UPDATE_GOLDEN=1 and running once.
 */
#include "mathtype/MathLayout.h"
#include "mathtype/MathParser.h"
#include "mathtype/MathRender.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

using Steps = QList<QMap<QString, QString>>;

namespace {

// Builds one step map with the two keys the step renderer reads: "title" for the heading and
// "latexStr" for the formula.
QMap<QString, QString> step(const char *title, const char *latex)
{
    return {{QStringLiteral("title"), QString::fromUtf8(title)},
            {QStringLiteral("latexStr"), QString::fromUtf8(latex)}};
}

// The percentage problem a = 20, c = 25 with the whole missing, as the app writes it.
Steps workedExample()
{
    return {step("Your Input", "\\frac{20}{ ? } = \\frac{25}{100\\%}"),
            step("Step 1    Convert",
                 "\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad | \\cdot \\text{whole}"),
            step("", "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25"),
            step("Step 2    Multiplication", "\\frac{20\\cdot100}{25} = \\text{whole}"),
            step("Step 3    Division", "\\frac{2000}{25} = \\text{whole}"),
            step("Step 4    Result", "\\text{whole} = 80")};
}

// Counts pixels with alpha above 0x40 (64 of 255), so faint antialiasing fringes do not count as
// ink.
int inkPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(line[x]) > 0x40;
    }
    return count;
}

// Compares with a golden picture; a few differing pixels (antialiasing) are allowed.
void compareWithGolden(const QImage &actual, const QString &name)
{
    const QString golden = QStringLiteral(OVRA_GOLDEN_DIR "/") + name;
    // In update mode the new picture replaces the golden file and the test is skipped instead of
    // compared, so each run must check the rewritten PNGs by eye.
    if (qEnvironmentVariableIntValue("OVRA_UPDATE_GOLDEN") == 1) {
        QVERIFY(actual.save(golden));
        QSKIP("golden picture rewritten");
    }
    // Both images are converted to ARGB32 so that pixel() returns values in the same format for
    // comparison.
    const QImage expected = QImage(golden).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(golden));
    const QImage got = actual.convertToFormat(QImage::Format_ARGB32);
    const QString out = QStringLiteral(OVRA_OUTPUT_DIR "/actual-") + name;
    // A size mismatch stops here, before the pixel loop, which reads expected at every coordinate
    // of got and would run past a smaller golden picture.
    if (got.size() != expected.size()) {
        got.save(out);
        QFAIL(qPrintable(QStringLiteral("size %1x%2, expected %3x%4; actual in %5")
                             .arg(got.width()).arg(got.height())
                             .arg(expected.width()).arg(expected.height()).arg(out)));
    }
    QImage diff(got.size(), QImage::Format_ARGB32);
    diff.fill(Qt::white);
    int differing = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y), b = expected.pixel(x, y);
            const int d = std::max({qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                    qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))});
            // A pixel counts as different only when some channel differs by more than 48 of 255.
            if (d > 48) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    }
    // The tolerance is 0.5 % of the pixels, e.g. 200 of a 400×100 picture; beyond that the actual
    // picture and a red-on-white diff map are saved for inspection.
    if (differing > got.width() * got.height() / 200) {
        got.save(out);
        diff.save(QStringLiteral(OVRA_OUTPUT_DIR "/diff-") + name);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ; see %2").arg(differing).arg(out)));
    }
}

} // namespace

class TestMathRender : public QObject
{
    Q_OBJECT

private slots:
    void goldenFormulas_data();
    void goldenFormulas();
    void goldenSteps();
    void engineFormulasRender_data();
    void engineFormulasRender();
    void brokenInputStillShows_data();
    void brokenInputStillShows();
    void devicePixelRatioSharpens();
    void emptyFormulaIsNullImage();
    void colourApplies();
    void stepsPicture();
    void stepsSvg();
    void stepTitlesAndMessages();
};

void TestMathRender::goldenFormulas_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("name");
    const std::pair<const char *, const char *> formulas[] = {
        {"given", "\\frac{20}{ ? } = \\frac{25}{100}"},
        {"scripts", "x^{2} + y_{1} = a_{i}^{n} - 2\\pi r"},
        {"delimiters", "\\left(-5\\right) \\cdot \\left[\\frac{\\frac{1}{2}}{3}\\right] = \\left|x\\right|"},
        {"operators", "\\sum_{i=1}^{n} i \\le \\prod_{k} \\binom{n}{k} \\quad \\sqrt{2}\\;\\sqrt[3]{x}"},
        {"text-lines", "\\text{whole} = 80 \\\\ \\frac{6 : 2}{8 : 2} \\ne -\\infty\\;\\color{red} 50\\%"},
    };
    for (const auto &[name, latex] : formulas) {
        for (qreal ratio : {1.0, 2.0}) {
            const QString file = QStringLiteral("%1@%2x.png").arg(QLatin1String(name)).arg(ratio);
            QTest::newRow(qPrintable(file)) << QString::fromUtf8(latex) << ratio << file;
        }
    }
}

void TestMathRender::goldenFormulas()
{
    QFETCH(QString, latex);
    QFETCH(qreal, ratio);
    QFETCH(QString, name);
    // All goldens are drawn at size 24 in black, so changing either value means regenerating every
    // stored picture.
    compareWithGolden(renderFormulaImage(latex, 24, Qt::black, ratio), name);
}

void TestMathRender::goldenSteps()
{
    // A white background is passed, unlike the single-formula pictures, so the whole step picture
    // is compared, background included.
    compareWithGolden(renderStepsImage(workedExample(), 24, Qt::black, Qt::white, 1.0),
                      QStringLiteral("solution-steps.png"));
}

void TestMathRender::engineFormulasRender_data()
{
    QTest::addColumn<QString>("latex");
    const char *formulas[] = {
        // input and its post-processing
        "\\frac{20}{ ? } = \\frac{25}{100\\%}", "\\frac{1}{2} = \\frac{ ? }{0.5}",
        "0.5 = \\frac{0.5 \\cdot 10}{1 \\cdot 10} = \\frac{5}{10}",
        "\\frac{5}{10}= \\frac{5 : 5}{10 : 5} =  \\frac{1}{2}",
        "\\frac{4}{6}= \\frac{4 : 2}{6 : 2} =  \\frac{2}{3}", "\\frac{3}{-4}", "-\\frac{3}{4}",
        // numbers and clean-up
        "\\frac{-3}{4}", "\\frac{80}{1}", "\\frac{0}{5}", "\\infty", "-\\infty", "0.3333333333",
        "\\frac{1}{1234570}", "\\pi", "-\\pi", "\\frac{2\\pi}{3}", "2  x", " x", "\\left(-5\\right)",
        "\\left(-\\pi\\right)", "1000000", "x^{2}", "a\\quad  b", "\\left(x\\right)", "1 + 2",
        "I) text", "a\\;\\color{red}b", "\\frac{6 : 2}{8 : 2}",
        "\\frac{\\left(-4\\right) : \\left(-2\\right)}{6 : \\left(-2\\right)}",
        // the calculator's steps
        "\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad | \\cdot \\text{whole}",
        "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25",
        "\\frac{20\\cdot100}{25} = \\text{whole}", "\\frac{2000}{25} = \\text{whole}",
        "\\text{whole} = 80", "\\frac{20}{80} = \\frac{\\text{percentage}}{100}\\quad | \\cdot100",
        "\\frac{20\\cdot100}{80} = \\text{percentage}", "\\text{percentage} = 25",
        "\\text{part} = \\frac{15\\cdot200}{100}", "\\text{part} = 30",
        "\\text{percentage} = \\frac{100}{3} = 33.3333333333", "\\text{percentage} = \\infty",
        "\\text{percentage} = nan", "\\text{Step 1: } \\frac{1}{3}"};
    for (const char *latex : formulas)
        QTest::newRow(latex) << QString::fromUtf8(latex);
}

// Every engine formula must parse cleanly and still leave more than 20 ink pixels at size 20,
// which catches formulas that lay out but draw nothing.
void TestMathRender::engineFormulasRender()
{
    QFETCH(QString, latex);
    const MathFormula formula = MathParser::parse(latex);
    QVERIFY2(!formula.hasError(), qPrintable(formula.error));
    const QImage image = renderFormulaImage(latex, 20, Qt::black);
    QVERIFY(!image.isNull());
    QVERIFY(inkPixels(image) > 20);
}

void TestMathRender::brokenInputStillShows_data()
{
    QTest::addColumn<QString>("latex");
    for (const char *latex : {"\\foo{1}", "\\frac{1}{2", "}", "\\right)", "{", "\\left(",
                              "x^", "\\color{nonsense}", "\\", "\\text{open"})
        QTest::newRow(latex) << QString::fromUtf8(latex);
}

// No error check here; broken input only has to produce a non-null picture with some ink, since
// recovery turns bad parts into visible text.
void TestMathRender::brokenInputStillShows()
{
    QFETCH(QString, latex);
    const QImage image = renderFormulaImage(latex, 20, Qt::black);
    QVERIFY(!image.isNull());
    QVERIFY(inkPixels(image) > 5);
}

// At ratio 2 the bitmap has about twice the pixels (within 2 for rounding), while its logical size
// stays that of ratio 1 (within 1).
void TestMathRender::devicePixelRatioSharpens()
{
    const QString latex = QStringLiteral("\\frac{1}{2}");
    const QImage one = renderFormulaImage(latex, 20, Qt::black, 1.0);
    const QImage two = renderFormulaImage(latex, 20, Qt::black, 2.0);
    QCOMPARE(two.devicePixelRatio(), 2.0);
    QVERIFY(qAbs(two.width() - 2 * one.width()) <= 2);
    QVERIFY(qAbs(two.deviceIndependentSize().height() - one.height()) <= 1);
}

void TestMathRender::emptyFormulaIsNullImage()
{
    // An empty formula yields a null image, whereas an empty step list (checked in stepsPicture)
    // still yields a picture.
    QVERIFY(renderFormulaImage(QString(), 20, Qt::black).isNull());
}

void TestMathRender::colourApplies()
{
    // Only fully opaque pixels are checked, because antialiased edges with partial alpha need not
    // keep the exact colour; more than 20 of them must be present.
    const QImage image = renderFormulaImage(QStringLiteral("\\frac{8}{8}"), 30, QColor(0, 0, 255));
    int blue = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() == 255) {
                QCOMPARE(c, QColor(0, 0, 255));
                ++blue;
            }
        }
    QVERIFY(blue > 20);
}

void TestMathRender::stepsPicture()
{
    // Six steps must be more than twice as tall as the first two; this checks that the height
    // grows with the steps instead of staying fixed.
    const Steps steps = workedExample();
    const QImage all = renderStepsImage(steps, 20, Qt::black, Qt::white, 1.0);
    const QImage first = renderStepsImage(steps.mid(0, 2), 20, Qt::black, Qt::white, 1.0);
    QVERIFY(all.height() > 2 * first.height());
    // The top-left corner is background, so it must be filled with the given white rather than
    // left transparent.
    QCOMPARE(all.pixelColor(0, 0), QColor(Qt::white));
    const QImage sharp = renderStepsImage(steps, 20, Qt::black, Qt::white, 2.0);
    // The ratio 2 picture has the same logical size as the ratio 1 picture has pixels.
    QCOMPARE(sharp.deviceIndependentSize().toSize(), all.size());
    QVERIFY(!renderStepsImage({}, 20, Qt::black, Qt::white).isNull());
}

void TestMathRender::stepsSvg()
{
    // The SVG must start with an XML declaration, contain path elements, and load in QSvgRenderer.
    const QByteArray svg = renderStepsSvg(workedExample(), 20, Qt::black, Qt::white);
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains("<path"));
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    const QImage raster = renderStepsImage(workedExample(), 20, Qt::black, Qt::white);
    // Its default size must match the raster picture of the same steps, so both outputs share one
    // layout.
    QCOMPARE(renderer.defaultSize(), raster.size());
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 100 && qAlpha(image.pixel(x, y)) > 200;
    QVERIFY(dark > 500);
}

void TestMathRender::stepTitlesAndMessages()
{
    auto render = [](const QMap<QString, QString> &s) {
        return renderStepsImage({s}, 20, Qt::black, Qt::white);
    };
    // "#bold" makes the title heavy and is not drawn.
    const QImage bold = render(step("Result#bold", ""));
    const QImage regular = render(step("Result", ""));
    // "#bolder" is not the marker, so it is drawn as part of the title and the picture is wider by
    // more than 20 pixels; "#bold" only changes weight, keeping the width within 10 of the plain
    // title.
    const QImage marker = render(step("Result#bolder", ""));
    QVERIFY(bold != regular);
    QVERIFY(bold.width() < marker.width() - 20);
    QVERIFY(qAbs(bold.width() - regular.width()) < 10);
    // A message wins over the formula and is set as text.
    auto message = step("", "\\frac{1}{2}");
    // Setting messageString must draw exactly what the same words inside \text would draw, and the
    // \frac in latexStr is ignored.
    message.insert(QStringLiteral("messageString"), QStringLiteral("Hello"));
    QCOMPARE(render(message), render(step("", "\\text{Hello}")));
}

// Unlike the parser test, this one creates an application object, since rendering needs it.
QTEST_MAIN(TestMathRender)
#include "tst_mathrender.moc"
