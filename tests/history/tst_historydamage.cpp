/*
 * Fills a history with 2000 records through the helper process, damages its database file in one
 * of thirteen ways, and checks what the next start keeps, reports and stores afterwards. damage()
 * either rewrites raw bytes or runs SQL through a side connection named tamper, which each helper
 * opens and removes within a block. The other tests make saving fail through a full disk, a
 * read-only folder, a held write lock or a folder that cannot be made. Each checks that the run
 * reports the failure and still shows the change in memory, and that the store loses nothing it
 * already held.
 */
#include "HistoryProcess.h"
#include "../preferences/StoreLocation.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

// Large enough that half the file still holds at least 45 percent of the records, as the
// cut-in-half row expects.
constexpr int storedRecords = 2000;

QStringList latexStrings(const QJsonObject &dump)
{
    QStringList strings;
    for (const QJsonValue &record : dump.value(u"calculations"_qs).toArray())
        strings.append(record[u"_latexString"_qs].toString());
    return strings;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that does not open reads as empty bytes, so later comparisons fail instead of
    // aborting.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Changes one stored record the way a damaged or hostile file might hold it.
void storeValue(const QString &databaseFile, const QString &column, const QString &value)
{
    {
        // Changes the middle record, at position 1000. The block closes query and connection
        // before removeDatabase.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"tamper"_qs);
        db.setDatabaseName(databaseFile);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Column names cannot be bound in SQL, so the column goes in through arg and only the
        // value is bound.
        QVERIFY(query.prepare(u"UPDATE Calculations SET %1 = ? WHERE position = %2"_qs.arg(column).arg(
            storedRecords / 2)));
        query.addBindValue(value);
        QVERIFY(query.exec());
    }
    QSqlDatabase::removeDatabase(u"tamper"_qs);
}

// Runs statements on the file the way a hostile file might have been made.
void runSql(const QString &databaseFile, const QStringList &statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"tamper"_qs);
        db.setDatabaseName(databaseFile);
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Each statement must succeed, and its text is shown if one fails.
        for (const QString &statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement));
    }
    QSqlDatabase::removeDatabase(u"tamper"_qs);
}

int indexRootPage(const QString &databaseFile)
{
    int page = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"tamper"_qs);
        db.setDatabaseName(databaseFile);
        QSqlQuery query(db);
        // Root page of the CalculationsByLatex index from sqlite_schema. It stays 0 when the file
        // does not open or holds no such index.
        if (db.open()
            && query.exec(u"SELECT rootpage FROM sqlite_schema WHERE name = 'CalculationsByLatex'"_qs)
            && query.next())
            page = query.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(u"tamper"_qs);
    return page;
}

enum class Damage {
    SchemaFormatNine,
    PageSizeChanged,
    RecursiveView,
    Trigger,
    CutInHalf,
    LastByteCut,
    GarbagePageInside,
    GarbageIndexPage,
    GarbageAfterTheEnd,
    AllGarbage,
    Empty,
    DeeplyNestedValue,
    ValueBeyondTheLimit
};

void damage(const QString &file, Damage kind)
{
    QByteArray bytes = fileBytes(file);
    // Fixed seed, so every run writes the same noise.
    QRandomGenerator random(7);
    const auto garbage = [&random](qsizetype size) {
        QByteArray noise(size, Qt::Uninitialized);
        for (char &c : noise)
            c = char(random.bounded(256));
        return noise;
    };
    switch (kind) {
    case Damage::SchemaFormatNine:
        bytes[47] = 9; // the header's schema format number
        return writeFile(file, bytes);
    case Damage::PageSizeChanged:
        bytes[16] = char(quint8(bytes[16]) * 2); // twice the page size the file has
        return writeFile(file, bytes);
    case Damage::RecursiveView:
        // Reading "Calculations" would never end.
        return runSql(file, {u"ALTER TABLE Calculations RENAME TO Kept"_qs,
            u"CREATE VIEW Calculations AS WITH RECURSIVE n(position) AS (SELECT 1 UNION ALL "
            "SELECT position + 1 FROM n) SELECT position, 'x' AS _latexString, '{}' AS "
            "inputParameters, '[]' AS solutionSteps, '{}' AS setupParameter FROM n"_qs});
    case Damage::Trigger:
        // Any change would empty the history.
        return runSql(file, {u"CREATE TRIGGER wipe AFTER INSERT ON Calculations BEGIN "
                              "DELETE FROM Calculations; END"_qs});
    case Damage::CutInHalf:
        return writeFile(file, bytes.first(bytes.size() / 2));
    case Damage::LastByteCut:
        return writeFile(file, bytes.chopped(1));
    case Damage::GarbagePageInside:
        // Rounds the middle offset down to a 4096-byte boundary and replaces that page. A
        // 1,000,000-byte file gives 500000 / 4096 = 122, so the offset is 122 * 4096 = 499712.
        bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, garbage(4096));
        return writeFile(file, bytes);
    case Damage::GarbageIndexPage: {
        // Reading the records never meets it; only the check of every page does.
        const qsizetype at = (indexRootPage(file) - 1) * 4096;
        QVERIFY(at >= 0);
        bytes.replace(at, 4096, garbage(4096));
        return writeFile(file, bytes);
    }
    case Damage::GarbageAfterTheEnd:
        // The file keeps its bytes, with 1000 random ones appended.
        return writeFile(file, bytes + garbage(1000));
    case Damage::AllGarbage:
        // Noise of the same size as the file.
        return writeFile(file, garbage(bytes.size()));
    case Damage::Empty:
        return writeFile(file, {});
    case Damage::DeeplyNestedValue:
        // Well-formed brackets nested 100000 deep.
        return storeValue(file, u"solutionSteps"_qs, QString(100000, u'[') + QString(100000, u']'));
    case Damage::ValueBeyondTheLimit:
        // An inputs object whose single value has 2 MiB characters.
        return storeValue(file, u"inputParameters"_qs,
            u"{\"UIKZpart\":\"%1\"}"_qs.arg(QString(2 * 1024 * 1024, u'7')));
    }
}

// Lets a process of another user read the stores of the folder.
void openForReading(const QString &folder)
{
    // The folder gets read and enter rights for others. Every entry below gets read, and
    // directories also get enter, so files gain no execute right.
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ReadOther | QFile::ExeOther);
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile::setPermissions(path,
            QFile::permissions(path) | QFile::ReadOther | (it.fileInfo().isDir() ? QFile::ExeOther : QFile::Permissions()));
    }
}

} // namespace

class TestHistoryDamage : public QObject
{
    Q_OBJECT

private slots:
    void damagedFileKeepsWhatReads_data();
    void damagedFileKeepsWhatReads();
    void damagedPageIsFoundWithoutAWrite();
    void fullDiskIsReportedAndLosesNothing();
    void readOnlyFolderIsReportedAndLosesNothing();
    void lockedFileIsReportedAndLosesNothing();
    void folderThatCannotBeMadeIsReported();
};

void TestHistoryDamage::damagedFileKeepsWhatReads_data()
{
    QTest::addColumn<Damage>("kind");
    QTest::addColumn<int>("fewestKept");
    QTest::addColumn<int>("mostKept");

    // SQLite takes an unknown format for a limit of its own; the rows are intact.
    QTest::newRow("schema format 9") << Damage::SchemaFormatNine << storedRecords << storedRecords;
    QTest::newRow("page size changed") << Damage::PageSizeChanged << storedRecords << storedRecords;
    // Never evaluated: the rows of the real table are read from its pages.
    QTest::newRow("recursive view") << Damage::RecursiveView << storedRecords << storedRecords;
    QTest::newRow("trigger") << Damage::Trigger << storedRecords << storedRecords;
    // The rows on the pages that are left.
    QTest::newRow("cut in half") << Damage::CutInHalf << storedRecords * 45 / 100 << storedRecords - 1;
    // A single cut byte may cost any number of rows, but at least one must still read.
    QTest::newRow("last byte cut") << Damage::LastByteCut << 1 << storedRecords;
    QTest::newRow("garbage page inside") << Damage::GarbagePageInside << 1 << storedRecords;
    QTest::newRow("garbage index page") << Damage::GarbageIndexPage << storedRecords << storedRecords;
    QTest::newRow("garbage after the end") << Damage::GarbageAfterTheEnd << storedRecords << storedRecords;
    // Nothing reads, so no record is kept, yet the file is still reported and set aside.
    QTest::newRow("all garbage") << Damage::AllGarbage << 0 << 0;
    QTest::newRow("empty") << Damage::Empty << 0 << 0;
    // The record stays, without the value that does not read.
    QTest::newRow("deeply nested value") << Damage::DeeplyNestedValue << storedRecords << storedRecords;
    QTest::newRow("value beyond the size limit")
        << Damage::ValueBeyondTheLimit << storedRecords - 1 << storedRecords - 1;
}

void TestHistoryDamage::damagedFileKeepsWhatReads()
{
    QFETCH(Damage, kind);
    QFETCH(int, fewestKept);
    QFETCH(int, mostKept);

    QTemporaryDir store;
    QStringList adds;
    // Adds \frac{i}{?} with input i, each going first, so the dump lists them from 1999 down to 0.
    for (int i = 0; i < storedRecords; ++i)
        adds << u"add"_qs << u"\\frac{%1}{?}"_qs.arg(i) << QString::number(i);
    const QStringList stored = latexStrings(runHistoryProcess(store.path(), adds + QStringList{u"dump"_qs}));
    QCOMPARE(stored.size(), storedRecords);
    const QString file = historyFileIn(store.path());
    damage(file, kind);
    // Bytes after the damage, for comparison with the copy the run reports.
    const QByteArray damaged = fileBytes(file);

    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    const QStringList kept = latexStrings(restarted);
    QVERIFY2(kept.size() >= fewestKept && kept.size() <= mostKept, qPrintable(QString::number(kept.size())));
    // Every record kept is one that was stored, in the stored order.
    qsizetype at = 0;
    // Each search starts at the previous match, so the kept records must appear in stored order.
    for (const QString &latex : kept) {
        at = stored.indexOf(latex, at);
        QVERIFY2(at >= 0, qPrintable(latex));
    }
    const QJsonArray reported = restarted.value(u"damagedFiles"_qs).toArray();
    QCOMPARE(reported.size(), 1);
    const QString copy = reported.first().toString();
    // The copy has a .damaged- suffix and holds the damaged bytes unchanged.
    QVERIFY2(copy.startsWith(file + u".damaged-"_qs), qPrintable(copy));
    QCOMPARE(fileBytes(copy), damaged);

    // Replaced by a whole file: the next start reads the same, reports
    // nothing, and stores changes.
    const QJsonObject again = runHistoryProcess(
        store.path(), {u"add"_qs, u"new"_qs, u"1"_qs, u"dump"_qs});
    QCOMPARE(again.value(u"damagedFiles"_qs).toArray(), QJsonArray());
    // saved holds one entry per change in the run, here a single true.
    QCOMPARE(again.value(u"saved"_qs).toArray(), QJsonArray{true});
    // new comes first, then exactly the records kept from the damaged file.
    QCOMPARE(latexStrings(again), QStringList{u"new"_qs} + kept);
}

// The check of every page runs beside the start; what it finds is handled
// when it ends, though the run neither writes nor reads every record.
void TestHistoryDamage::damagedPageIsFoundWithoutAWrite()
{
    QTemporaryDir store;
    // Fills the store with 2000 records through addmany.
    runHistoryProcess(store.path(), {u"addmany"_qs, u"p"_qs, u"2000"_qs});
    const QString file = historyFileIn(store.path());
    damage(file, Damage::GarbageIndexPage);

    const QStringList commands{u"idle"_qs, u"3000"_qs, u"problems"_qs};
    const QJsonArray reported = runHistoryProcess(store.path(), commands).value(u"damagedFiles"_qs).toArray();
    // The damaged index page is reported even though the run only idles and lists problems.
    QCOMPARE(reported.size(), 1);
    QVERIFY(reported.first().toString().startsWith(file + u".damaged-"_qs));
}

void TestHistoryDamage::fullDiskIsReportedAndLosesNothing()
{
    QTemporaryDir store;
    runHistoryProcess(store.path(), {u"launch"_qs, u"add"_qs, u"A"_qs, u"1"_qs});

    // Full while B is added, room again for C: the next change stores both.
    const QList<QJsonObject> dumps = runHistoryProcessDumps(store.path(),
        {u"limit"_qs, u"1024"_qs, u"add"_qs, u"B"_qs, u"2"_qs, u"dump"_qs, u"limit"_qs, u"0"_qs,
            u"add"_qs, u"C"_qs, u"3"_qs, u"dump"_qs});
    // One dump per dump command in the run.
    QCOMPARE(dumps.size(), 2);
    // The add of B failed to save, and the run says it is failing.
    QCOMPARE(dumps.first().value(u"saved"_qs).toArray(), QJsonArray{false});
    QVERIFY(dumps.first().value(u"failingToSave"_qs).toBool());
    // The screen still shows the new record.
    QCOMPARE(latexStrings(dumps.first()).first(), u"B"_qs);
    // False for B, true for C. The list read afterwards shows that storing C also stored B.
    QCOMPARE(dumps.last().value(u"saved"_qs).toArray(), (QJsonArray{false, true}));
    QVERIFY(!dumps.last().value(u"failingToSave"_qs).toBool());
    // The example comes last because the launch added it before A.
    const QStringList all{u"C"_qs, u"B"_qs, u"A"_qs, u"\\frac{1}{?} = \\frac{44}{100\\%}"_qs};
    QCOMPARE(latexStrings(runHistoryProcess(store.path(), {u"dump"_qs})), all);

    // Still full when the app ends: the failed change is the only one missing.
    const QJsonObject failed = runHistoryProcess(
        store.path(), {u"limit"_qs, u"1024"_qs, u"add"_qs, u"D"_qs, u"4"_qs, u"dump"_qs});
    // D is not saved, and the restart shows the list without D and reports no damage.
    QCOMPARE(failed.value(u"saved"_qs).toArray(), QJsonArray{false});
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    QCOMPARE(latexStrings(restarted), all);
    QCOMPARE(restarted.value(u"damagedFiles"_qs).toArray(), QJsonArray());
}

void TestHistoryDamage::readOnlyFolderIsReportedAndLosesNothing()
{
    QTemporaryDir store;
    runHistoryProcess(store.path(), {u"launch"_qs, u"add"_qs, u"A"_qs, u"1"_qs});
    const QStringList stored = latexStrings(runHistoryProcess(store.path(), {u"dump"_qs}));

    // Root writes anywhere, so the app runs as a user who may not write here.
    QStringList asReader;
    // Running as root, the store is opened for reading by others and the helper is started as
    // nobody.
    if (geteuid() == 0) {
        openForReading(store.path());
        asReader << u"nobody"_qs;
    } else {
        const QString folder = QFileInfo(historyFileIn(store.path())).absolutePath();
        // The owner may read and enter the data folder but not write in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QJsonObject readOnly = runHistoryProcess(
        store.path(), asReader + QStringList{u"launch"_qs, u"add"_qs, u"B"_qs, u"2"_qs, u"dump"_qs});
    // Read in full, the change shown but reported as not saved.
    QCOMPARE(latexStrings(readOnly), QStringList{u"B"_qs} + stored);
    // B is shown first in memory but reported as not saved.
    QCOMPARE(readOnly.value(u"saved"_qs).toArray(), QJsonArray{false});
    QVERIFY(readOnly.value(u"failingToSave"_qs).toBool());
    QCOMPARE(readOnly.value(u"damagedFiles"_qs).toArray(), QJsonArray());

    // Restores write access so the next run can use the folder and the temporary folder can be
    // removed.
    QFile::setPermissions(QFileInfo(historyFileIn(store.path())).absolutePath(),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    // B never reached the store.
    QCOMPARE(latexStrings(restarted), stored);
    QCOMPARE(restarted.value(u"damagedFiles"_qs).toArray(), QJsonArray());
}

void TestHistoryDamage::lockedFileIsReportedAndLosesNothing()
{
    QTemporaryDir store;
    runHistoryProcess(store.path(), {u"launch"_qs, u"add"_qs, u"A"_qs, u"1"_qs});
    const QStringList stored = latexStrings(runHistoryProcess(store.path(), {u"dump"_qs}));
    {
        // Another process holds the write lock for longer than the app waits.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"other"_qs);
        db.setDatabaseName(historyFileIn(store.path()));
        QVERIFY(db.open());
        QSqlQuery lock(db);
        // BEGIN EXCLUSIVE holds the write lock on the file until ROLLBACK.
        QVERIFY(lock.exec(u"BEGIN EXCLUSIVE"_qs));
        const QJsonObject locked
            = runHistoryProcess(store.path(), {u"add"_qs, u"B"_qs, u"2"_qs, u"dump"_qs});
        QCOMPARE(locked.value(u"saved"_qs).toArray(), QJsonArray{false});
        // The list in memory still shows B first though saving failed.
        QCOMPARE(latexStrings(locked).first(), u"B"_qs);
        // Released before the connection closes. The block ends before removeDatabase.
        QVERIFY(lock.exec(u"ROLLBACK"_qs));
    }
    QSqlDatabase::removeDatabase(u"other"_qs);
    // After the lock, a fresh run finds only what was stored before.
    QCOMPARE(latexStrings(runHistoryProcess(store.path(), {u"dump"_qs})), stored);
}

void TestHistoryDamage::folderThatCannotBeMadeIsReported()
{
    QTemporaryDir store;
    // A file where the data folder belongs: nothing can be created in it.
    const QString folder = QFileInfo(historyFileIn(store.path())).absolutePath();
    // Makes the parent, then writes a file at the folder's own path.
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    writeFile(folder, "not a folder");

    const QJsonObject first = runHistoryProcess(store.path(), {u"launch"_qs, u"add"_qs, u"A"_qs, u"1"_qs, u"dump"_qs});
    // The launch and add still work in memory, with A before the example.
    QCOMPARE(latexStrings(first), (QStringList{u"A"_qs, u"\\frac{1}{?} = \\frac{44}{100\\%}"_qs}));
    QCOMPARE(first.value(u"saved"_qs).toArray(), QJsonArray{false});
    QVERIFY(first.value(u"failingToSave"_qs).toBool());
    // The file that blocks the folder is left as it was.
    QCOMPARE(fileBytes(folder), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(TestHistoryDamage)
#include "tst_historydamage.moc"
