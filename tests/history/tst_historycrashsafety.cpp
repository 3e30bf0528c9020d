#include "HistoryProcess.h"
#include "HistoryWriter.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

namespace {

HistoryModel modelOf(const QJsonObject &dump)
{
    HistoryModel model;
    for (const QJsonValue &record : dump.value(QStringLiteral("calculations")).toArray())
        model.latexStrings.append(record[QStringLiteral("_latexString")].toString());
    const QJsonObject inputs = dump.value(QStringLiteral("current"))[QStringLiteral("inputParameters")].toObject();
    model.current = inputs.value(QStringLiteral("UIKZpart")).toString();
    return model;
}

// The last step the writer reported as stored, 0 for none.
qint64 lastReportedStep(const QByteArray &output)
{
    static const QRegularExpression stepLine(QStringLiteral("op (\\d+)\\n(?!.*op \\d+\\n)"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto match = stepLine.match(QString::fromLatin1(output));
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

// A writer killed at any moment leaves a history that the next start reads
// whole, holding every change the writer finished; only the change in flight
// may be missing. OVRA_HISTORY_KILLS sets the number of kills (the soak
// script runs a thousand).
class TestHistoryCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWritersLoseOnlyTheChangeInFlight();
};

void TestHistoryCrashSafety::killedWritersLoseOnlyTheChangeInFlight()
{
    const int kills = qEnvironmentVariableIsSet("OVRA_HISTORY_KILLS")
        ? qEnvironmentVariableIntValue("OVRA_HISTORY_KILLS")
        : 25;
    QTemporaryDir store;
    HistoryModel model = modelOf(runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs}));

    qint64 steps = 0;
    int inFlightStored = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess writer;
        const QString run = QString::number(kill);
        writer.start(QStringLiteral(HISTORY_STORE_HELPER), {store.path(), u"loop"_qs, run});
        // Killed once it writes, at a random moment after that.
        QVERIFY(writer.waitForReadyRead(30000));
        QThread::usleep(QRandomGenerator::global()->bounded(0, 40000));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        const qint64 done = lastReportedStep(writer.readAllStandardOutput());
        QVERIFY(done > 0);

        const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
        QCOMPARE(restarted.value(u"damagedFiles"_qs).toArray(), QJsonArray());
        const HistoryWriter writerSteps(run);
        HistoryModel expected = model;
        for (qint64 op = 1; op <= done; ++op)
            writerSteps.step(expected, op);
        HistoryModel withInFlight = expected;
        writerSteps.step(withInFlight, done + 1);
        const HistoryModel found = modelOf(restarted);
        QVERIFY2(found == expected || found == withInFlight,
            qPrintable(u"kill %1 after step %2: %3 records, expected %4"_qs.arg(kill).arg(done).arg(
                found.latexStrings.size()).arg(expected.latexStrings.size())));
        inFlightStored += found != expected;
        steps += done;
        model = found;
    }
    qInfo("%d kills after %lld stored steps; %d kills came after a step was stored but before "
          "the writer said so",
        kills, steps, inFlightStored);
}

QTEST_GUILESS_MAIN(TestHistoryCrashSafety)
#include "tst_historycrashsafety.moc"
