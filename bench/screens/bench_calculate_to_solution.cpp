// From the tap on the calculate key to the solution page on screen, in a real
// (offscreen) window: the calculation, the history record, the step rows with
// their typeset formulas, the chart row and the frames that draw them.
#include "AppWindow.h"
#include "FrameWait.h"
#include "QmlPlugins.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

AppWindow *app = nullptr;

void backToInput(benchmark::State &state)
{
    app->click(QStringLiteral("tabButton0"));
    if (!QTest::qWaitFor([] { return app->showsPage(0); }))
        state.SkipWithError("The input page did not come back");
}

void measure(benchmark::State &state, const std::function<bool()> &drawn)
{
    for (auto _ : state) {
        state.PauseTiming();
        backToInput(state);
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        app->click(QStringLiteral("calculateButton"));
        if (!waitForFrame(app->window(), drawn)) {
            state.SkipWithError("The solution page was not drawn");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

// The first frame that shows the solution page with its rows.
void BM_CalculateToFirstSolutionFrame(benchmark::State &state)
{
    measure(state, [] {
        QQuickItem *table = app->item(QStringLiteral("tableView"));
        return app->currentPage() == 1 && table->property("count").toInt() > 0;
    });
}

// The same first frame as the page was before it had chart rows: the rows'
// model is emptied for the run (and set back to the one row after it), so both
// figures come from one process and one build.
void BM_CalculateToFirstSolutionFrameWithoutChartRow(benchmark::State &state)
{
    QQuickItem *chartRows = app->item(QStringLiteral("chartRows"));
    const QVariant rows = chartRows->property("model");
    chartRows->setProperty("model", 0);
    BM_CalculateToFirstSolutionFrame(state);
    chartRows->setProperty("model", rows);
}

// The frame after which the page has slid fully into view.
void BM_CalculateToSolutionPageSettled(benchmark::State &state)
{
    measure(state, [] { return app->showsPage(1); });
}

BENCHMARK(BM_CalculateToFirstSolutionFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CalculateToSolutionPageSettled)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CalculateToFirstSolutionFrameWithoutChartRow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    AppWindow::prepareProcess(settings.path());

    auto window = std::make_unique<AppWindow>();
    app = window.get();
    app->click(QStringLiteral("field1"));
    app->clickKeys({QStringLiteral("key2"), QStringLiteral("key5")});
    app->click(QStringLiteral("field2"));
    app->clickKeys({QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")});
    app->click(QStringLiteral("calculateButton"));
    if (!QTest::qWaitFor([] { return app->showsPage(1); }))
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
