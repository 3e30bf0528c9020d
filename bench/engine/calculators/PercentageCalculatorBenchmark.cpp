/*
 * Times one percentage calculation for three sets of field texts, with the whole field left empty
 * in each case. Every set goes through the same loop, which resets the shared output and the
 * fraction flag before it builds a new calculator.
 */
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/OvraStringOutput.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// One calculation as the calculate screen runs it: clear, calculate, clear.
void calculate(benchmark::State &state, const QString &part, const QString &whole,
               const QString &percent)
{
    for (auto _ : state) {
        // The output and the fraction flag are shared across iterations, so both are reset first;
        // otherwise each run would start from what the one before left behind.
        OvraStringOutput::shared().clear();
        OvraMathOperation::shared().withFraction = false;
        OvraPercentageCalculator calculator;
        PercentageResult result = calculator.calculatePercentage(part, 1, whole, 2, percent, 3);
        // Keeps the result from being thrown away, so the calculation is not optimized out.
        benchmark::DoNotOptimize(result);
    }
}

void wholeNumbers(benchmark::State &state)
{
    calculate(state, QStringLiteral("20"), QString(), QStringLiteral("25"));
}

void simpleFraction(benchmark::State &state)
{
    calculate(state, QStringLiteral("1/2"), QString(), QStringLiteral("25"));
}

// Expansion of a decimal and two cancelling steps on top.
void fractionAndDecimal(benchmark::State &state)
{
    calculate(state, QStringLiteral("4/6"), QString(), QStringLiteral("0.5"));
}

} // namespace

// Each case runs five times, and only the aggregates over those runs are reported, not each run.
BENCHMARK(wholeNumbers)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(simpleFraction)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(fractionAndDecimal)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
