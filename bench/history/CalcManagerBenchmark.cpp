// addCalculation on stored histories of 1,000, 10,000 and 100,000 records.
// The history store is one per process, so each length runs in a child
// process with a store of its own. Compare the CPU times per add between the
// lengths (medians of the repetitions): each add is one SQLite transaction,
// so they should stay flat. Before that, the first opening of the history
// (the store made, the records counted and the first screenful read) is
// timed in five fresh processes per length, and their median printed.

#include "history/CalcManager.h"
#include "history/HistoryDatabase.h"
#include "preferences/StoreFiles.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

Calculation problem(qint64 number)
{
    const QString text = QString::number(number);
    return Calculation(QStringLiteral("\\frac{%1}{?} = \\frac{44}{100\\%}").arg(text),
        {{QStringLiteral("UIKZpart"), text}, {QStringLiteral("UIKZpercent"), QStringLiteral("44")}},
        {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
}

bool prefill(int length)
{
    HistoryDatabase::Contents contents;
    for (int i = length; i > 0; --i) {
        contents.calculations.append(problem(i));
        contents.positions.append(i);
    }
    return bool(HistoryDatabase(StoreFiles::historyDatabase()).open(contents));
}

// A new problem each time; it is taken out again untimed, so the history
// keeps its length.
void addNewProblem(benchmark::State &state)
{
    CalcManager &manager = CalcManager::shared();
    qint64 next = 10'000'000;
    for (auto _ : state) {
        if (!manager.addCalculation(problem(next++), true))
            state.SkipWithError("not stored");
        state.PauseTiming();
        manager.removeCalculation(0);
        state.ResumeTiming();
    }
    state.counters["length"] = double(manager.count());
}

// The oldest problem again: found, removed and put back on top.
void addOldestProblemAgain(benchmark::State &state)
{
    CalcManager &manager = CalcManager::shared();
    for (auto _ : state) {
        state.PauseTiming();
        const auto oldest = manager.calculationAt(manager.count() - 1);
        state.ResumeTiming();
        if (!oldest || !manager.addCalculation(*oldest, true))
            state.SkipWithError("not stored");
    }
}

void useFolder(const QString &folder)
{
    QStandardPaths::setTestModeEnabled(false);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + QStringLiteral("/data")));
    QCoreApplication::setOrganizationName(QStringLiteral("OvraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Percent"));
}

// Microseconds from the store's creation to the rows of a tall screen read,
// in this (fresh) process; -1 when they could not be read.
qint64 firstOpening(const QString &folder, int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    useFolder(folder);
    QElapsedTimer timer;
    timer.start();
    CalcManager &manager = CalcManager::shared();
    const qsizetype rows = std::min<qsizetype>(manager.count(), 40);
    for (qsizetype row = 0; row < rows; ++row) {
        if (!manager.calculationAt(row))
            return -1;
    }
    const qint64 elapsed = timer.nsecsElapsed() / 1000;
    return rows > 0 ? elapsed : -1;
}

void timeFirstOpenings(int length, int argc, char *argv[])
{
    QTemporaryDir folder;
    const pid_t filler = fork();
    if (filler == 0) {
        QCoreApplication app(argc, argv);
        useFolder(folder.path());
        _exit(prefill(length) ? 0 : 1);
    }
    int status = 0;
    waitpid(filler, &status, 0);
    std::vector<qint64> times;
    for (int run = 0; run < 5; ++run) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        const pid_t child = fork();
        if (child == 0) {
            const qint64 elapsed = firstOpening(folder.path(), argc, argv);
            (void)!write(pipeEnds[1], &elapsed, sizeof elapsed);
            _exit(0);
        }
        qint64 elapsed = -1;
        (void)!read(pipeEnds[0], &elapsed, sizeof elapsed);
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        times.push_back(elapsed);
    }
    std::sort(times.begin(), times.end());
    std::printf("first opening with %d records, median of 5 fresh processes: %.1f ms\n", length,
        double(times[2]) / 1000);
    std::fflush(stdout);
}

int runWithHistoryOf(int length, int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    useFolder(folder.path());
    if (!prefill(length))
        return 1;
    // The store is made at start-up; not while timing.
    CalcManager::shared().count();

    const std::string suffix = "/history:" + std::to_string(length);
    using Benchmark = void (*)(benchmark::State &);
    for (const auto &[name, function] :
        {std::pair<std::string, Benchmark>{"addCalculation_new", addNewProblem},
            std::pair<std::string, Benchmark>{"addCalculation_oldestAgain", addOldestProblemAgain}}) {
        benchmark::RegisterBenchmark((name + suffix).c_str(), function)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int length : {10'000, 100'000})
        timeFirstOpenings(length, argc, argv);
    for (int length : {1'000, 10'000, 100'000}) {
        const pid_t child = fork();
        if (child == 0)
            _exit(runWithHistoryOf(length, argc, argv));
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0 || !WIFEXITED(status)
            || WEXITSTATUS(status) != 0)
            return 1;
    }
    return 0;
}
