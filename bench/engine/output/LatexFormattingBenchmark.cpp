/*
 * Times digitLatex on a whole number, a repeating decimal, a negative value and a value with
 * constants on both sides, then cleanLatex on strings shaped like solution steps. Each input is
 * built once, outside the timed loop, so only the formatting call is measured.
 */
#include "engine/output/LatexFormatting.h"

#include <benchmark/benchmark.h>

namespace {

// Passes z and n to the Digit constructor and moves the two constant lists into zConstants and
// nConstants. Both lists are empty unless given.
Digit fraction(double z, double n, QList<NaturalConstant> zConstants = {},
               QList<NaturalConstant> nConstants = {})
{
    Digit d(z, n);
    d.zConstants = std::move(zConstants);
    d.nConstants = std::move(nConstants);
    return d;
}

void digitLatexWhole(benchmark::State &state)
{
    const Digit d = fraction(80, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(digitLatex(d));
}
BENCHMARK(digitLatexWhole);

void digitLatexDecimal(benchmark::State &state)
{
    const Digit d = fraction(1.0 / 3.0, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(digitLatex(d));
}
BENCHMARK(digitLatexDecimal);

void digitLatexFraction(benchmark::State &state)
{
    const Digit d = fraction(-3, 4);
    // The only case that passes a third argument, 2, with the second left empty.
    for (auto _ : state)
        benchmark::DoNotOptimize(digitLatex(d, {}, 2));
}
BENCHMARK(digitLatexFraction);

void digitLatexFractionWithConstants(benchmark::State &state)
{
    const Digit d = fraction(2, 3, {NaturalConstant::pi()}, {NaturalConstant::e()});
    for (auto _ : state)
        benchmark::DoNotOptimize(digitLatex(d));
}
BENCHMARK(digitLatexFractionWithConstants);

// The text is converted once, before the loop, so the conversion is not timed. Each
// BENCHMARK_CAPTURE below registers this function again with its own string, named by the suffix.
void cleanLatexOf(benchmark::State &state, const char *text)
{
    const QString latex = QString::fromUtf8(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(cleanLatex(latex));
}
BENCHMARK_CAPTURE(cleanLatexOf, givenValues, R"(\frac{20}{ ? } = \frac{25}{100})");
BENCHMARK_CAPTURE(cleanLatexOf, convert,
                  R"(\frac{20}{KZwhole} = \frac{25}{100}\quad| \cdot KZwhole)");
BENCHMARK_CAPTURE(cleanLatexOf, multiplication, R"(KZwhole = \frac{20 \cdot 100}{25})");
BENCHMARK_CAPTURE(cleanLatexOf, cancelling, R"(\frac{5}{10}= \frac{5 : 5}{10 : 5} =  \frac{1}{2})");
BENCHMARK_CAPTURE(cleanLatexOf, constants,
                  R"(\frac{2\pi : 2\pi}{4\pi : 2\pi} =  \left(-\frac{1}{2e}\right) x^{2.0})");
BENCHMARK_CAPTURE(cleanLatexOf, expansion,
                  R"(0.5 = \frac{0.5 \cdot 10}{1 \cdot 10} = \frac{5}{10})");

} // namespace

BENCHMARK_MAIN();
