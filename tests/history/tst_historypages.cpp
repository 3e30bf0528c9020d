/*
 * Checks that HistoryPages, a paged reader over a HistoryDatabase, gives back the same rows as the
 * records written to the file, in whatever order the rows are asked for. It also checks that it
 * keeps its cached count until clear() makes it read the changed file again. Each case writes
 * records into a fresh temporary database, wraps it in HistoryPages and compares the two row by
 * row.
 */
#include "history/HistoryDatabase.h"
#include "history/HistoryPages.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>

namespace {

// Positions with gaps, as removals leave them.
HistoryDatabase::Contents storedRecords(int count)
{
    HistoryDatabase::Contents contents;
    // Counting down puts the highest-numbered record first. For count 3, rows 0..2 are r3, r2, r1
    // at positions 9, 6, 3, so row i holds r(count - i) at position 3 * (count - i).
    for (int i = count; i > 0; --i) {
        contents.calculations.append(Calculation(QStringLiteral("r%1").arg(i), {}, {}, {}));
        contents.positions.append(qint64(i) * 3);
    }
    return contents;
}

} // namespace

class TestHistoryPages : public QObject
{
    Q_OBJECT

private slots:
    void rowsMatchTheFile_data();
    void rowsMatchTheFile();
    void clearReadsTheChangedFile();
};

void TestHistoryPages::rowsMatchTheFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("order");

    const int page = HistoryPages::pageLength;
    // The counts sit at the page edges: empty, a single record, one short of a page, exactly a
    // page, one over, and several pages plus a partial last page.
    for (const int count : {0, 1, page - 1, page, page + 1, 5 * page + 7}) {
        for (const char *order : {"down", "up", "random"})
            QTest::addRow("%d records, %s", count, order) << count << QString::fromLatin1(order);
    }
}

// Scrolling down reads each page below the last one read; jumping or
// scrolling up counts from the top. Both give the file's rows.
void TestHistoryPages::rowsMatchTheFile()
{
    QFETCH(int, count);
    QFETCH(QString, order);

    QTemporaryDir folder;
    HistoryDatabase database(folder.filePath(QStringLiteral("history.sqlite")));
    const HistoryDatabase::Contents stored = storedRecords(count);
    QVERIFY(database.open(stored));
    HistoryPages pages(database);
    QCOMPARE(pages.count(), count);

    QList<int> rows(count);
    std::iota(rows.begin(), rows.end(), 0);
    if (order == u"up")
        std::reverse(rows.begin(), rows.end());
    else if (order == u"random")
        std::shuffle(rows.begin(), rows.end(), *QRandomGenerator::global());
    for (const int row : rows) {
        const Calculation *calculation = pages.calculationAt(row);
        QVERIFY2(calculation, qPrintable(QString::number(row)));
        QCOMPARE(calculation->latexString(), stored.calculations.at(row).latexString());
        QCOMPARE(pages.positionAt(row), std::optional(stored.positions.at(row)));
    }
    // Rows outside 0..count-1 give nullptr and std::nullopt rather than a record; for count 0,
    // even row 0 is out of range.
    QCOMPARE(pages.calculationAt(-1), nullptr);
    QCOMPARE(pages.calculationAt(count), nullptr);
    QCOMPARE(pages.positionAt(count), std::nullopt);
}

void TestHistoryPages::clearReadsTheChangedFile()
{
    QTemporaryDir folder;
    HistoryDatabase database(folder.filePath(QStringLiteral("history.sqlite")));
    QVERIFY(database.open(storedRecords(100)));
    HistoryPages pages(database);
    QCOMPARE(pages.calculationAt(0)->latexString(), QStringLiteral("r100"));

    QVERIFY(database.addCalculation(Calculation(QStringLiteral("new"), {}, {}, {}), true).stored);
    QVERIFY(database.removeCalculation(3));
    QCOMPARE(pages.count(), 100); // kept until told
    pages.clear();
    // After clear the count is read again from the file: 100 + 1 added - 1 removed = 100.
    QCOMPARE(pages.count(), 100);
    QCOMPARE(pages.calculationAt(0)->latexString(), QStringLiteral("new"));
    // With "new" at row 0, row 99 being r2 shows that the removed record was r1, the one stored at
    // position 3.
    QCOMPARE(pages.calculationAt(99)->latexString(), QStringLiteral("r2"));
}

QTEST_GUILESS_MAIN(TestHistoryPages)
#include "tst_historypages.moc"
