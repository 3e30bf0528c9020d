/*
 * Draws each kind of chart record onto a QPainter within a given rectangle, with colours and text
 * size taken from a ChartLook. paintGroup is the entry point: it picks the painter for a single
 * record by its chartDataType, and it draws a group of several records only when all are splines
 * or all are lines. The graph painters share one path. They gather the finite points into a data
 * range, makePlot draws the headings and turns the rectangle and range into a Plot, drawAxes draws
 * grid, ticks and axes, and the data is then placed through Plot::map. All text, plain record text
 * included, is typeset as LaTeX through drawLatex.
 */
#include "charts/paint/ChartPainting.h"

#include "charts/BernoulliDistributionTreeChartData.h"
#include "charts/CommonSplineChartData.h"
#include "charts/DistributionFunctionChartData.h"
#include "charts/HistogramChartData.h"
#include "charts/LineChartData.h"
#include "charts/ProportionChartData.h"
#include "charts/TrigonometricChartData.h"
#include "charts/UnitCircleChartData.h"
#include "engine/output/NumberText.h"
#include "mathtype/MathLayout.h"
#include "mathtype/MathPainter.h"

#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The default maxWidth of drawLatex, meaning no shrinking. It is also the starting row end in
// paintProportion, so the first label there takes the first row.
constexpr qreal unlimited = std::numeric_limits<qreal>::max();
// A bar shorter than this would vanish; it is drawn this long, and its label says what it is.
constexpr qreal shortestVisibleBar = 4.0;
// Levels of a probability tree drawn in full: 2^8 leaves still fit a texture.
constexpr int deepestTree = 8;

// Typesets latex so that anchor sits at the alignment's point of its box; a
// formula wider than maxWidth is drawn smaller. Answers the box drawn.
QRectF drawLatex(QPainter &painter, const QString &latex, QPointF anchor, qreal size, const QColor &color,
                 Qt::Alignment alignment, qreal maxWidth = unlimited)
{
    const MathDisplayList list = MathLayout::typeset(latex);
    if (list.isEmpty())
        return {};
    const QRectF bounds = list.bounds();
    // Layout units are thousandths of the font size. For example, a box 3000 units wide at size 14
    // is 42 px; with maxWidth 21 the size halves to 7, which makes it exactly 21 px. A
    // non-positive maxWidth never shrinks.
    if (bounds.width() * size / 1000.0 > maxWidth && maxWidth > 0)
        size *= maxWidth / (bounds.width() * size / 1000.0);
    const qreal unit = size / 1000.0;
    const QSizeF extent(bounds.width() * unit, bounds.height() * unit);
    QPointF topLeft = anchor;
    // Without a centre, right or bottom flag, anchor is the box's left or top edge.
    if (alignment & Qt::AlignHCenter)
        topLeft.rx() -= extent.width() / 2;
    else if (alignment & Qt::AlignRight)
        topLeft.rx() -= extent.width();
    if (alignment & Qt::AlignVCenter)
        topLeft.ry() -= extent.height() / 2;
    else if (alignment & Qt::AlignBottom)
        topLeft.ry() -= extent.height();
    // Subtracting the layout's own top-left puts the ink box, not the layout origin, at topLeft,
    // so the returned rectangle is where the formula shows.
    MathPainter::paint(painter, list, topLeft - bounds.topLeft() * unit, size, color);
    return QRectF(topLeft, extent);
}

// Plain text of a record as LaTeX text: its special characters escaped.
QString textLatex(const QString &text)
{
    static const QRegularExpression special(QStringLiteral("([%#&_{}$^])"));
    QString escaped = text;
    // Backslashes become spaces before escaping, so no backslash from the record can start a LaTeX
    // command.
    escaped.replace(QLatin1Char('\\'), QStringLiteral(" "));
    escaped.replace(special, QStringLiteral("\\\\1"));
    return QStringLiteral("\\text{") + escaped + u'}';
}

QString numberLatex(double value, int fractionDigits = 2)
{
    return numberText(value, fractionDigits);
}

double niceStep(double range)
{
    // A zero, negative, NaN or infinite range gets step 1, so the tick loops in drawAxes always
    // advance.
    if (!(range > 0) || !std::isfinite(range))
        return 1;
    // Aims at about five ticks, rounded up to 1, 2 or 5 times a power of ten. For example, range
    // 12 gives rough 2.4, power 1 and step 5; range 37 gives rough 7.4, which no factor reaches,
    // so the step is 10.
    const double rough = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= rough)
            return factor * power;
    }
    return 10 * power;
}

// Data ranges mapped onto a rectangle of pixels.
struct Plot
{
    QRectF area;
    double x0 = 0, x1 = 1, y0 = 0, y1 = 1;

    QPointF map(double x, double y) const
    {
        // Screen y grows downward, so y0 maps to the bottom edge and y1 to the top, while x0 maps
        // to the left edge.
        return {area.left() + (x - x0) / (x1 - x0) * area.width(),
                area.bottom() - (y - y0) / (y1 - y0) * area.height()};
    }
};

void widen(double &low, double &high)
{
    // A range left at ±infinity by a chart with no valid point becomes -1..1.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = -1;
        high = 1;
    }
    // An empty range, such as a single value 3, grows to 2..4. This keeps map from dividing by
    // zero and keeps std::clamp's bounds in order in drawAxes.
    if (high - low <= 0) {
        low -= 1;
        high += 1;
    }
}

// The title above, the axis title at the top left, room for the tick labels.
Plot makePlot(QPainter &painter, const QRectF &rect, const ChartLook &look, double x0, double x1, double y0,
              double y1, const QString &title, const QString &yTitle = {})
{
    widen(x0, x1);
    widen(y0, y1);
    QRectF area = rect;
    const qreal f = look.fontSize;
    if (!title.isEmpty()) {
        drawLatex(painter, textLatex(title), QPointF(rect.center().x(), rect.top()), f * 1.1, look.ink,
                  Qt::AlignHCenter | Qt::AlignTop, rect.width());
        // Each heading shrinks the plot area from the top by its line height.
        area.setTop(area.top() + f * 1.6);
    }
    if (!yTitle.isEmpty()) {
        drawLatex(painter, textLatex(yTitle), area.topLeft(), f * 0.85, look.ink, Qt::AlignLeft | Qt::AlignTop,
                  rect.width() / 2);
        area.setTop(area.top() + f * 1.3);
    }
    // The left margin holds the y tick labels, and the bottom margin holds the x tick labels drawn
    // under the axis.
    area.adjust(f * 2.6, f * 0.4, -f * 0.6, -f * 1.4);
    return Plot{area, x0, x1, y0, y1};
}

// Axes through 0 where 0 is in range, otherwise along the edges; ticks at nice steps.
void drawAxes(QPainter &painter, const Plot &plot, const ChartLook &look, bool grid = true)
{
    const qreal f = look.fontSize * 0.75;
    // The x axis lies at y = 0 when 0 is in range, otherwise on the nearest edge, and the y axis
    // likewise. For example, y from 2 to 8 puts the x axis at y = 2, the bottom.
    const double axisX = std::clamp(0.0, plot.y0, plot.y1);
    const double axisY = std::clamp(0.0, plot.x0, plot.x1);
    QPen gridPen(look.muted, 0.5);
    QPen axisPen(look.ink, 1.2);
    const double xStep = niceStep(plot.x1 - plot.x0);
    // Ticks start at the first multiple of the step at or above x0. The 1e-9 step tolerance keeps
    // the last tick when repeated addition lands a hair past x1.
    for (double x = std::ceil(plot.x0 / xStep) * xStep; x <= plot.x1 + xStep * 1e-9; x += xStep) {
        const QPointF at = plot.map(x, axisX);
        if (grid) {
            painter.setPen(gridPen);
            painter.drawLine(plot.map(x, plot.y0), plot.map(x, plot.y1));
        }
        // A tick that should be zero but carries rounding residue is labelled 0.
        drawLatex(painter, numberLatex(std::abs(x) < xStep * 1e-9 ? 0.0 : x), at + QPointF(0, 3), f, look.ink,
                  Qt::AlignHCenter | Qt::AlignTop);
    }
    const double yStep = niceStep(plot.y1 - plot.y0);
    for (double y = std::ceil(plot.y0 / yStep) * yStep; y <= plot.y1 + yStep * 1e-9; y += yStep) {
        const QPointF at = plot.map(axisY, y);
        if (grid) {
            painter.setPen(gridPen);
            painter.drawLine(plot.map(plot.x0, y), plot.map(plot.x1, y));
        }
        // The y axis skips its zero label, leaving 0 to the x axis labels.
        if (std::abs(y) > yStep * 1e-9)
            drawLatex(painter, numberLatex(y), at - QPointF(4, 0), f, look.ink, Qt::AlignRight | Qt::AlignVCenter);
    }
    painter.setPen(axisPen);
    painter.drawLine(plot.map(plot.x0, axisX), plot.map(plot.x1, axisX));
    painter.drawLine(plot.map(axisY, plot.y0), plot.map(axisY, plot.y1));
}

void drawMarker(QPainter &painter, QPointF at, const QColor &color, qreal radius, bool filled = true)
{
    painter.setPen(QPen(color, 1.5));
    painter.setBrush(filled ? QBrush(color) : QBrush(Qt::NoBrush));
    painter.drawEllipse(at, radius, radius);
    // The brush is reset so later paths and rectangles are not filled with the marker colour.
    painter.setBrush(Qt::NoBrush);
}

// A smooth curve through the points (Catmull-Rom as cubic Béziers).
QPainterPath splinePath(const QList<QPointF> &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    // A single point only moves the path, so nothing is drawn for it.
    path.moveTo(points.first());
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        // At either end the missing neighbour is the end point itself, so the first and last
        // segments take their tangent from the one neighbour they have.
        const QPointF p0 = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[std::min(i + 2, points.size() - 1)];
        // The Catmull-Rom tangent (p2 − p0)/2 gives the Bézier control point p1 + tangent/3, hence
        // the division by 6.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return path;
}

bool isPoint(const ChartPoint &point)
{
    // Coordinates past the second are ignored; a point holding NaN or infinity is skipped by every
    // painter here.
    return point.size() >= 2 && std::isfinite(point[0]) && std::isfinite(point[1]);
}

void extend(double &low, double &high, double value)
{
    low = std::min(low, value);
    high = std::max(high, value);
}

} // namespace

QColor ChartLook::seriesColor(const std::optional<QString> &hexColor) const
{
    static const QRegularExpression form(QStringLiteral("^#[0-9a-fA-F]{6}$"));
    // Only "#" followed by exactly six hex digits passes; "#abc", "red" or an eight-digit colour
    // fall back to accent.
    if (hexColor && form.match(*hexColor).hasMatch())
        return QColor(*hexColor);
    return accent;
}

namespace ChartPainting {

qreal fontSizeForHeight(qreal frameHeight)
{
    // One ninth of the frame height, kept within 9 to 22. For example, height 180 gives 20, height
    // 45 gives 9 instead of 5, and height 300 gives 22 instead of 33.3.
    return std::clamp(frameHeight / 9.0, 9.0, 22.0);
}

void paintLines(QPainter &painter, const QRectF &rect, const QList<const LineChartData *> &lines,
                const ChartLook &look)
{
    if (lines.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const LineChartData &first = *lines.first();
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    // Only a lone line with a non-zero axisLimit gets a fixed square range; several lines, or
    // axisLimit 0, take the range of their points.
    if (lines.size() == 1 && first.axisLimit != 0) {
        x0 = y0 = -std::abs(first.axisLimit);
        x1 = y1 = std::abs(first.axisLimit);
    } else {
        for (const LineChartData *line : lines) {
            // The copy lets the start and end points join the marked points for the range without
            // changing the record.
            QList<ChartPoint> points = line->markedPoints;
            points << line->startPoint << line->endPoint;
            for (const ChartPoint &point : points) {
                if (!isPoint(point))
                    continue;
                extend(x0, x1, point[0]);
                extend(y0, y1, point[1]);
            }
        }
        // Padding of 10 % on each side keeps end points off the edges. With no valid point the
        // bounds stay infinite, and widen in makePlot turns them into -1..1.
        const double padX = (x1 - x0) * 0.1, padY = (y1 - y0) * 0.1;
        x0 -= padX, x1 += padX, y0 -= padY, y1 += padY;
    }
    // The title and y-axis title come from the first line only.
    const Plot plot = makePlot(painter, rect, look, x0, x1, y0, y1, first.chartTitle, first.dataName);
    drawAxes(painter, plot, look);
    painter.save();
    // The clip is 6 px wider than the area, so markers on the edge show whole while anything
    // beyond that is cut.
    painter.setClipRect(plot.area.adjusted(-6, -6, 6, 6));
    for (const LineChartData *line : lines) {
        const QColor color = look.seriesColor(line->chartColorHexCode);
        if (isPoint(line->startPoint) && isPoint(line->endPoint)) {
            painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
            const QPointF from = plot.map(line->startPoint[0], line->startPoint[1]);
            const QPointF to = plot.map(line->endPoint[0], line->endPoint[1]);
            painter.drawLine(from, to);
            // Length labels appear only with several lines, and only on those that carry a length.
            if (lines.size() > 1 && line->length) {
                drawLatex(painter, textLatex(line->dataName) + QStringLiteral(" = ") + numberLatex(*line->length, 4),
                          (from + to) / 2 - QPointF(0, 4), look.fontSize * 0.85, color,
                          Qt::AlignHCenter | Qt::AlignBottom);
            }
        }
        // Marked points are drawn even when the line itself lacks valid end points.
        for (const ChartPoint &point : line->markedPoints) {
            if (isPoint(point))
                drawMarker(painter, plot.map(point[0], point[1]), color, 4);
        }
    }
    painter.restore();
}

void paintDistributionFunction(QPainter &painter, const QRectF &rect, const DistributionFunctionChartData &chart,
                               const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    QList<ChartPoint> points;
    for (const ChartPoint &point : chart.dataSet) {
        if (isPoint(point))
            points.append(point);
    }
    // Sorting by x lets each point's step end where the next one starts.
    std::sort(points.begin(), points.end(), [](const ChartPoint &a, const ChartPoint &b) { return a[0] < b[0]; });
    // The x range runs one unit past the first and last steps, or 0..1 with no points. The y range
    // -0.05..1.1 holds a probability with some room.
    double x0 = points.isEmpty() ? 0 : points.first()[0] - 1;
    double x1 = points.isEmpty() ? 1 : points.last()[0] + 1;
    const Plot plot = makePlot(painter, rect, look, x0, x1, -0.05, 1.1, chart.chartTitle, chart.dataName);
    drawAxes(painter, plot, look);
    if (!chart.xAxisName.isEmpty()) {
        drawLatex(painter, textLatex(chart.xAxisName), plot.area.bottomRight() + QPointF(0, look.fontSize * 0.2),
                  look.fontSize * 0.8, look.ink, Qt::AlignRight | Qt::AlignTop);
    }
    const QColor color = look.seriesColor(chart.chartColorHexCode);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::FlatCap));
    // Before the first step: 0 for a rising function, 1 for a falling one.
    const double before = chart.isConverse ? 1.0 : 0.0;
    // The lead-in runs from the left edge to the first step, at the level the function has before
    // any step.
    if (!points.isEmpty())
        painter.drawLine(plot.map(x0, before), plot.map(points.first()[0], before));
    for (qsizetype i = 0; i < points.size(); ++i) {
        // Each step holds its y until the next point's x; the last step runs to the right edge.
        const double end = i + 1 < points.size() ? points[i + 1][0] : x1;
        // The pen is set again on each pass because drawMarker leaves a thinner pen behind.
        painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(plot.map(points[i][0], points[i][1]), plot.map(end, points[i][1]));
        // A filled dot marks the value a step takes at its x, and a hollow dot marks where the
        // next step replaces it; the last step has no hollow dot.
        drawMarker(painter, plot.map(points[i][0], points[i][1]), color, 3.5);
        if (i + 1 < points.size())
            drawMarker(painter, plot.map(end, points[i][1]), color, 3.5, false);
    }
}

void paintDistributionPresentation(QPainter &painter, const QRectF &rect, const DistributionFunctionChartData &chart,
                                   const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    if (!chart.chartTitle.isEmpty()) {
        drawLatex(painter, textLatex(chart.chartTitle), QPointF(rect.center().x(), rect.top()), look.fontSize * 1.1,
                  look.ink, Qt::AlignHCenter | Qt::AlignTop, rect.width());
    }
    // Only the first point is used, and its last coordinate is the value shown, so a one-number
    // point works too.
    if (chart.dataSet.isEmpty() || chart.dataSet.first().isEmpty())
        return;
    QString latex = numberLatex(chart.dataSet.first().last(), 4);
    if (!chart.dataName.isEmpty())
        latex = textLatex(chart.dataName) + QStringLiteral(" = ") + latex;
    drawLatex(painter, latex, rect.center(), look.fontSize * 1.6, look.ink, Qt::AlignCenter, rect.width());
}

void paintUnitCircle(QPainter &painter, const QRectF &rect, const UnitCircleChartData &chart, qreal progress,
                     const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal f = look.fontSize;
    // The circle on the left half, the values on the right.
    const qreal side = std::min(rect.height(), rect.width() / 2) - f;
    const QPointF centre(rect.left() + rect.width() / 4, rect.center().y());
    const qreal radius = side / 2 - f * 0.6;
    painter.setPen(QPen(look.muted, 1));
    painter.drawLine(centre - QPointF(radius + f * 0.5, 0), centre + QPointF(radius + f * 0.5, 0));
    painter.drawLine(centre - QPointF(0, radius + f * 0.5), centre + QPointF(0, radius + f * 0.5));
    painter.setPen(QPen(look.ink, 1.5));
    painter.drawEllipse(centre, radius, radius);

    // Degrees come from alpha, else from b in radians (π/2 gives 90), else from angle, else 0.
    const double degrees = chart.alpha ? *chart.alpha
                           : chart.b   ? *chart.b * 180.0 / std::numbers::pi
                                       : chart.angle.value_or(0.0);
    // fmod drops whole turns but keeps the sign: 450° gives 90°, and -90° stays -90° and turns
    // clockwise. progress scales the drawn angle; paintGroup passes 1, while 0.5 would show 45° of
    // a 90° angle.
    const double shown = std::fmod(degrees, 360.0) * std::clamp(progress, 0.0, 1.0);
    const QColor color = look.accent;
    const qreal arcRadius = radius * 0.35;
    QPainterPath arc;
    arc.moveTo(centre);
    // Qt counts arc angles in degrees counter-clockwise, the usual mathematical direction.
    arc.arcTo(QRectF(centre - QPointF(arcRadius, arcRadius), QSizeF(2 * arcRadius, 2 * arcRadius)), 0, shown);
    arc.closeSubpath();
    QColor fill = color;
    fill.setAlphaF(0.3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(arc);
    painter.setBrush(Qt::NoBrush);
    const double radians = shown * std::numbers::pi / 180.0;
    // The sine is negated because screen y grows downward, so positive angles rise.
    const QPointF tip = centre + QPointF(std::cos(radians) * radius, -std::sin(radians) * radius);
    painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, tip);
    painter.setPen(QPen(color, 1, Qt::DashLine));
    // The dashed drop from the tip to the horizontal axis shows the sine's height.
    painter.drawLine(tip, QPointF(tip.x(), centre.y()));
    drawMarker(painter, tip, color, 4);

    QStringList lines;
    if (chart.alpha)
        lines << QStringLiteral("\\alpha = ") + numberLatex(*chart.alpha) + QStringLiteral("^{\\circ}");
    if (chart.b)
        lines << QStringLiteral("b = ") + numberLatex(*chart.b, 4);
    // angle is listed only when alpha is absent, so the same degree value is not written twice.
    if (chart.angle && !chart.alpha)
        lines << QStringLiteral("\\alpha = ") + numberLatex(*chart.angle) + QStringLiteral("^{\\circ}");
    // Zero full turns are left out.
    if (chart.fullCircles && *chart.fullCircles != 0)
        lines << QString::number(*chart.fullCircles) + QStringLiteral("\\cdot 360^{\\circ}");
    if (chart.quadrant)
        lines << textLatex(rawValue(*chart.quadrant));
    // Each line takes 1.8 f, so starting 0.9 f per line above the centre puts the middle of the
    // block on the centre.
    qreal y = rect.center().y() - lines.size() * f * 0.9;
    for (const QString &line : lines) {
        drawLatex(painter, line, QPointF(rect.center().x(), y), f * 1.1, look.ink, Qt::AlignLeft | Qt::AlignTop,
                  rect.width() / 2);
        y += f * 1.8;
    }
}

void paintSplines(QPainter &painter, const QRectF &rect, const QList<const CommonSplineChartData *> &splines,
                  const ChartLook &look)
{
    if (splines.isEmpty())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    // As in paintLines, bounds left infinite by an empty data set end up as -1..1 through
    // makePlot.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const CommonSplineChartData *spline : splines) {
        for (const ChartPoint &point : spline->dataSet) {
            if (isPoint(point)) {
                extend(x0, x1, point[0]);
                extend(y0, y1, point[1]);
            }
        }
        // lengthOfGraph stretches x1 to the smallest x seen so far plus the length, never
        // shortening it. It is ignored while no point has been seen yet.
        if (spline->lengthOfGraph && std::isfinite(x0))
            x1 = std::max(x1, x0 + *spline->lengthOfGraph);
    }
    // Only y gets 10 % padding; x keeps the exact data span.
    const double pad = (y1 - y0) * 0.1;
    const CommonSplineChartData &first = *splines.first();
    const Plot plot = makePlot(painter, rect, look, x0, x1, y0 - pad, y1 + pad, first.chartTitle,
                               splines.size() == 1 ? first.dataName : QString());
    drawAxes(painter, plot, look);
    qreal legendX = plot.area.left() + look.fontSize * 0.5;
    for (const CommonSplineChartData *spline : splines) {
        QList<QPointF> points;
        QList<ChartPoint> data;
        for (const ChartPoint &point : spline->dataSet) {
            if (isPoint(point))
                data.append(point);
        }
        // Sorting by x makes the curve run left to right, whatever order the record lists its
        // points in.
        std::sort(data.begin(), data.end(), [](const ChartPoint &a, const ChartPoint &b) { return a[0] < b[0]; });
        for (const ChartPoint &point : data)
            points.append(plot.map(point[0], point[1]));
        const QColor color = look.seriesColor(spline->chartColorHexCode);
        painter.setPen(QPen(color, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(splinePath(points));
        if (splines.size() > 1 && !spline->dataName.isEmpty()) {
            const QRectF box = drawLatex(painter, textLatex(spline->dataName), QPointF(legendX, plot.area.top()),
                                         look.fontSize * 0.8, color, Qt::AlignLeft | Qt::AlignTop);
            // Each legend name starts one font size right of the previous name's box.
            legendX = box.right() + look.fontSize;
        }
    }
}

void paintTrigonometric(QPainter &painter, const QRectF &rect, const TrigonometricChartData &chart,
                        const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Missing or unusable settings fall back to a plain sine, with period 2π, range amplitude 1
    // and two periods of length.
    const TrigonometricType type = chart.type.value_or(TrigonometricType::sin);
    const double period = chart.periodLength > 0 ? chart.periodLength : 2 * std::numbers::pi;
    const double amplitude = chart.amplitude != 0 ? std::abs(chart.amplitude) : 1.0;
    const double x0 = chart.offset;
    const double x1 = x0 + chart.lengthOfGraph.value_or(2 * period);
    // tan gets a taller y range of three amplitudes, since it leaves any bounded range near its
    // poles.
    const double limit = type == TrigonometricType::tan ? 3 * amplitude : 1.2 * amplitude;
    const Plot plot = makePlot(painter, rect, look, x0, x1, -limit, limit, {});
    drawAxes(painter, plot, look);
    const auto value = [&](double x) {
        // The phase advances one full turn per period.
        const double phase = 2 * std::numbers::pi * x / period;
        switch (type) {
        case TrigonometricType::cos: return chart.amplitude * std::cos(phase);
        case TrigonometricType::tan: return chart.amplitude * std::tan(phase / 2); // tan repeats every half turn
        default: return chart.amplitude * std::sin(phase);
        }
    };
    painter.save();
    // Clipping to the area hides the parts of tan that run past the y range.
    painter.setClipRect(plot.area);
    painter.setPen(QPen(look.accent, 2.5));
    QPainterPath path;
    bool drawing = false;
    // One sample per pixel of width, but never fewer than 64.
    const int samples = std::max(64, int(plot.area.width()));
    for (int i = 0; i <= samples; ++i) {
        const double x = x0 + (x1 - x0) * i / samples;
        const double y = value(x);
        // tan breaks at its poles: no line across them.
        if (!std::isfinite(y) || std::abs(y) > limit * 4) {
            drawing = false;
            continue;
        }
        // After a break, the next valid sample starts a new subpath with moveTo.
        if (drawing)
            path.lineTo(plot.map(x, y));
        else
            path.moveTo(plot.map(x, y));
        drawing = true;
    }
    painter.drawPath(path);
    painter.restore();
    // The label is the raw value lowercased behind a backslash, so "Sin" becomes \sin.
    drawLatex(painter, QStringLiteral("\\%1").arg(rawValue(type).toLower()), plot.area.topRight(),
              look.fontSize, look.accent, Qt::AlignRight | Qt::AlignTop);
}

void paintHistogram(QPainter &painter, const QRectF &rect, const HistogramChartData &chart, const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    // y0 and y1 start at 0, so the value range always includes the zero line the bars stand on.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = 0, y1 = 0;
    QList<double> xs;
    for (const auto &series : chart.dataSetWithColorTheme) {
        for (const ChartPoint &point : series.dataValues) {
            if (!isPoint(point))
                continue;
            extend(x0, x1, point[0]);
            extend(y0, y1, point[1]);
            xs.append(point[0]);
        }
    }
    std::sort(xs.begin(), xs.end());
    // Bars are as wide as the closest two positions allow.
    double gap = std::numeric_limits<double>::infinity();
    // For example, positions 1, 1, 3, 4 give gap 1, because equal positions are skipped. With only
    // one distinct position, or none, the gap becomes 1.
    for (qsizetype i = 1; i < xs.size(); ++i) {
        if (xs[i] > xs[i - 1])
            gap = std::min(gap, xs[i] - xs[i - 1]);
    }
    if (!std::isfinite(gap))
        gap = 1;
    // The x range is padded by one gap so the outer bars fit, and y gets 10 % headroom above.
    const Plot plot = makePlot(painter, rect, look, x0 - gap, x1 + gap, y0, y1 + (y1 - y0) * 0.1, chart.chartTitle,
                               chart.dataName);
    drawAxes(painter, plot, look);
    if (!chart.xAxisName.isEmpty()) {
        drawLatex(painter, textLatex(chart.xAxisName), plot.area.bottomRight() + QPointF(0, look.fontSize * 0.2),
                  look.fontSize * 0.8, look.ink, Qt::AlignRight | Qt::AlignTop);
    }
    // Series stand over each other in order, so each stays visible.
    for (const auto &series : chart.dataSetWithColorTheme) {
        QColor color = look.seriesColor(series.hexColor);
        // The fill is 80 % opaque while the outline keeps the full colour.
        color.setAlphaF(0.8);
        painter.setPen(QPen(look.seriesColor(series.hexColor), 1));
        painter.setBrush(color);
        for (const ChartPoint &point : series.dataValues) {
            if (!isPoint(point))
                continue;
            // Each bar is 0.8 gap wide, centred on its x, and runs from its value to 0. normalized
            // keeps bars for negative values, whose corner at the value lies below zero.
            const QPointF top = plot.map(point[0] - gap * 0.4, point[1]);
            const QPointF bottom = plot.map(point[0] + gap * 0.4, 0);
            painter.drawRect(QRectF(top, bottom).normalized());
        }
    }
    painter.setBrush(Qt::NoBrush);
}

QSizeF treeSize(const BernoulliDistributionTreeChartData &chart, const ChartLook &look)
{
    // Trials are clamped to 0..deepestTree, so at most 256 leaves are sized.
    const int levels = std::clamp(chart.trials, 0, deepestTree);
    const qreal f = look.fontSize;
    const qreal leafWidth = f * 2.4;
    // Each leaf gets 2.4 f and each level 4 f, within a minimum width of 16 f. For example, f 14
    // and three trials give 8 leaves, width max(224, 296.8) = 296.8 and height 224.
    return QSizeF(std::max<qreal>(f * 16, (1 << levels) * leafWidth + f * 2), levels * f * 4 + f * 4);
}

void paintTree(QPainter &painter, const QRectF &rect, const BernoulliDistributionTreeChartData &chart,
               const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal f = look.fontSize;
    // The same clamp as treeSize keeps the drawing matched to the size it was given.
    const int levels = std::clamp(chart.trials, 0, deepestTree);
    const int hits = chart.hits;
    if (!chart.chartTitle.isEmpty()) {
        drawLatex(painter, textLatex(chart.chartTitle), QPointF(rect.left() + f, rect.top()), f * 1.1, look.ink,
                  Qt::AlignLeft | Qt::AlignTop);
    }
    const QColor highlight = look.seriesColor(chart.chartColorHexCode);
    const qreal top = rect.top() + f * 2.5;
    // levelHeight is 0 with no trials, where the single root is also the only leaf.
    const qreal levelHeight = levels > 0 ? (rect.height() - f * 3.5) / levels : 0;
    const auto position = [&](int level, int index) {
        // Level n splits the width into 2^n equal slots, and each node sits at its slot's centre.
        const qreal width = rect.width() / (1 << level);
        return QPointF(rect.left() + (index + 0.5) * width, top + level * levelHeight);
    };
    const QString p = numberLatex(chart.probabilityOfSuccess, 4);
    const QString q = numberLatex(1 - chart.probabilityOfSuccess, 4);
    // Node (level, index): the bits of index from the top are the outcomes,
    // 0 = success (left), 1 = failure (right).
    for (int level = 0; level < levels; ++level) {
        for (int index = 0; index < (1 << level); ++index) {
            // Each 1 bit is a failure, so successes are the level minus the set bits. For example,
            // level 2 and index 2 (binary 10) mean one success, then one failure.
            const int successes = level - std::popcount(unsigned(index));
            const QPointF from = position(level, index);
            for (int outcome = 0; outcome < 2; ++outcome) {
                const int after = successes + (outcome == 0 ? 1 : 0);
                // For example, with three trials and hits 2, both root edges are marked: success
                // has after 1 and rest 2, and failure has after 0 and rest 2. From the
                // failure–failure node at level 2 neither edge is marked, since at most one
                // success remains reachable.
                const int rest = levels - level - 1;
                // On a highlighted path: exactly `hits` successes can still be reached.
                const bool marked = after <= hits && after + rest >= hits;
                // The child's index is index*2 + outcome, so each outcome becomes the next bit.
                const QPointF to = position(level + 1, index * 2 + outcome);
                painter.setPen(QPen(marked ? highlight : look.muted, marked ? 2.5 : 1));
                painter.drawLine(from, to);
                // Edge labels appear only where an edge spans more than 2.2 f across, so crowded
                // deep levels stay unlabelled.
                if (std::abs(to.x() - from.x()) > f * 2.2) {
                    const QPointF middle = (from + to) / 2;
                    drawLatex(painter, outcome == 0 ? p : q, middle + QPointF(outcome == 0 ? -4 : 4, 0), f * 0.75,
                              look.ink, (outcome == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                }
            }
            // The node marker is drawn after its edges so it sits on top of them.
            drawMarker(painter, from, look.ink, 3);
        }
    }
    for (int index = 0; index < (1 << levels); ++index) {
        const int successes = levels - std::popcount(unsigned(index));
        // A leaf is highlighted when its path holds exactly hits successes.
        drawMarker(painter, position(levels, index), successes == hits ? highlight : look.muted, 4);
    }
}

void paintProportion(QPainter &painter, const QRectF &rect, const ProportionChartData &chart, const ChartLook &look)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal f = look.fontSize;
    const QColor partColor = look.seriesColor(chart.chartColorHexCode);
    qreal y = rect.top();
    // The title is passed as LaTeX as it stands; other charts pass their titles through textLatex.
    drawLatex(painter, chart.chartTitle, QPointF(rect.center().x(), y), f * 1.3, look.ink,
              Qt::AlignHCenter | Qt::AlignTop, rect.width());
    y += f * 1.9;

    // The percent axis, with room at both ends for the labels under the marks.
    const qreal left = rect.left() + f * 0.3;
    const qreal right = rect.right() - f * 0.3;
    // The axis always includes 0 and 100 and stretches to hold the percentage. For example, 130 %
    // on a 0..100 axis gives 0..130, so 100 % sits at 100/130 of the width.
    const double low = std::min({chart.axisMinimum, 0.0, chart.percentage});
    const double high = std::max({chart.axisMaximum, 100.0, chart.percentage});
    const auto xOf = [&](double percent) { return left + (percent - low) / (high - low) * (right - left); };
    // A bar runs from 0 to percent; one that is not empty is at least visible.
    const auto barEnd = [&](double percent) {
        const qreal from = xOf(0), to = xOf(percent);
        // For example, a 400 px axis over 0..100 puts 0.5 % 2 px from 0, so that bar is drawn 4 px
        // long; 0 % stays empty.
        if (percent != 0 && std::abs(to - from) < shortestVisibleBar)
            return from + (percent > 0 ? shortestVisibleBar : -shortestVisibleBar);
        return to;
    };
    const auto barSpan = [&](double percent) {
        // barSpan orders the two ends, so a negative percentage gives a bar left of 0.
        return std::pair(std::min(xOf(0), barEnd(percent)), std::max(xOf(0), barEnd(percent)));
    };
    const qreal barHeight = f * 1.4;
    // The track spans 0 to 100 %.
    const auto [wholeFrom, wholeTo] = barSpan(100);
    QColor track = look.muted;
    track.setAlphaF(0.35);
    painter.setPen(QPen(look.muted, 1));
    painter.setBrush(track);
    painter.drawRect(QRectF(wholeFrom, y, wholeTo - wholeFrom, barHeight));
    if (chart.percentage != 0) {
        const auto [partFrom, partTo] = barSpan(chart.percentage);
        painter.setPen(Qt::NoPen);
        painter.setBrush(partColor);
        // The part is 70 % as tall as the track and centred in it.
        painter.drawRect(QRectF(partFrom, y + barHeight * 0.15, partTo - partFrom, barHeight * 0.7));
    }
    painter.setBrush(Qt::NoBrush);

    // The marks: 0 % and 100 % always, the percentage where it is neither; each
    // label under its mark, a second line down where it would meet the one before.
    QList<double> marks{0.0, 100.0};
    // 0 and 100 are not added twice when the percentage equals one of them.
    if (chart.percentage != 0 && chart.percentage != 100)
        marks.append(chart.percentage);
    std::sort(marks.begin(), marks.end());
    // Marks stand above and below the bar, never over a thin fill.
    const qreal markTop = y - f * 0.25;
    const qreal barTop = y;
    const qreal barBottom = y + barHeight;
    const qreal markBottom = barBottom + f * 0.3;
    y = markBottom + f * 0.1;
    QList<qreal> rowEnds{-unlimited, -unlimited};
    painter.setPen(QPen(look.ink, 1.2));
    for (const double mark : marks) {
        // Marks go through barEnd, so the mark for a tiny percentage lines up with the end of its
        // lengthened bar.
        const qreal x = barEnd(mark);
        painter.drawLine(QPointF(x, markTop), QPointF(x, barTop));
        painter.drawLine(QPointF(x, barBottom), QPointF(x, markBottom));
        const QString label = numberLatex(mark, 4) + QStringLiteral("\\,\\%");
        const MathDisplayList list = MathLayout::typeset(label);
        const qreal width = list.bounds().width() * f * 0.85 / 1000.0;
        // Labels are centred under their mark but kept inside the rectangle.
        const qreal labelLeft = std::clamp(x - width / 2, rect.left(), rect.right() - width);
        // A label takes the first row when it starts more than 0.4 f past the first row's last
        // label, and the second row otherwise.
        const int row = labelLeft > rowEnds[0] + f * 0.4 ? 0 : 1;
        drawLatex(painter, label, QPointF(labelLeft, y + row * f * 1.15), f * 0.85, look.ink,
                  Qt::AlignLeft | Qt::AlignTop);
        rowEnds[row] = std::max(rowEnds[row], labelLeft + width);
        if (row == 1) {
            // A label in the second row gets its tick stretched down to it.
            painter.drawLine(QPointF(x, markBottom), QPointF(x, y + f * 1.15));
        }
    }
    // The step leaves room for both label rows, whether or not the second was used.
    y += f * 2.4;

    // The legend: what the fill and the track stand for, as the solution writes them.
    const qreal swatch = f * 0.9;
    // Each entry draws a swatch, then its label shrunk to the remaining width, and moves y down
    // one row.
    const auto legend = [&](const QString &label, const QColor &fill, const QColor &edge) {
        painter.setPen(QPen(edge, 1));
        painter.setBrush(fill);
        painter.drawRect(QRectF(rect.left() + f * 0.3, y + (f * 1.3 - swatch) / 2, swatch, swatch));
        painter.setBrush(Qt::NoBrush);
        drawLatex(painter, label, QPointF(rect.left() + f * 0.3 + swatch + f * 0.5, y + f * 0.65), f, look.ink,
                  Qt::AlignLeft | Qt::AlignVCenter, rect.width() - swatch - f * 1.1);
        y += f * 1.4;
    };
    legend(chart.partLabel, partColor, partColor);
    // The whole's swatch uses the translucent track colour, matching the bar.
    legend(chart.wholeLabel, track, look.muted);
}

namespace {

template <typename Record>
QList<const Record *> allOf(const ChartGroup &group)
{
    QList<const Record *> records;
    for (const ChartDataPointer &record : group) {
        // dynamic_cast checks the record's real class; a null record also yields null here.
        const auto *typed = dynamic_cast<const Record *>(record.get());
        // A single record of another kind empties the result, so a mixed group is not drawn.
        if (!typed)
            return {};
        records.append(typed);
    }
    return records;
}

} // namespace

bool paintGroup(QPainter &painter, const QRectF &rect, const ChartGroup &group, const ChartLook &look)
{
    // false means nothing was drawn: an empty group, a null first record, a mixed group, or a
    // group of a kind drawn only alone.
    if (group.isEmpty() || !group.first())
        return false;
    if (group.size() == 1) {
        const ChartData &record = *group.first();
        // The static_casts rely on each record class returning its own ChartDataType, as the
        // classes in these headers do.
        switch (record.chartDataType()) {
        case ChartDataType::line:
            paintLines(painter, rect, {static_cast<const LineChartData *>(&record)}, look);
            return true;
        case ChartDataType::unitCircle:
            // Progress 1 draws the full angle.
            paintUnitCircle(painter, rect, static_cast<const UnitCircleChartData &>(record), 1, look);
            return true;
        case ChartDataType::trigonometric:
            paintTrigonometric(painter, rect, static_cast<const TrigonometricChartData &>(record), look);
            return true;
        case ChartDataType::histogram:
            paintHistogram(painter, rect, static_cast<const HistogramChartData &>(record), look);
            return true;
        case ChartDataType::distributionFunction: {
            const auto &chart = static_cast<const DistributionFunctionChartData &>(record);
            if (chart.isPresentationView)
                paintDistributionPresentation(painter, rect, chart, look);
            else
                paintDistributionFunction(painter, rect, chart, look);
            return true;
        }
        case ChartDataType::bernoulliDistributionTree: {
            const auto &chart = static_cast<const BernoulliDistributionTreeChartData &>(record);
            painter.save();
            painter.setClipRect(rect);
            // The tree is laid out at its own size from treeSize rather than the cell's, and the
            // clip cuts whatever does not fit in rect.
            paintTree(painter, QRectF(rect.topLeft(), treeSize(chart, look)), chart, look);
            painter.restore();
            return true;
        }
        case ChartDataType::proportion:
            paintProportion(painter, rect, static_cast<const ProportionChartData &>(record), look);
            return true;
        case ChartDataType::commonSpline:
            break; // a spline is shown as a group
        }
    }
    // Several records, or a lone spline, are drawn together only when every one is a spline;
    // failing that, only when every one is a line.
    if (const auto splines = allOf<CommonSplineChartData>(group); !splines.isEmpty()) {
        paintSplines(painter, rect, splines, look);
        return true;
    }
    if (const auto lines = allOf<LineChartData>(group); !lines.isEmpty()) {
        paintLines(painter, rect, lines, look);
        return true;
    }
    return false;
}

} // namespace ChartPainting
