// Typesetting speed of solution steps: parse + layout to a display list, and
// painting a laid-out step into an image; fitting steps to a step row, with
// and without breaking them into lines.
#include "mathtype/FormulaFit.h"
#include "mathtype/MathLayout.h"
#include "mathtype/MathLineBreaker.h"
#include "mathtype/MathPainter.h"
#include "mathtype/MathParser.h"
#include "mathtype/StepStyle.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const char *const kSteps[] = {
    "\\frac{20}{ ? } = \\frac{25}{100\\%}",
    "\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad | \\cdot \\text{whole}",
    "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25",
    "\\frac{\\left(-4\\right) : \\left(-2\\right)}{6 : \\left(-2\\right)}",
};

// The same text-heavy step in English and in Japanese: the ratio of /1 to /0
// is what a script drawn by a fallback face costs (itemizing, a second face,
// shaping CJK).
const char *const kTextSteps[] = {
    "\\text{part} = \\frac{\\text{percentage}\\cdot\\text{whole}}{100\\%}\\quad| "
    "\\text{whole} = \\frac{\\text{part}\\cdot100}{\\text{percentage}}",
    "\\text{部分} = \\frac{\\text{百分率}\\cdot\\text{全体}}{100\\%}\\quad| "
    "\\text{全体} = \\frac{\\text{部分}\\cdot100}{\\text{百分率}}",
};

void BM_TextStepParseAndLayout(benchmark::State &state)
{
    const QString latex = QString::fromUtf8(kTextSteps[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(MathLayout::typeset(latex));
}
BENCHMARK(BM_TextStepParseAndLayout)->DenseRange(0, 1);

void paintRepeatedly(benchmark::State &state, const MathDisplayList &list)
{
    const qreal fontSize = 20;
    const qreal ratio = 2;
    const QRectF bounds = list.bounds();
    QImage image(int(bounds.width() * fontSize / 1000 * ratio) + 4,
                 int(bounds.height() * fontSize / 1000 * ratio) + 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : state) {
        image.fill(Qt::transparent);
        QPainter painter(&image);
        MathPainter::paint(painter, list, QPointF(-bounds.left(), -bounds.top()) * fontSize / 1000,
                           fontSize, Qt::black);
    }
}

void BM_TextStepPaint(benchmark::State &state)
{
    paintRepeatedly(state, MathLayout::typeset(QString::fromUtf8(kTextSteps[state.range(0)])));
}
BENCHMARK(BM_TextStepPaint)->DenseRange(0, 1);

void BM_ParseAndLayout(benchmark::State &state)
{
    const QString latex = QString::fromUtf8(kSteps[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(MathLayout::typeset(latex));
}
BENCHMARK(BM_ParseAndLayout)->DenseRange(0, 3);

void BM_LayoutOnly(benchmark::State &state)
{
    const MathFormula formula = MathParser::parse(QString::fromUtf8(kSteps[state.range(0)]));
    for (auto _ : state)
        benchmark::DoNotOptimize(MathLayout::layout(formula));
}
BENCHMARK(BM_LayoutOnly)->DenseRange(0, 3);

void BM_Paint(benchmark::State &state)
{
    paintRepeatedly(state, MathLayout::typeset(QString::fromUtf8(kSteps[state.range(0)])));
}
BENCHMARK(BM_Paint)->DenseRange(0, 3);

// The room a formula has in a step row of a column this wide.
double formulaWidth(double columnWidth)
{
    return columnWidth - 2 * StepStyle::sideInset;
}

// What a step row does with a step that fits it (a tablet's row, 640 px):
// to be compared with BM_ParseAndLayout.
void BM_FitParseAndLayout(benchmark::State &state)
{
    const QString latex = QString::fromUtf8(kSteps[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormulaFit::typeset(latex, formulaWidth(640),
                                                     StepStyle::formulaFontSize,
                                                     StepStyle::minimumFormulaFontSize));
}
BENCHMARK(BM_FitParseAndLayout)->DenseRange(0, 3);

// Steps too long for a small phone: the text-heavy step in English and
// Japanese, and a step with a side annotation.
const char *const kLongSteps[] = {kTextSteps[0], kTextSteps[1], kSteps[2]};

// A long step on a small phone: parse, lay out and break it for a 280 px column.
void BM_FitLongFormula280(benchmark::State &state)
{
    const QString latex = QString::fromUtf8(kLongSteps[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(FormulaFit::typeset(latex, formulaWidth(280),
                                                     StepStyle::formulaFontSize,
                                                     StepStyle::minimumFormulaFontSize));
}
BENCHMARK(BM_FitLongFormula280)->DenseRange(0, 2);

// Only the breaking of that step (with a copy of its layout, which the
// breaking changes).
void BM_BreakLongFormula280(benchmark::State &state)
{
    const MathBreakableLayout laidOut = MathLayout::layoutForBreaking(
        MathParser::parse(QString::fromUtf8(kLongSteps[state.range(0)])),
        MathLayout::Fractions::Readable);
    const double width = formulaWidth(280) * 1000 / StepStyle::formulaFontSize;
    for (auto _ : state) {
        MathBreakableLayout layout = laidOut;
        MathLineBreaker::breakLines(layout, width);
        benchmark::DoNotOptimize(layout.list);
    }
}
BENCHMARK(BM_BreakLongFormula280)->DenseRange(0, 2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // QRawFont needs the font database
    QLocale::setDefault(QLocale(QLocale::Japanese)); // as the app in Japanese
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
