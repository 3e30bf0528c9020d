/*
 * Builds the chart for a solved proportion. The heading is the percentage with a percent sign, and
 * the part and whole are labelled as the steps write them. The numeric values for the bar and
 * legend come from digitValue.
 */
#include "engine/calculators/PercentageChart.h"

#include "charts/ProportionChartData.h"
#include "engine/output/LatexFormatting.h"
#include "localization/LocalizedString.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {

// Wide enough for the heading, the bar, its scale and two legend lines.
constexpr double proportionFrameRatio = 2.0;

QString latexOf(const Digit &digit)
{
    return digitLatex(digit, {}, 0, false, false, 10);
}

} // namespace

ChartGroup percentageChartGroup(const Digit &part, const Digit &whole, const Digit &percentage)
{
    // A percentage without a value becomes NaN, and no chart group is returned.
    const double value = digitValue(percentage).value_or(std::nan(""));
    if (!std::isfinite(value))
        return {};
    auto chart = std::make_shared<ProportionChartData>(proportionFrameRatio);
    chart->chartTitle = latexOf(percentage) % QStringLiteral("\\%");
    chart->partLabel = LocalizedString::kzPart() % QStringLiteral(" = ") % latexOf(part);
    chart->wholeLabel = LocalizedString::kzWhole() % QStringLiteral(" = ") % latexOf(whole);
    // A part or whole without a value is drawn as 0.
    chart->part = digitValue(part).value_or(0.0);
    chart->whole = digitValue(whole).value_or(0.0);
    chart->percentage = value;
    // The axis covers 0 to 100 and stretches to fit the value. For example, 150 gives 0 to 150,
    // and -20 gives -20 to 100.
    chart->axisMinimum = std::min(0.0, value);
    chart->axisMaximum = std::max(100.0, value);
    return {chart};
}
