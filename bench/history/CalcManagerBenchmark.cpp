// addCalculation on histories of several lengths. The history store is one
// per process, so each length runs in a child process with a store of its own.

#include "history/CalcManager.h"
#include "preferences/PreferencesStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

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

void prefill(const QString &folder, int length)
{
    QVariantList history;
    for (int i = 0; i < length; ++i)
        history.append(problem(i).dictionaryRepresentation());
    QSettings raw(folder + QStringLiteral("/OvraBench/Percent.prefs"), PreferencesStore::format());
    raw.setValue(QStringLiteral("Calculations"), history);
}

// A new problem each time; it is taken out again untimed, so the history
// keeps its length.
void addNewProblem(benchmark::State &state)
{
    CalcManager &manager = CalcManager::shared();
    qint64 next = 1'000'000;
    for (auto _ : state) {
        manager.addCalculation(problem(next++), true);
        state.PauseTiming();
        manager.removeCalculation(0);
        state.ResumeTiming();
    }
    state.counters["length"] = double(manager.calculations().size());
}

// The same problem again: found, removed and put back on top.
void addSameProblemAgain(benchmark::State &state)
{
    CalcManager &manager = CalcManager::shared();
    const Calculation last = manager.calculations().last();
    for (auto _ : state)
        manager.addCalculation(last, true);
}

int runWithHistoryOf(int length, int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("OvraBench"));
    QCoreApplication::setApplicationName(QStringLiteral("Percent"));
    QSettings::setPath(PreferencesStore::format(), QSettings::UserScope, folder.path());
    prefill(folder.path(), length);
    CalcManager::shared();

    const std::string suffix = "/history:" + std::to_string(length);
    benchmark::RegisterBenchmark(("addCalculation_new" + suffix).c_str(), addNewProblem)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("addCalculation_again" + suffix).c_str(), addSameProblemAgain)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int length : {1000, 5000, 10000}) {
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
