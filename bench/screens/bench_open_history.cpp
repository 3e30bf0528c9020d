// From the tap on the side menu's "History" row to the first frame that
// shows the history screen, with 10,000 stored problems (--records=N for
// another number), in the launched app (offscreen). Baselines from the same run: a plain redraw of the window and
// the menu's calculation row (a fresh screen set).
#include "LaunchedApp.h"
#include "FrameWait.h"
#include "QmlPlugins.h"
#include "history/HistoryDatabase.h"
#include "preferences/StoreFiles.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Set from --records= in main before anything is stored. It is also the row count
// BM_TapHistoryToFirstFrame waits for.
int storedProblems = 10000;
// Points at the single LaunchedApp made in main, which stays alive while the benchmarks run.
LaunchedApp *app = nullptr;

void storeHistory()
{
    HistoryDatabase::Contents contents;
    // Appends the records with positions counting down from storedProblems to 1, in one open call.
    for (int i = storedProblems; i > 0; --i) {
        const QString text = QString::number(i);
        contents.calculations.append(
            Calculation(QStringLiteral("\\frac{%1}{?} = \\frac{44}{100\\%}").arg(text),
                        {{QStringLiteral("Part"), text}, {QStringLiteral("Percentage"), QStringLiteral("44")}}, {},
                        {{QStringLiteral("appKey"), QStringLiteral("KZ")}}));
        contents.positions.append(i);
    }
    HistoryDatabase(StoreFiles::historyDatabase()).open(contents);
}

// Counts only the content item's children named historyCell, that is the delegate rows actually
// made, as opposed to the table's model count.
int rowsMade()
{
    QQuickItem *table = LaunchedApp::itemIn(app->historyScreen(), QStringLiteral("tableView"));
    int rows = 0;
    for (QQuickItem *item : table->property("contentItem").value<QQuickItem *>()->childItems())
        rows += item->objectName() == QLatin1String("historyCell");
    return rows;
}

// Taps a menu row and times it to the first frame after which drawn() holds.
void measureMenuRow(benchmark::State &state, int row, const std::function<bool(QQuickItem *before)> &drawn)
{
    for (auto _ : state) {
        // Opening the menu and finding its row are untimed. Only the span from the click to the
        // matching frame is measured.
        state.PauseTiming();
        if (!app->openMenu()) {
            state.SkipWithError("The menu did not open");
            break;
        }
        QQuickItem *menuRow = app->menuRow(0, row);
        // Taken before the tap, so drawn() can tell a newly shown screen from the one that was
        // already there.
        QQuickItem *before = app->contentScreen();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        app->click(menuRow);
        // waitForFrame gives false after ten seconds without a matching frame, and the run stops
        // with an error.
        if (!waitForFrame(app->window(), [&] { return drawn(before); })) {
            state.SkipWithError("The screen was not drawn");
            break;
        }
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_RedrawFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Asks for a repaint with nothing changed. Because the predicate always holds, the wait
        // ends at the next swapped frame, which gives the cost of a bare frame.
        app->window()->contentItem()->update();
        waitForFrame(app->window(), [] { return true; });
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
    }
}

void BM_TapCalculationToFirstFrame(benchmark::State &state)
{
    measureMenuRow(state, 0, [](QQuickItem *before) {
        QQuickItem *screen = app->contentScreen();
        // The calculation row counts as drawn once a different content screen is up and no history
        // screen is present.
        return screen && screen != before && !app->historyScreen();
    });
}

void BM_TapHistoryToFirstFrame(benchmark::State &state)
{
    measureMenuRow(state, 1, [](QQuickItem *before) {
        QQuickItem *screen = app->historyScreen();
        // The frame counts only once the history table reports every stored record, for example
        // 10000 with the default.
        return screen && screen != before
               && LaunchedApp::itemIn(screen, QStringLiteral("tableView"))->property("count").toInt() == storedProblems;
    });
    // Recorded after the loop, from the screen left by the last iteration.
    state.counters["rows_made"] = rowsMade();
}

} // namespace

// The first opening also reads the records from the file: timed on its own
// before the repeated openings.
BENCHMARK(BM_TapHistoryToFirstFrame)->Name("BM_TapHistoryToFirstFrame/first_in_process")->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Iterations(1);
// This runs after the single first-in-process opening registered above, because benchmarks run in
// the order they are registered.
BENCHMARK(BM_RedrawFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(9)
    ->ReportAggregatesOnly();
BENCHMARK(BM_TapCalculationToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_TapHistoryToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Repetitions(9)->ReportAggregatesOnly();

int main(int argc, char *argv[])
{
    // --records= is taken out of argv before Qt and the benchmark library see it. For example,
    // "prog --records=500 --benchmark_filter=X" sets 500 and leaves "prog --benchmark_filter=X"
    // with argc 2. Without this, ReportUnrecognizedArguments would reject it.
    for (int i = 1; i < argc; ++i) {
        if (qstrncmp(argv[i], "--records=", 10) == 0) {
            storedProblems = QByteArray(argv[i] + 10).toInt();
            std::copy(argv + i + 1, argv + argc--, argv + i);
            break;
        }
    }
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    // The folder is prepared and the history is stored before the app is launched, so the app
    // starts with the records already in place.
    LaunchedApp::prepare(folder.path());
    storeHistory();
    auto launched = std::make_unique<LaunchedApp>();
    app = launched.get();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
