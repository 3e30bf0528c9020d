/*
 * Checks that history records survive when several processes share one history file. Each case
 * first seeds record "A" through the helper program, then runs that helper through one situation:
 * two concurrent writers, a full disk with a pending WAL, an exclusive lock held by this test, or
 * a position at the largest 64-bit value. Most cases end by starting the helper once more to dump
 * the file and compare its records, newest first, with the expected list. The helpers below start
 * the helper with the store folder followed by a command list and read its last stdout line as a
 * JSON dump. A second test starts the app twice with the same config and data homes and reads the
 * first instance's log to see the later start hand over while the first keeps running.
 */
#include "HistoryProcess.h"
#include "../preferences/StoreLocation.h"

#include <QFile>
#include <QJsonArray>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

namespace {

// Every expected list puts this text after "A", as the store holds it after the first launch.
const QString exampleLatex = QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}");

// Keeps the dump's order; a missing or non-array "calculations" value gives an empty list.
QStringList latexStrings(const QJsonObject &dump)
{
    QStringList strings;
    for (const QJsonValue &record : dump.value(u"calculations"_qs).toArray())
        strings.append(record[u"_latexString"_qs].toString());
    return strings;
}

// Counts down so the list matches a newest-first dump, e.g. ("one", 3) gives one.3, one.2, one.1;
// a count below 1 gives an empty list.
QStringList numbered(const QString &prefix, int count)
{
    QStringList strings;
    for (int k = count; k >= 1; --k)
        strings.append(prefix + u'.' + QString::number(k));
    return strings;
}

// Returns at once without waiting, so two helpers can write at the same time; with a null parent
// the caller owns the process.
QProcess *startHistoryProcess(const QString &folder, const QStringList &commands, QObject *parent)
{
    auto *process = new QProcess(parent);
    process->start(QStringLiteral(HISTORY_STORE_HELPER), QStringList{folder} + commands);
    return process;
}

// Waits up to 120 s for the helper to exit and returns the JSON object on its final stdout line,
// so earlier dumps are skipped; output that is not JSON gives an empty object.
QJsonObject lastDumpOf(QProcess &process)
{
    // QVERIFY returns from the function it sits in, which must return void, so the checks run in a
    // lambda and a failure there is recorded while parsing still goes on.
    [&] {
        QVERIFY2(process.waitForFinished(120000), "history helper hung");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
            process.readAllStandardError().constData());
    }();
    // Trimming drops the trailing newline, so last() is the final dump and not an empty piece.
    const QList<QByteArray> lines = process.readAllStandardOutput().trimmed().split('\n');
    return QJsonDocument::fromJson(lines.last()).object();
}

// Another process that holds the file so that no one else may read or
// write it, until it is destroyed.
class FileHolder
{
public:
    // QVERIFY returns early on a failed step, so m_held becomes true only after the exclusive
    // transaction has begun and the Calculations table could be read.
    explicit FileHolder(const QString &file)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, m_name);
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(u"PRAGMA locking_mode = EXCLUSIVE"_qs));
        QVERIFY(query.exec(u"BEGIN EXCLUSIVE"_qs));
        QVERIFY(query.exec(u"SELECT count(*) FROM Calculations"_qs));
        m_held = true;
    }
    // The inner scope drops the QSqlDatabase handle before removeDatabase, which Qt otherwise
    // reports as a connection still in use; the rollback ends the exclusive transaction.
    ~FileHolder()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name);
            QSqlQuery(db).exec(u"ROLLBACK"_qs);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    bool isHeld() const { return m_held; }

private:
    // A fixed connection name, so only one holder can exist at a time.
    const QString m_name = u"holder"_qs;
    bool m_held = false;
};

// One value per data row of nothingCommittedIsLost.
enum class Situation { TwoWriters, FullDiskWithWal, LockHeldFiveSeconds, LockHeldTenSeconds, LargestPosition };

} // namespace

// Whatever else happens to the file (another window writing, a full disk,
// a lock, a hostile value), what any process committed stays, and what
// this one could not store yet waits and lands later.
class TestHistorySharing : public QObject
{
    Q_OBJECT

private slots:
    void nothingCommittedIsLost_data();
    void nothingCommittedIsLost();
    void secondAppStartHandsOver();
};

void TestHistorySharing::nothingCommittedIsLost_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::newRow("two processes add 100 each") << Situation::TwoWriters;
    QTest::newRow("full disk at start with a WAL") << Situation::FullDiskWithWal;
    QTest::newRow("lock held 5 s at start") << Situation::LockHeldFiveSeconds;
    QTest::newRow("lock held 10 s at start") << Situation::LockHeldTenSeconds;
    QTest::newRow("record at the largest position") << Situation::LargestPosition;
}

void TestHistorySharing::nothingCommittedIsLost()
{
    QFETCH(Situation, situation);
    QTemporaryDir store;
    // The database file itself, which the lock holder and the tamper connection open directly.
    const QString file = historyFileIn(store.path());
    runHistoryProcess(store.path(), {u"launch"_qs, u"add"_qs, u"A"_qs, u"A"_qs});
    // Newest first, as the dumps list them.
    QStringList expected{u"A"_qs, exampleLatex};

    switch (situation) {
    case Situation::TwoWriters: {
        // Both writers are started before either is waited on, so their adds overlap.
        std::unique_ptr<QProcess> one(startHistoryProcess(
            store.path(), {u"launch"_qs, u"addmany"_qs, u"one"_qs, u"100"_qs, u"settle"_qs, u"dump"_qs}, nullptr));
        std::unique_ptr<QProcess> other(startHistoryProcess(
            store.path(), {u"launch"_qs, u"addmany"_qs, u"other"_qs, u"100"_qs, u"settle"_qs, u"dump"_qs}, nullptr));
        QCOMPARE(lastDumpOf(*one).value(u"pending"_qs), QJsonValue(false));
        QCOMPARE(lastDumpOf(*other).value(u"pending"_qs), QJsonValue(false));
        const QStringList found = latexStrings(runHistoryProcess(store.path(), {u"dump"_qs}));
        // 100 + 100 records from the writers, plus "A" and the example, gives 202.
        QCOMPARE(found.size(), 202);
        for (const QString &latex : numbered(u"one"_qs, 100) + numbered(u"other"_qs, 100) + expected)
            QVERIFY2(found.contains(latex), qPrintable(latex));
        // Each writer's records keep their order.
        QCOMPARE(found.filter(u"one."_qs), numbered(u"one"_qs, 100));
        // The writers' records interleave in no fixed order, so this case skips the exact-order
        // check after the restart.
        return;
    }
    case Situation::FullDiskWithWal: {
        // Committed to the WAL by a start that ended without closing the file.
        runHistoryProcess(store.path(), {u"addmany"_qs, u"wal"_qs, u"50"_qs, u"crash"_qs});
        // The helper's "crash" run must leave a non-empty WAL beside the file.
        QVERIFY(QFileInfo(file + u"-wal"_qs).size() > 0);
        expected = numbered(u"wal"_qs, 50) + expected;
        // Full while B is added, room again for C: the file, left as it was
        // while full, then takes both.
        const QList<QJsonObject> dumps = runHistoryProcessDumps(store.path(),
            {u"limit"_qs, u"1024"_qs, u"launch"_qs, u"add"_qs, u"B"_qs, u"B"_qs, u"dump"_qs,
                u"limit"_qs, u"0"_qs, u"add"_qs, u"C"_qs, u"C"_qs, u"dump"_qs});
        // One dump for each "dump" command.
        QCOMPARE(dumps.size(), 2);
        // Even while saving fails, B is listed first.
        QVERIFY(dumps.first().value(u"failingToSave"_qs).toBool());
        QCOMPARE(latexStrings(dumps.first()).first(), u"B"_qs);
        QCOMPARE(dumps.last().value(u"pending"_qs), QJsonValue(false));
        expected = QStringList{u"C"_qs, u"B"_qs} + expected;
        // After room returns, C, B, the 50 WAL records and the seed are all present in that order.
        QCOMPARE(latexStrings(dumps.last()), expected);
        break;
    }
    case Situation::LockHeldFiveSeconds:
    case Situation::LockHeldTenSeconds: {
        // Declared outside the block so the process outlives the holder, whose destructor releases
        // the lock at the block's end.
        std::unique_ptr<QProcess> starting;
        {
            FileHolder holder(file);
            QVERIFY(holder.isHeld());
            // Started while the lock is held, so B cannot reach the file until the holder is gone.
            starting.reset(startHistoryProcess(store.path(),
                {u"launch"_qs, u"add"_qs, u"B"_qs, u"B"_qs, u"dump"_qs, u"settle"_qs, u"dump"_qs}, nullptr));
            // The helper must still get B in after 5 or 10 s of being locked out.
            QThread::sleep(situation == Situation::LockHeldFiveSeconds ? 5 : 10);
        }
        // Waits for the helper to exit and reads the dump after "settle".
        const QJsonObject settled = lastDumpOf(*starting);
        QCOMPARE(settled.value(u"pending"_qs), QJsonValue(false));
        QCOMPARE(latexStrings(settled), QStringList{u"B"_qs} + expected);
        // Updates the list for the restart check below.
        expected.prepend(u"B"_qs);
        break;
    }
    case Situation::LargestPosition: {
        {
            // A separate connection, closed by the inner scope before removeDatabase.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"tamper"_qs);
            db.setDatabaseName(file);
            QVERIFY(db.open());
            // Sets A's position to 9223372036854775807, the largest signed 64-bit value, so later
            // records must be placed without adding one to it.
            QVERIFY(QSqlQuery(db).exec(
                u"UPDATE Calculations SET position = 9223372036854775807 WHERE _latexString = 'A'"_qs));
        }
        QSqlDatabase::removeDatabase(u"tamper"_qs);
        const QJsonObject added = runHistoryProcess(store.path(),
            {u"launch"_qs, u"add"_qs, u"B"_qs, u"B"_qs, u"add"_qs, u"B"_qs, u"B"_qs, u"add"_qs, u"C"_qs, u"C"_qs, u"dump"_qs});
        // One saved flag for each of the three adds.
        QCOMPARE(added.value(u"saved"_qs).toArray(), (QJsonArray{true, true, true}));
        // The two adds of B leave a single B in the list.
        expected = QStringList{u"C"_qs, u"B"_qs} + expected;
        QCOMPARE(latexStrings(added), expected);
        break;
    }
    }
    // A fresh run that only dumps, so it reads what the file holds; no file may be reported
    // damaged.
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    QCOMPARE(latexStrings(restarted), expected);
    QCOMPARE(restarted.value(u"damagedFiles"_qs).toArray(), QJsonArray());
}

void TestHistorySharing::secondAppStartHandsOver()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    // Separate config and data homes under a temporary folder, shared by both instances.
    environment.insert(u"XDG_CONFIG_HOME"_qs, home.filePath(u"config"_qs));
    environment.insert(u"XDG_DATA_HOME"_qs, home.filePath(u"data"_qs));
    // Turns on the startup logging category, so the messages waited for below are printed.
    environment.insert(u"QT_LOGGING_RULES"_qs, u"ovra.startup.info=true"_qs);
    QProcess first;
    first.setProcessEnvironment(environment);
    // Merged channels let readAll see log output written to stderr.
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(QStringLiteral(OVRA_APP), {});
    QVERIFY(first.waitForStarted());
    QByteArray firstOutput;
    // Collects the output until the first frame is reported, for up to 60 s.
    QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAll()).contains("first frame at"), 60000);

    QProcess second;
    second.setProcessEnvironment(environment);
    // The second start must finish on its own, with exit code 0, within 30 s.
    second.start(QStringLiteral(OVRA_APP), {u"--appearance"_qs, u"dark"_qs});
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    // The first instance must log the handover within 10 s and keep running.
    QTRY_VERIFY_WITH_TIMEOUT((firstOutput += first.readAll()).contains("a later start handed over"), 10000);
    QCOMPARE(first.state(), QProcess::Running);
    // The test ends the first instance itself.
    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

QTEST_GUILESS_MAIN(TestHistorySharing)
#include "tst_historysharing.moc"
