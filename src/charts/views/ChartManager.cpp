/*
 * Builds the on-screen view for a chart group and places it in the frame for the root view's
 * width. makeChartView chooses a view by the first record's type. makeGroupChartView accepts only
 * a group that is all splines or all lines. Both pass the new view to placed. placed sizes it
 * through layoutChartView, which is called again whenever the width changes. A tree record is
 * wrapped in a ChartScrollView, and layoutChartView also sets the tree's text size and resets the
 * scroll.
 */
#include "charts/views/ChartManager.h"

#include "charts/paint/ChartPainting.h"
#include "charts/views/AreaChartView.h"
#include "charts/views/ChartScrollView.h"
#include "charts/views/DistributionFunctionPresentationView.h"
#include "charts/views/LineChartView.h"
#include "charts/views/ProportionChartView.h"
#include "charts/views/SplineChartView.h"
#include "charts/views/TreeChartView.h"
#include "charts/views/UnitCircleChartView.h"

namespace {

// Returns an empty list as soon as a record is not of type Record; a null record does the same,
// since the cast yields null. Empty therefore means a mixed or empty group.
template <typename Record>
QList<std::shared_ptr<Record>> allOf(const ChartGroup &group)
{
    QList<std::shared_ptr<Record>> records;
    for (const ChartDataPointer &record : group) {
        auto typed = std::dynamic_pointer_cast<Record>(record);
        if (!typed)
            return {};
        records.append(typed);
    }
    return records;
}

// An unchecked cast: the caller must already have matched chartDataType to Record.
template <typename Record>
std::shared_ptr<Record> as(const ChartDataPointer &record)
{
    return std::static_pointer_cast<Record>(record);
}

QQuickItem *placed(QQuickItem *view, const ChartGroup &group, QQuickItem *rootView)
{
    // Without a root view the width is 0 and the frame collapses to nothing until layoutChartView
    // runs with a real width.
    ChartManager::layoutChartView(view, group.first()->frameRatio, rootView ? rootView->width() : 0);
    return view;
}

} // namespace

QRectF ChartManager::chartFrame(double frameRatio, qreal width)
{
    const double ratio = frameRatio > 0 ? frameRatio : 1.0;
    // With ratio 0.5 and width 400 the frame is (20, 40, 360, 720); a non-positive ratio is taken
    // as 1.
    return QRectF(0.05 * width, 0.05 * width / ratio, 0.9 * width, 0.9 * width / ratio);
}

void ChartManager::layoutChartView(QQuickItem *view, double frameRatio, qreal width)
{
    const QRectF frame = chartFrame(frameRatio, width);
    view->setPosition(frame.topLeft());
    view->setSize(frame.size());
    // The tree inside a scroll view gets the text size for this frame's height, and its content
    // goes back to the top-left corner within the new bounds.
    if (auto *scrollView = qobject_cast<ChartScrollView *>(view)) {
        if (auto *tree = qobject_cast<TreeChartView *>(scrollView->contentItem()))
            tree->setFontSize(ChartPainting::fontSizeForHeight(frame.height()));
        scrollView->scrollTo(QPointF(0, 0));
    }
}

QQuickItem *ChartManager::makeChartView(const ChartGroup &group, QQuickItem *rootView)
{
    if (group.isEmpty() || !group.first())
        return nullptr;
    const ChartDataPointer &record = group.first();
    QQuickItem *view = nullptr;
    // Only the first record is read; the callers decide whether the group holds just one.
    switch (record->chartDataType()) {
    case ChartDataType::line:
        view = new LineChartView(QList{as<LineChartData>(record)});
        break;
    case ChartDataType::unitCircle:
        view = new UnitCircleChartView(as<UnitCircleChartData>(record));
        break;
    case ChartDataType::trigonometric:
        view = new SplineChartView(as<TrigonometricChartData>(record));
        break;
    case ChartDataType::histogram:
        view = new AreaChartView(as<HistogramChartData>(record));
        break;
    // The presentation flag picks the typeset value; otherwise LineChartView draws the step graph.
    case ChartDataType::distributionFunction: {
        auto chart = as<DistributionFunctionChartData>(record);
        if (chart->isPresentationView)
            view = new DistributionFunctionPresentationView(chart);
        else
            view = new LineChartView(chart);
        break;
    }
    case ChartDataType::bernoulliDistributionTree: {
        auto *scrollView = new ChartScrollView;
        scrollView->setContentItem(new TreeChartView(as<BernoulliDistributionTreeChartData>(record)));
        view = scrollView;
        break;
    }
    case ChartDataType::proportion:
        view = new ProportionChartView(as<ProportionChartData>(record));
        break;
    // A lone spline record makes no view here; ChartTableViewCell then falls back to
    // makeGroupChartView, which draws it as a spline group.
    case ChartDataType::commonSpline:
        return nullptr;
    }
    return placed(view, group, rootView);
}

QQuickItem *ChartManager::makeGroupChartView(const ChartGroup &group, QQuickItem *rootView)
{
    if (group.isEmpty() || !group.first())
        return nullptr;
    // Splines are tried first, and lines only when the group is not all splines.
    if (auto splines = allOf<CommonSplineChartData>(group); !splines.isEmpty())
        return placed(new SplineChartView(splines), group, rootView);
    if (auto lines = allOf<LineChartData>(group); !lines.isEmpty())
        return placed(new LineChartView(lines), group, rootView);
    return nullptr;
}
