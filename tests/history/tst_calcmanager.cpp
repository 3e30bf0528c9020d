/*
 * Tests the shared CalcManager history: where repeated problems go, swap, move, remove, change
 * signals, and the state after a failed write. initTestCase points one temporary store at the
 * manager, and init empties it before each test. Tests that need restarts run each step through
 * runHistoryProcess against a folder of their own. They compare its JSON dump with the stored
 * forms that the namespace helpers build from Calculation records. The later tests seed a folder
 * with an earlier-format preferences file through LegacyFileWriter, then check what a launch
 * imports, wipes, sets aside or reports as damaged.
 */
#include "HistoryProcess.h"
#include "engine/output/LatexFormatting.h"
#include "history/CalcManager.h"
#include "../preferences/LegacyFileWriter.h"
#include "../preferences/StoreLocation.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Setup parameter given to every record built here. storedExample uses it too, so the example a
// launch adds is expected to carry this same map.
const QVariantMap appKey{{QStringLiteral("appKey"), QStringLiteral("KZ")}};
// No translation is loaded, so labels show their keys.
const QString partLabel = QStringLiteral("UIKZpart");

// Builds a record with one input under partLabel. The tests treat the latex as the problem's
// identity and the part text as the input that may change between adds.
Calculation problem(const QString &latex, const QString &partText)
{
    return Calculation(latex, {{partLabel, partText}}, {}, appKey);
}

// Keeps only the latex of each record, in list order, so order checks ignore inputs.
QStringList latexStrings(const QList<Calculation> &calculations)
{
    QStringList strings;
    for (const Calculation &calculation : calculations)
        strings.append(calculation.latexString());
    return strings;
}

// Expected JSON of a record as a dump reports it: the whole dictionary representation, so
// comparisons cover every field and not just the latex.
QJsonObject stored(const Calculation &calculation)
{
    return QJsonObject::fromVariantMap(calculation.dictionaryRepresentation());
}

QJsonObject stored(const QString &latex, const QString &partText)
{
    return stored(problem(latex, partText));
}

// Latex of the example record a launch puts into the history. storedExample pairs it with a part
// of 1 and a percent of 44.
const QString exampleLatex = QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}");

QJsonObject storedExample()
{
    return stored(Calculation(exampleLatex,
        {{partLabel, QStringLiteral("1")}, {QStringLiteral("UIKZpercent"), QStringLiteral("44")}},
        {}, appKey));
}

// Leaves the preferences file of an earlier version in `folder`, holding
// `values` (the history among them).
void storeEarlier(const QString &folder, const QByteArray &bytes)
{
    // The parent folders may not exist yet in a fresh temporary folder, hence mkpath.
    const QString path = legacyStoreFileIn(folder);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A failing QVERIFY or QCOMPARE inside a helper returns only from the helper, so callers go on
    // even after a short write.
    QCOMPARE(file.write(bytes), bytes.size());
}

void storeEarlier(const QString &folder, const QVariantMap &values)
{
    // Encodes the map in the earlier file format before writing it.
    storeEarlier(folder, LegacyFileWriter::encode(values));
}

QStringList filesIn(const QString &folder)
{
    // File names only, sorted by name, so the test can search them for the renamed copy.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class TestCalcManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    // On this process's own store.
    void sameProblemAgainMovesToTopWithLatestInputs();
    void storedProblemWinsWithoutReplace();
    void swapExchangesTwoRecords_data();
    void swapExchangesTwoRecords();
    void moveShiftsTheRecordsBetween_data();
    void moveShiftsTheRecordsBetween();
    void removeAndRemoveAll();
    void changesAreSignalled();
    void failedChangeLeavesLaterChangesWorking();

    // Across restarts: each step in a fresh process.
    void restartRestoresHistoryAndCurrentRecords();
    void noneRemovesTheStoredCurrentRecords();
    void exampleReturnsAfterDeletionButNeverDuplicates();
    void versionCheckAtLaunch_data();
    void versionCheckAtLaunch();
    void damagedRecordsLoadKeyByKey();
    void damagedHistoryListLoadsItsRecords_data();
    void damagedHistoryListLoadsItsRecords();
    void earlierFileMovesOnceAndIsKept();
    void damagedEarlierFileKeepsWhatReads();
    void largeEarlierValueStaysBehind();

private:
    // Store of the shared manager in this process. It lives for the whole run, so every test's
    // dump reads the same folder.
    QTemporaryDir m_ownStore;
};

void TestCalcManager::initTestCase()
{
    QVERIFY(m_ownStore.isValid());
    // Set before any test slot touches the shared manager.
    useStoreIn(m_ownStore.path());
}

void TestCalcManager::init()
{
    CalcManager &manager = CalcManager::shared();
    // Empties the list and both current records, so each test starts from nothing whatever the
    // previous test left. The removal also reaches the stored rows, as removeAndRemoveAll shows.
    manager.removeAllCalculations();
    manager.setCurrentCalculation(std::nullopt);
    manager.setCurrentSelectedCalculation(std::nullopt);
}

void TestCalcManager::sameProblemAgainMovesToTopWithLatestInputs()
{
    CalcManager &manager = CalcManager::shared();
    manager.addCalculation(problem(u"\\frac{1}{?}"_qs, u"1"_qs), true);
    manager.addCalculation(problem(u"\\frac{2}{?}"_qs, u"2"_qs), true);
    manager.addCalculation(problem(u"\\frac{1}{?}"_qs, u"1.0"_qs), true);

    // Re-adding \frac{1}{?} with replace true moves it from index 1 to 0 and gives it the newer
    // input 1.0. That leaves two records, not three.
    QCOMPARE(latexStrings(manager.calculations()),
        (QStringList{u"\\frac{1}{?}"_qs, u"\\frac{2}{?}"_qs}));
    QCOMPARE(manager.calculations().first().inputParameters().value(partLabel), u"1.0"_qs);
}

void TestCalcManager::storedProblemWinsWithoutReplace()
{
    CalcManager &manager = CalcManager::shared();
    manager.addCalculation(problem(u"\\frac{1}{?}"_qs, u"1"_qs), true);
    manager.addCalculation(problem(u"\\frac{2}{?}"_qs, u"2"_qs), true);
    const QList<Calculation> before = manager.calculations();

    // With replace false the existing record keeps both its input and its place, and nothing is
    // added, so the list equals the snapshot.
    manager.addCalculation(problem(u"\\frac{1}{?}"_qs, u"other"_qs), false);
    QCOMPARE(manager.calculations(), before);
}

void TestCalcManager::swapExchangesTwoRecords_data()
{
    QTest::addColumn<int>("i");
    QTest::addColumn<int>("j");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("ends") << 0 << 3 << QStringList{u"d"_qs, u"b"_qs, u"c"_qs, u"a"_qs};
    QTest::newRow("neighbours backwards")
        << 2 << 1 << QStringList{u"a"_qs, u"c"_qs, u"b"_qs, u"d"_qs};
    QTest::newRow("itself") << 2 << 2 << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
}

void TestCalcManager::swapExchangesTwoRecords()
{
    QFETCH(int, i);
    QFETCH(int, j);
    QFETCH(QStringList, order);

    CalcManager &manager = CalcManager::shared();
    // Each add puts its record first, so adding d, c, b, a leaves a, b, c, d at indices 0 to 3.
    for (const QString latex : {u"d"_qs, u"c"_qs, u"b"_qs, u"a"_qs})
        manager.addCalculation(problem(latex, latex), true);
    // Swapping an index with itself must still report success.
    QVERIFY(manager.swapCalculations(i, j));
    QCOMPARE(latexStrings(manager.calculations()), order);
    // The two rows swapped hold each other's records, every field of them.
    const QJsonArray storedRows
        = runHistoryProcess(m_ownStore.path(), {u"dump"_qs}).value(u"calculations"_qs).toArray();
    // The dump comes from a separate process reading the store, so this checks what was written
    // and not just the list in memory.
    QCOMPARE(storedRows.size(), order.size());
    QCOMPARE(storedRows.at(i).toObject(), stored(order.at(i), order.at(i)));
    QCOMPARE(storedRows.at(j).toObject(), stored(order.at(j), order.at(j)));

    // Finding a problem again finds the record where the swap put it.
    manager.addCalculation(problem(order.at(j), u"again"_qs), true);
    // For the "ends" row the order is d, b, c, a with j = 3. Re-adding a moves it to the front,
    // giving a, d, b, c: the order with index j moved to 0.
    QStringList expected = order;
    expected.move(j, 0);
    QCOMPARE(latexStrings(manager.calculations()), expected);
    QCOMPARE(manager.calculations().first().inputParameters().value(partLabel), u"again"_qs);
    // Still four records, so the re-add matched the swapped record instead of adding a duplicate.
    QCOMPARE(manager.calculations().size(), 4);
}

void TestCalcManager::moveShiftsTheRecordsBetween_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("down over three") << 0 << 3 << QStringList{u"b"_qs, u"c"_qs, u"d"_qs, u"a"_qs};
    QTest::newRow("up over two") << 3 << 1 << QStringList{u"a"_qs, u"d"_qs, u"b"_qs, u"c"_qs};
    QTest::newRow("neighbours") << 1 << 2 << QStringList{u"a"_qs, u"c"_qs, u"b"_qs, u"d"_qs};
    QTest::newRow("itself") << 2 << 2 << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs};
}

void TestCalcManager::moveShiftsTheRecordsBetween()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);

    CalcManager &manager = CalcManager::shared();
    for (const QString latex : {u"d"_qs, u"c"_qs, u"b"_qs, u"a"_qs})
        manager.addCalculation(problem(latex, latex), true);
    // A move takes the record out at from and inserts it at to, shifting the ones between. From 0
    // to 3 on a, b, c, d gives b, c, d, a.
    QVERIFY(manager.moveCalculation(from, to));
    QCOMPARE(latexStrings(manager.calculations()), order);

    // Every row is compared, since a move changes the place of each record between from and to.
    QJsonArray stored;
    for (const QString &latex : order)
        stored.append(::stored(latex, latex));
    QCOMPARE(runHistoryProcess(m_ownStore.path(), {u"dump"_qs}).value(u"calculations"_qs).toArray(),
        stored);

    // Finding a problem again still finds each record at its new place.
    manager.addCalculation(problem(order.at(2), u"again"_qs), true);
    // Re-adding the record at index 2 puts it first and keeps the others in order. For "up over
    // two", a, d, b, c becomes b, a, d, c.
    QCOMPARE(latexStrings(manager.calculations()),
        (QStringList{order.at(2), order.at(0), order.at(1), order.at(3)}));
}

void TestCalcManager::removeAndRemoveAll()
{
    CalcManager &manager = CalcManager::shared();
    for (const QString latex : {u"c"_qs, u"b"_qs, u"a"_qs})
        manager.addCalculation(problem(latex, latex), true);

    // Index 1 of a, b, c is b.
    manager.removeCalculation(1);
    QCOMPARE(latexStrings(manager.calculations()), (QStringList{u"a"_qs, u"c"_qs}));

    manager.removeAllCalculations();
    QVERIFY(manager.calculations().isEmpty());
    // A fresh process sees the empty list, so removeAllCalculations reached the store as well.
    const QJsonObject restarted = runHistoryProcess(m_ownStore.path(), {u"dump"_qs});
    QCOMPARE(restarted.value(u"calculations"_qs).toArray(), QJsonArray());
}

void TestCalcManager::changesAreSignalled()
{
    CalcManager &manager = CalcManager::shared();
    // Counts signals from here on. Two adds, one swap and one remove give four, one per change.
    QSignalSpy changed(&manager, &CalcManager::calculationsChanged);
    manager.addCalculation(problem(u"a"_qs, u"1"_qs), true);
    manager.addCalculation(problem(u"b"_qs, u"1"_qs), true);
    manager.swapCalculations(0, 1);
    manager.removeCalculation(0);
    QCOMPARE(changed.size(), 4);

    // At this point the list holds only b. Re-adding it with replace false changes nothing, so no
    // signal is sent.
    manager.addCalculation(problem(u"b"_qs, u"2"_qs), false);
    QCOMPARE(changed.size(), 4);
}

void TestCalcManager::failedChangeLeavesLaterChangesWorking()
{
    CalcManager &manager = CalcManager::shared();
    manager.addCalculation(problem(u"before"_qs, u"1"_qs), true);
    // Beyond the length the store takes: the statement fails inside its transaction.
    QVERIFY(!manager.addCalculation(problem(QString(2 * 1024 * 1024, u'x'), u"1"_qs), true));
    // The failed add leaves the list as it was and nothing pending.
    QCOMPARE(latexStrings(manager.calculations()), QStringList{u"before"_qs});
    QVERIFY(!manager.hasPendingChanges());

    // Both later writes succeed and reach the store, so the failed statement's transaction does
    // not block the writes that follow.
    QVERIFY(manager.addCalculation(problem(u"after"_qs, u"2"_qs), true));
    QVERIFY(manager.setCurrentCalculation(problem(u"current"_qs, u"3"_qs)));
    const QJsonObject restarted = runHistoryProcess(m_ownStore.path(), {u"dump"_qs});
    QCOMPARE(restarted.value(u"calculations"_qs).toArray(),
        (QJsonArray{stored(u"after"_qs, u"2"_qs), stored(u"before"_qs, u"1"_qs)}));
    QCOMPARE(restarted.value(u"current"_qs).toObject(), stored(u"current"_qs, u"3"_qs));
}

void TestCalcManager::restartRestoresHistoryAndCurrentRecords()
{
    QTemporaryDir store;
    // Launch adds the example, then A and B each go first. select 1 picks A, since B sits at 0.
    // current 7 sets a current record whose part is 7.
    runHistoryProcess(store.path(),
        {u"launch"_qs, u"add"_qs, u"A"_qs, u"1"_qs, u"add"_qs, u"B"_qs, u"2"_qs, u"select"_qs,
            u"1"_qs, u"current"_qs, u"7"_qs});
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});

    QCOMPARE(restarted.value(u"calculations"_qs).toArray(),
        (QJsonArray{stored(u"B"_qs, u"2"_qs), stored(u"A"_qs, u"1"_qs), storedExample()}));
    QCOMPARE(restarted.value(u"selected"_qs).toObject(), stored(u"A"_qs, u"1"_qs));
    // A current record given only a number holds just the part input, with empty latex and setup.
    QCOMPARE(restarted.value(u"current"_qs).toObject(),
        stored(Calculation({}, {{partLabel, u"7"_qs}}, {}, {})));
}

void TestCalcManager::noneRemovesTheStoredCurrentRecords()
{
    QTemporaryDir store;
    // select 0 picks the example, the only record after a launch on an empty folder.
    runHistoryProcess(store.path(), {u"launch"_qs, u"select"_qs, u"0"_qs, u"current"_qs, u"5"_qs});
    const QJsonObject set = runHistoryProcess(store.path(), {u"dump"_qs});
    QVERIFY(set.value(u"selected"_qs).isObject());
    QVERIFY(set.value(u"current"_qs).isObject());

    // A separate run clears both. The next run reads them as null rather than as the old records.
    runHistoryProcess(store.path(), {u"unselect"_qs, u"nocurrent"_qs});
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    QVERIFY(restarted.value(u"selected"_qs).isNull());
    QVERIFY(restarted.value(u"current"_qs).isNull());
}

void TestCalcManager::exampleReturnsAfterDeletionButNeverDuplicates()
{
    QTemporaryDir store;
    // Each call is one fresh run that launches, runs the given commands and dumps the history.
    const auto launchAnd = [&store](const QStringList &commands) {
        return runHistoryProcess(
            store.path(), QStringList{u"launch"_qs} + commands + QStringList{u"dump"_qs})
            .value(u"calculations"_qs)
            .toArray();
    };
    // The first launch on an empty folder adds only the example.
    QCOMPARE(launchAnd({}), QJsonArray{storedExample()});
    // X goes first and the example, now at index 1, is removed. The launch at the start of this
    // run added nothing, since the example was still there.
    QCOMPARE(launchAnd({u"add"_qs, u"X"_qs, u"1"_qs, u"remove"_qs, u"1"_qs}),
        QJsonArray{stored(u"X"_qs, u"1"_qs)});
    // This launch brings the example back at the front, giving example, X, and the swap turns that
    // into X, example.
    QCOMPARE(launchAnd({u"swap"_qs, u"0"_qs, u"1"_qs}),
        (QJsonArray{stored(u"X"_qs, u"1"_qs), storedExample()}));
    // With the example present, though not first, a launch adds no second copy.
    QCOMPARE(launchAnd({}), (QJsonArray{stored(u"X"_qs, u"1"_qs), storedExample()}));
}

void TestCalcManager::versionCheckAtLaunch_data()
{
    QTest::addColumn<QVariant>("version");
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<bool>("wiped");
    QTest::addColumn<QJsonValue>("storedVersion");

    // -1 is below the version the "current keeps" row stores, 0. The history is reset to the
    // example and 0 is stored.
    QTest::newRow("older wipes, keeping a copy")
        << QVariant(qint64(-1)) << QByteArray() << true << QJsonValue(0);
    // With no version key the history is kept and no version is reported.
    QTest::newRow("absent keeps") << QVariant() << QByteArray() << false << QJsonValue();
    QTest::newRow("current keeps") << QVariant(qint64(0)) << QByteArray() << false << QJsonValue(0);
    QTest::newRow("newer keeps") << QVariant(qint64(3)) << QByteArray() << false << QJsonValue(3);
    // A damaged section header leaves its keys in the general section.
    QTest::newRow("older from damaged preferences keeps")
        << QVariant() << QByteArray("[Other\xff]\nlastHistoryDataBaseVersion=-1\n") << false
        << QJsonValue(0);
}

void TestCalcManager::versionCheckAtLaunch()
{
    QFETCH(QVariant, version);
    QFETCH(QByteArray, preferences);
    QFETCH(bool, wiped);
    QFETCH(QJsonValue, storedVersion);

    QTemporaryDir store;
    // Earlier file with A then B, and the version key only when the row gives one.
    QVariantMap raw{{u"Calculations"_qs,
        QVariantList{problem(u"A"_qs, u"1"_qs).dictionaryRepresentation(),
            problem(u"B"_qs, u"2"_qs).dictionaryRepresentation()}}};
    if (version.isValid())
        raw.insert(u"lastHistoryDataBaseVersion"_qs, version);
    storeEarlier(store.path(), raw);
    // Overwrites the new-format preferences file with the row's raw bytes before the launch reads
    // it.
    if (!preferences.isEmpty()) {
        QFile file(storeFileIn(store.path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(preferences);
    }

    const QJsonObject launched = runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs});
    // Kept histories list the example first, then A and B in their stored order. A wipe leaves
    // only the example.
    const QJsonArray all{storedExample(), stored(u"A"_qs, u"1"_qs), stored(u"B"_qs, u"2"_qs)};
    QCOMPARE(launched.value(u"calculations"_qs).toArray(), wiped ? QJsonArray{storedExample()} : all);
    QCOMPARE(launched.value(u"storedVersion"_qs), storedVersion);

    // The emptied history is kept aside, and the user is told where.
    const QJsonArray copies = launched.value(u"resetHistories"_qs).toArray();
    // Exactly one copy when wiped, none otherwise.
    QCOMPARE(copies.size(), wiped ? 1 : 0);
    if (wiped) {
        // The copy lies beside the history file under a .reset- suffix.
        QVERIFY(copies.first().toString().startsWith(historyFileIn(store.path()) + u".reset-"_qs));
        {
            // A connection under its own name reads the copy. It must go out of scope before
            // removeDatabase, hence the inner block.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_qs, u"copy"_qs);
            db.setDatabaseName(copies.first().toString());
            QVERIFY(db.open());
            QSqlQuery count(db);
            QVERIFY(count.exec(u"SELECT count(*) FROM Calculations"_qs) && count.next());
            // Both A and B were in the history when it was wiped.
            QCOMPARE(count.value(0).toInt(), 2);
        }
        QSqlDatabase::removeDatabase(u"copy"_qs);
    }
    // Never again at the next start.
    const QJsonObject again = runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs});
    // Because the version is now stored, the next launch neither wipes nor reports a copy.
    QCOMPARE(again.value(u"calculations"_qs).toArray(), wiped ? QJsonArray{storedExample()} : all);
    QCOMPARE(again.value(u"resetHistories"_qs).toArray(), QJsonArray());
}

void TestCalcManager::damagedRecordsLoadKeyByKey()
{
    QTemporaryDir store;
    // Calculation cleans latex when it is built, so the expected record is built from this text
    // rather than compared with it as written.
    const QString unclean = u"\\frac{x^{2.0}}{?}"_qs;
    const QVariantMap valid = problem(u"A"_qs, u"1"_qs).dictionaryRepresentation();
    // First record lacks latex, second has latex but a number for its inputs, third is whole. The
    // selected record holds its setup as text.
    storeEarlier(store.path(),
        {{u"Calculations"_qs,
             QVariantList{QVariantMap{{u"inputParameters"_qs, QVariantMap{{partLabel, u"3"_qs}}}},
                 QVariantMap{{u"_latexString"_qs, unclean}, {u"inputParameters"_qs, 5}}, valid}},
            {u"CurrentSelectedCalculation"_qs, QVariantMap{{u"setupParameter"_qs, u"KZ"_qs}}}});

    const QJsonObject loaded = runHistoryProcess(store.path(), {u"dump"_qs});
    // Each key that reads is kept and each that does not falls back to empty. The first record
    // keeps its inputs, the second its cleaned latex, and the third stays whole.
    QCOMPARE(loaded.value(u"calculations"_qs).toArray(),
        (QJsonArray{stored(Calculation({}, {{partLabel, u"3"_qs}}, {}, {})),
            stored(Calculation(unclean, {}, {}, {})), QJsonObject::fromVariantMap(valid)}));
    // Setup given as text instead of a map leaves the selected record with every field empty.
    QCOMPARE(loaded.value(u"selected"_qs).toObject(), stored(Calculation({}, {}, {}, {})));
}

void TestCalcManager::damagedHistoryListLoadsItsRecords_data()
{
    QTest::addColumn<QVariant>("history");
    QTest::addColumn<QJsonArray>("loaded");

    const QVariantMap valid = problem(u"A"_qs, u"1"_qs).dictionaryRepresentation();
    // A Calculations value that is not a list loads no records.
    QTest::newRow("text") << QVariant(u"history"_qs) << QJsonArray();
    QTest::newRow("dictionary") << QVariant(valid) << QJsonArray();
    QTest::newRow("empty list") << QVariant(QVariantList()) << QJsonArray();
    // List items that are not dictionaries are dropped one by one.
    QTest::newRow("only damaged items") << QVariant(QVariantList{1, u"x"_qs}) << QJsonArray();
    QTest::newRow("one damaged item")
        << QVariant(QVariantList{valid, 7}) << QJsonArray{QJsonObject::fromVariantMap(valid)};
}

void TestCalcManager::damagedHistoryListLoadsItsRecords()
{
    QFETCH(QVariant, history);
    QFETCH(QJsonArray, loaded);

    QTemporaryDir store;
    storeEarlier(store.path(), {{u"Calculations"_qs, history}});
    // Read twice in separate runs, which shows the first run left a store that loads the same
    // records.
    QCOMPARE(
        runHistoryProcess(store.path(), {u"dump"_qs}).value(u"calculations"_qs).toArray(), loaded);
    const QJsonObject restarted = runHistoryProcess(store.path(), {u"dump"_qs});
    QCOMPARE(restarted.value(u"calculations"_qs).toArray(), loaded);
}

void TestCalcManager::earlierFileMovesOnceAndIsKept()
{
    QTemporaryDir store;
    // A fixed UTC time, so the moved value can be compared exactly as millisecond ISO text.
    const QDateTime firstStart(QDate(2025, 5, 6), QTime(7, 8, 9), Qt::UTC);
    // The earlier file holds a history, a current record and three plain preferences.
    const QByteArray earlier = LegacyFileWriter::encode({{u"Calculations"_qs,
            QVariantList{problem(u"A"_qs, u"1"_qs).dictionaryRepresentation(),
                problem(u"B"_qs, u"2"_qs).dictionaryRepresentation()}},
        {u"CurrentCalculation"_qs, Calculation({}, {{partLabel, u"7"_qs}}, {}, {}).dictionaryRepresentation()},
        {u"counterForRating"_qs, qint64(3)}, {u"firstAppStartAt"_qs, firstStart},
        {u"isDsgvoAccepted"_qs, true}});
    storeEarlier(store.path(), earlier);

    const QJsonObject first = runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs});
    // Imported records follow the example that the launch adds first.
    QCOMPARE(first.value(u"calculations"_qs).toArray(),
        (QJsonArray{storedExample(), stored(u"A"_qs, u"1"_qs), stored(u"B"_qs, u"2"_qs)}));
    QCOMPARE(first.value(u"current"_qs).toObject(), stored(Calculation({}, {{partLabel, u"7"_qs}}, {}, {})));
    // A file that read whole is not reported as damaged.
    QCOMPARE(first.value(u"damagedFiles"_qs).toArray(), QJsonArray());
    // Plain preferences move into the INI-format preferences file, each readable as text.
    const QSettings preferences(storeFileIn(store.path()), QSettings::IniFormat);
    QCOMPARE(preferences.value(u"isDsgvoAccepted"_qs).toString(), u"true"_qs);
    QCOMPARE(preferences.value(u"counterForRating"_qs).toString(), u"3"_qs);
    QCOMPARE(preferences.value(u"firstAppStartAt"_qs).toString(), u"2025-05-06T07:08:09.000Z"_qs);

    // Renamed aside as it was, never deleted.
    const QStringList files = filesIn(QFileInfo(legacyStoreFileIn(store.path())).absolutePath());
    QVERIFY(!files.contains(u"Percent.prefs"_qs));
    // Renamed with an imported- suffix of eight digits, a dash and six digits. Exactly one such
    // copy exists.
    const QStringList retired = files.filter(QRegularExpression(u"^Percent\\.prefs\\.imported-\\d{8}-\\d{6}$"_qs));
    QCOMPARE(retired.size(), 1);
    QFile kept(QFileInfo(legacyStoreFileIn(store.path())).absolutePath() + u'/' + retired.first());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Byte for byte as written, so the file was renamed without being rewritten.
    QCOMPARE(kept.readAll(), earlier);

    // Moved once: later starts keep their own changes.
    runHistoryProcess(store.path(), {u"launch"_qs, u"remove"_qs, u"1"_qs});
    // remove 1 took A out of example, A, B. B still being there without A shows the second launch
    // did not import the earlier file again.
    QCOMPARE(runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs}).value(u"calculations"_qs).toArray(),
        (QJsonArray{storedExample(), stored(u"B"_qs, u"2"_qs)}));
}

void TestCalcManager::damagedEarlierFileKeepsWhatReads()
{
    QTemporaryDir store;
    const QVariantList history{problem(u"A"_qs, u"1"_qs).dictionaryRepresentation(),
        problem(u"B"_qs, u"2"_qs).dictionaryRepresentation(),
        problem(u"C"_qs, u"3"_qs).dictionaryRepresentation()};
    // Cut inside the third record.
    const QByteArray damaged = LegacyFileWriter::encode({{u"Calculations"_qs, history}}).chopped(6);
    storeEarlier(store.path(), damaged);

    const QJsonObject first = runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs});
    // A and B, before the cut, are imported; C is lost.
    QCOMPARE(first.value(u"calculations"_qs).toArray(),
        (QJsonArray{storedExample(), stored(u"A"_qs, u"1"_qs), stored(u"B"_qs, u"2"_qs)}));
    // Reported once, under an imported- name, with its bytes unchanged.
    const QJsonArray reported = first.value(u"damagedFiles"_qs).toArray();
    QCOMPARE(reported.size(), 1);
    QFile kept(reported.first().toString());
    QVERIFY(kept.fileName().startsWith(legacyStoreFileIn(store.path()) + u".imported-"_qs));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    // Only the run that imported the file reports it.
    QCOMPARE(runHistoryProcess(store.path(), {u"dump"_qs}).value(u"damagedFiles"_qs).toArray(), QJsonArray());
}

void TestCalcManager::largeEarlierValueStaysBehind()
{
    QTemporaryDir store;
    // One value of 2 MiB characters beside a plain preference.
    storeEarlier(store.path(),
        {{u"isDsgvoAccepted"_qs, true}, {u"someOldText"_qs, QString(2 * 1024 * 1024, u'x')}});
    const QJsonObject first = runHistoryProcess(store.path(), {u"launch"_qs, u"dump"_qs});
    // A value too large to move is not reported as damage.
    QCOMPARE(first.value(u"damagedFiles"_qs).toArray(), QJsonArray());
    // The preferences file stays one that the next start reads whole.
    QVERIFY(QFileInfo(storeFileIn(store.path())).size() < 1024 * 1024);
    // The next run also reports nothing, and the small preference still arrived.
    QCOMPARE(runHistoryProcess(store.path(), {u"dump"_qs}).value(u"damagedFiles"_qs).toArray(), QJsonArray());
    const QSettings preferences(storeFileIn(store.path()), QSettings::IniFormat);
    QCOMPARE(preferences.value(u"isDsgvoAccepted"_qs).toString(), u"true"_qs);
}

QTEST_GUILESS_MAIN(TestCalcManager)
#include "tst_calcmanager.moc"
