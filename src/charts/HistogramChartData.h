#pragma once

#include "charts/ChartData.h"

// Bars of one or more series, each with its own colour.
class HistogramChartData : public ChartData
{
public:
    struct ColoredDataSet
    {
        std::optional<QString> hexColor;
        QList<ChartPoint> dataValues;
    };

    using ChartData::ChartData;
    ChartDataType chartDataType() const override { return ChartDataType::histogram; }

    QString chartTitle;
    QString dataName; // series name and y-axis title
    QString xAxisName;
    QList<ColoredDataSet> dataSetWithColorTheme; // one series per entry
};
