/*
 * Converts the chart-type, quadrant and trigonometric enums to and from the raw strings used in
 * records, each through a fixed table of value–string pairs. The rawValue overloads scan a table
 * for the enum value, and the …FromRawValue functions scan the same table for the string, so both
 * directions share one list of names.
 */
#include "charts/ChartData.h"

#include <array>
#include <utility>

namespace {

const std::array<std::pair<ChartDataType, const char *>, 8> chartDataTypes{{
    {ChartDataType::line, "line"},
    {ChartDataType::unitCircle, "unitCircle"},
    {ChartDataType::trigonometric, "trigonometric"},
    {ChartDataType::commonSpline, "commonSpline"},
    {ChartDataType::histogram, "histogram"},
    {ChartDataType::distributionFunction, "distributionFunction"},
    {ChartDataType::bernoulliDistributionTree, "bernoulliDistributionTree"},
    {ChartDataType::proportion, "proportion"},
}};

const std::array<std::pair<Quadrant, const char *>, 4> quadrants{{
    {Quadrant::first, "I"},
    {Quadrant::second, "II"},
    {Quadrant::third, "III"},
    {Quadrant::fourth, "IV"},
}};

const std::array<std::pair<TrigonometricType, const char *>, 3> trigonometricTypes{{
    {TrigonometricType::sin, "Sin"},
    {TrigonometricType::cos, "Cos"},
    {TrigonometricType::tan, "Tan"},
}};

// A linear scan; an enum value missing from the table gives an empty QString.
template <typename Enum, std::size_t N>
QString rawValueIn(const std::array<std::pair<Enum, const char *>, N> &table, Enum value)
{
    for (const auto &[entry, raw] : table) {
        if (entry == value)
            return QString::fromLatin1(raw);
    }
    return {};
}

// Matching is exact and case-sensitive. For example, "Sin" finds TrigonometricType::sin, and "III"
// finds Quadrant::third, but "sin" finds nothing and gives nullopt.
template <typename Enum, std::size_t N>
std::optional<Enum> valueIn(const std::array<std::pair<Enum, const char *>, N> &table, const QString &raw)
{
    for (const auto &[entry, name] : table) {
        if (raw == QLatin1String(name))
            return entry;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(ChartDataType type) { return rawValueIn(chartDataTypes, type); }
QString rawValue(Quadrant quadrant) { return rawValueIn(quadrants, quadrant); }
QString rawValue(TrigonometricType type) { return rawValueIn(trigonometricTypes, type); }

std::optional<ChartDataType> chartDataTypeFromRawValue(const QString &raw) { return valueIn(chartDataTypes, raw); }
std::optional<Quadrant> quadrantFromRawValue(const QString &raw) { return valueIn(quadrants, raw); }
std::optional<TrigonometricType> trigonometricTypeFromRawValue(const QString &raw)
{
    return valueIn(trigonometricTypes, raw);
}
