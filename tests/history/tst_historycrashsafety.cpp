#include "HistoryProcess.h"
#include "history/Calculation.h"
#include "../preferences/StoreLocation.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

// A process killed while it saves must leave a history that the next start
// reads: the one from before the save or the one after it.
class TestHistoryCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesReadableHistory();
};

void TestHistoryCrashSafety::killedWriterLeavesReadableHistory()
{
    // A long history makes every save take a while, so kills land inside saves.
    constexpr int storedRecords = 2000;
    constexpr int kills = 40;

    QTemporaryDir store;
    {
        QVariantList history;
        for (int i = 0; i < storedRecords; ++i)
            history.append(Calculation(QStringLiteral("\\frac{%1}{?}").arg(i),
                {{QStringLiteral("UIKZpart"), QString::number(i)}}, {},
                {{QStringLiteral("appKey"), QStringLiteral("KZ")}})
                               .dictionaryRepresentation());
        QSettings raw(storeFileIn(store.path()), PreferencesStore::format());
        raw.setValue(QStringLiteral("Calculations"), history);
    }

    qsizetype lastCount = storedRecords;
    int grown = 0;
    // QSettings holds its lock file only while it saves.
    const QString lockFile = storeFileIn(store.path()) + QStringLiteral(".lock");
    int killedInSave = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(HISTORY_STORE_HELPER), {store.path(), QStringLiteral("loop")});
        QVERIFY(writer.waitForReadyRead(30000));
        QCOMPARE(writer.readLine(), QByteArray("ready\n"));
        QThread::msleep(QRandomGenerator::global()->bounded(1, 120));
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));
        killedInSave += QFile::exists(lockFile);

        const QJsonObject loaded = runHistoryProcess(store.path(), {QStringLiteral("dump")});
        QCOMPARE(loaded.value(QStringLiteral("status")).toInt(), int(QSettings::NoError));
        const QJsonArray history = loaded.value(QStringLiteral("calculations")).toArray();
        // The writer only ever adds new problems and exchanges records.
        QVERIFY2(history.size() >= lastCount,
            qPrintable(QStringLiteral("%1 records after %2").arg(history.size()).arg(lastCount)));
        for (const QJsonValue &record : history) {
            QVERIFY(!record[QStringLiteral("_latexString")].toString().isEmpty());
            QCOMPARE(record[QStringLiteral("setupParameter")][QStringLiteral("appKey")].toString(),
                QStringLiteral("KZ"));
        }
        grown += history.size() > lastCount;
        lastCount = history.size();
    }
    // The kills did land inside saves, and writers got saves done.
    QVERIFY(killedInSave > 0);
    QVERIFY(grown > 0);
    qInfo(
        "%d kills, %d inside a save, %d after new records were saved", kills, killedInSave, grown);
}

QTEST_GUILESS_MAIN(TestHistoryCrashSafety)
#include "tst_historycrashsafety.moc"
