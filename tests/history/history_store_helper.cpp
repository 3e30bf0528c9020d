// Second process for the history tests: a start of the app, as far as the
// stores can tell. Opens the stores in the folder given as the first argument
// and runs the commands that follow, in order:
//   nobody                 (first) runs as a user who may not write root's files
//   limit BYTES            no file may grow beyond BYTES from here on (0: no limit)
//   launch                 the launch preparation
//   add LATEX PARTTEXT     a calculated problem (replacing an equal one)
//   remove I | swap I J | move I J | clear
//   addmany PREFIX N       N problems "PREFIX.1" ... "PREFIX.N", one change each
//   settle                 waits (up to 60 s) until no change waits to be stored
//   idle MS                runs the event loop for MS milliseconds
//   problems               prints only the damaged files reported, as "dump" does
//   crash                  ends at once, closing nothing (the WAL stays)
//   select I | unselect    the record picked in the history
//   current TEXT | nocurrent   the calculate screen's snapshot
//   dump                   prints the state in memory as one line of JSON
//   loop RUN               changes the history for ever, printing "op N"
//                          after each change is stored (see HistoryWriter.h)

#include "HistoryWriter.h"
#include "history/CalcManager.h"
#include "preferences/PreferencesStore.h"
#include "preferences/StorageProblems.h"
#include "../preferences/FileSizeLimit.h"
#include "../preferences/StoreLocation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

QJsonValue json(const std::optional<Calculation> &calculation)
{
    if (!calculation)
        return QJsonValue::Null;
    return QJsonObject::fromVariantMap(calculation->dictionaryRepresentation());
}

void dump(const QJsonArray &saved)
{
    CalcManager &manager = CalcManager::shared();
    QJsonArray calculations;
    for (const Calculation &calculation : manager.calculations())
        calculations.append(QJsonObject::fromVariantMap(calculation.dictionaryRepresentation()));

    const PreferencesStore &store = PreferencesStore::standard();
    const StorageProblems &problems = StorageProblems::shared();
    const QJsonObject out{
        {QStringLiteral("calculations"), calculations},
        {QStringLiteral("current"), json(manager.currentCalculation())},
        {QStringLiteral("selected"), json(manager.currentSelectedCalculation())},
        {QStringLiteral("storedVersion"),
            store.contains(PreferenceKeys::lastHistoryDataBaseVersion)
                ? QJsonValue(double(store.value(PreferenceKeys::lastHistoryDataBaseVersion)))
                : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("damagedFiles"), QJsonArray::fromStringList(problems.damagedFiles())},
        {QStringLiteral("resetHistories"), QJsonArray::fromStringList(problems.resetHistories())},
        {QStringLiteral("failingToSave"), problems.isFailingToSave()},
        {QStringLiteral("pending"), manager.hasPendingChanges()},
        {QStringLiteral("saved"), saved},
    };
    std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
}

[[noreturn]] void changeForever(const QString &run)
{
    CalcManager &manager = CalcManager::shared();
    const HistoryWriter writer(run);
    for (qint64 op = 1;; ++op) {
        writer.step(manager, op);
        std::printf("op %lld\n", op);
        std::fflush(stdout);
    }
}

bool dropToNobody()
{
    // Root may write anywhere; the tests need someone who may not. Leak
    // checkers attach to the process at exit, which it must still allow.
    return geteuid() != 0
        || (setgid(65534) == 0 && setuid(65534) == 0 && prctl(PR_SET_DUMPABLE, 1, 0, 0, 0) == 0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return 2;
    useStoreIn(args.takeFirst());

    const auto next = [&args]() { return args.isEmpty() ? QString() : args.takeFirst(); };
    std::unique_ptr<FileSizeLimit> limit;
    QJsonArray saved;
    while (!args.isEmpty()) {
        const QString command = next();
        if (command == u"nobody") {
            if (!dropToNobody())
                return 3;
            continue;
        }
        if (command == u"limit") {
            const qint64 bytes = next().toLongLong();
            limit.reset();
            if (bytes > 0 && !(limit = std::make_unique<FileSizeLimit>(bytes))->isSet())
                return 3;
            continue;
        }
        CalcManager &manager = CalcManager::shared();
        if (command == u"launch") {
            CalcManager::prepareAtLaunch();
        } else if (command == u"add") {
            const QString latex = next();
            saved.append(manager.addCalculation(HistoryWriter::problem(latex, next()), true));
        } else if (command == u"remove") {
            saved.append(manager.removeCalculation(next().toLongLong()));
        } else if (command == u"swap") {
            const qsizetype i = next().toLongLong();
            saved.append(manager.swapCalculations(i, next().toLongLong()));
        } else if (command == u"move") {
            const qsizetype i = next().toLongLong();
            saved.append(manager.moveCalculation(i, next().toLongLong()));
        } else if (command == u"addmany") {
            const QString prefix = next();
            const qint64 count = next().toLongLong();
            for (qint64 k = 1; k <= count; ++k) {
                const QString latex = prefix + u'.' + QString::number(k);
                saved.append(manager.addCalculation(HistoryWriter::problem(latex, latex), true));
            }
        } else if (command == u"settle") {
            QDeadlineTimer deadline(60000);
            while (manager.hasPendingChanges() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        } else if (command == u"idle") {
            QDeadlineTimer deadline(next().toInt());
            while (!deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        } else if (command == u"problems") {
            const QJsonObject out{{QStringLiteral("damagedFiles"),
                QJsonArray::fromStringList(StorageProblems::shared().damagedFiles())}};
            std::puts(QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
        } else if (command == u"crash") {
            std::fflush(stdout);
            std::_Exit(0);
        } else if (command == u"clear") {
            saved.append(manager.removeAllCalculations());
        } else if (command == u"select") {
            saved.append(manager.setCurrentCalculation(std::nullopt));
            saved.append(manager.setCurrentSelectedCalculation(manager.calculations().at(next().toLongLong())));
        } else if (command == u"unselect") {
            saved.append(manager.setCurrentSelectedCalculation(std::nullopt));
        } else if (command == u"current") {
            saved.append(manager.setCurrentCalculation(HistoryWriter::snapshot(next())));
        } else if (command == u"nocurrent") {
            saved.append(manager.setCurrentCalculation(std::nullopt));
        } else if (command == u"dump") {
            dump(saved);
        } else if (command == u"loop") {
            changeForever(next());
        } else {
            std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
            return 2;
        }
    }
    return 0;
}
