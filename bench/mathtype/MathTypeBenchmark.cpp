// Typesetting speed of solution steps: parse + layout to a display list, and
// painting a laid-out step into an image.
#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"
#include "mathtype/MathParser.h"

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
