// Typesetting speed of solution steps: parse + layout to a display list, and
// painting a laid-out step into an image.
#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"
#include "mathtype/MathParser.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const char *const kSteps[] = {
    "\\frac{20}{ ? } = \\frac{25}{100\\%}",
    "\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad | \\cdot \\text{whole}",
    "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25",
    "\\frac{\\left(-4\\right) : \\left(-2\\right)}{6 : \\left(-2\\right)}",
};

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
    const MathDisplayList list = MathLayout::typeset(QString::fromUtf8(kSteps[state.range(0)]));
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
BENCHMARK(BM_Paint)->DenseRange(0, 3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // QRawFont needs the font database
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
