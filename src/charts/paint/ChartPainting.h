#pragma once

#include "charts/ChartData.h"
#include "charts/paint/ChartLook.h"

#include <QList>
#include <QRectF>
#include <QSizeF>

class QPainter;
class BernoulliDistributionTreeChartData;
class CommonSplineChartData;
class DistributionFunctionChartData;
class HistogramChartData;
class LineChartData;
class ProportionChartData;
class TrigonometricChartData;
class UnitCircleChartData;

// Plain drawings of every chart record, each filling the given rectangle. The
// same code draws the views on screen and the pictures of the command line.
namespace ChartPainting {

// One line: axes from -|axisLimit| to +|axisLimit|. Several: axes around all
// points, each line labelled "dataName = length".
void paintLines(QPainter &painter, const QRectF &rect, const QList<const LineChartData *> &lines,
                const ChartLook &look);
// The step graph of a distribution function, dots where each step starts.
void paintDistributionFunction(QPainter &painter, const QRectF &rect,
                               const DistributionFunctionChartData &chart, const ChartLook &look);
// The value the presentation shows: the y of the first point, typeset.
void paintDistributionPresentation(QPainter &painter, const QRectF &rect,
                                   const DistributionFunctionChartData &chart, const ChartLook &look);
// progress 0..1 draws that share of the angle (the animation sweeps it).
void paintUnitCircle(QPainter &painter, const QRectF &rect, const UnitCircleChartData &chart,
                     qreal progress, const ChartLook &look);
void paintSplines(QPainter &painter, const QRectF &rect, const QList<const CommonSplineChartData *> &splines,
                  const ChartLook &look);
void paintTrigonometric(QPainter &painter, const QRectF &rect, const TrigonometricChartData &chart,
                        const ChartLook &look);
void paintHistogram(QPainter &painter, const QRectF &rect, const HistogramChartData &chart,
                    const ChartLook &look);
// The tree needs room by its number of levels; it is drawn at this size and scrolled.
QSizeF treeSize(const BernoulliDistributionTreeChartData &chart, const ChartLook &look);
void paintTree(QPainter &painter, const QRectF &rect, const BernoulliDistributionTreeChartData &chart,
               const ChartLook &look);
void paintProportion(QPainter &painter, const QRectF &rect, const ProportionChartData &chart,
                     const ChartLook &look);

// A group as the solution screen shows it: a single record by its kind, a
// group of splines or of lines on one chart. False when it shows nothing.
bool paintGroup(QPainter &painter, const QRectF &rect, const ChartGroup &group, const ChartLook &look);

// The text size that fits a chart frame of this height.
qreal fontSizeForHeight(qreal frameHeight);

} // namespace ChartPainting
