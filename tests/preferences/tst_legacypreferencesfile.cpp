/*
 * Feeds LegacyPreferencesFile::read with bytes built by LegacyFileWriter and checks both the
 * recovered values and the whole flag. Intact files must read back with each value's exact meta
 * type. Damaged, truncated, foreign or oversized files must report whole as false and keep only
 * the entries read before the damage, with the history list keeping its leading intact records.
 * The cut test tries every prefix of a full file and requires what is kept to grow with the length
 * and to match what was written.
 */
#include "LegacyFileWriter.h"
#include "preferences/LegacyPreferencesFile.h"

#include <QDateTime>
#include <QTest>

using LegacyPreferencesFile::read;

namespace {

// A history record with a nested map, repeated to fill the Calculations list.
const QVariantMap record{{u"_latexString"_qs, u"\\frac{1}{?}"_qs},
    {u"inputParameters"_qs, QVariantMap{{u"Part"_qs, u"1"_qs}}}};

// Keys sort as the file stores them: the history list first.
const QVariantMap fullFile{{u"Calculations"_qs, QVariantList{record, record, record}},
    {u"counterForRating"_qs, qint64(5)},
    {u"firstAppStartAt"_qs, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)},
    {u"isDsgvoAccepted"_qs, true}};

} // namespace

class TestLegacyPreferencesFile : public QObject
{
    Q_OBJECT

private slots:
    void valuesReadBackWithTheirTypes_data();
    void valuesReadBackWithTheirTypes();
    void damagedFilesKeepWhatReads_data();
    void damagedFilesKeepWhatReads();
    void everyCutKeepsAWholePrefix();
};

void TestLegacyPreferencesFile::valuesReadBackWithTheirTypes_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QVariant(true);
    // Integers are given as qint64 because the meta type is compared exactly.
    QTest::newRow("integer") << QVariant(qint64(-1));
    // Includes a character outside the BMP, written as two UTF-16 units.
    QTest::newRow("text beyond latin1") << QVariant(u"Prozent \u00b7 \u03c0 \U0001F600"_qs);
    // Milliseconds are set so their survival through the epoch-millisecond encoding is checked.
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC));
    QTest::newRow("nested") << QVariant(QVariantList{record, QVariantMap()});
    // Types without a tag of their own went through QDataStream.
    QTest::newRow("double") << QVariant(0.1);
    QTest::newRow("string list") << QVariant(QStringList{u"a"_qs, u"b"_qs});
}

void TestLegacyPreferencesFile::valuesReadBackWithTheirTypes()
{
    QFETCH(QVariant, value);

    // The key "other" sorts after "key", so reading it checks that the reader stays aligned past
    // the tested value.
    const QVariantMap values{{u"key"_qs, value}, {u"other"_qs, false}};
    const auto contents = read(LegacyFileWriter::encode(values));
    QVERIFY(contents.whole);
    // Checked separately because QVariant equality can hold across different numeric types.
    QCOMPARE(contents.values.value(u"key"_qs).metaType(), value.metaType());
    QCOMPARE(contents.values, values);
}

void TestLegacyPreferencesFile::damagedFilesKeepWhatReads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QVariantMap>("kept");

    using W = LegacyFileWriter;
    const QByteArray file = W::encode(fullFile);
    const QByteArray magic = QByteArrayLiteral("OvraPreferences1");
    // A complete isDsgvoAccepted entry: key text, the 'b' tag and the byte 1.
    const QByteArray flag = W::text(u"isDsgvoAccepted"_qs) + QByteArray("b\1", 2);
    const QVariantMap flagOnly{{u"isDsgvoAccepted"_qs, true}};

    // Empty input has no magic prefix, so nothing is kept.
    QTest::newRow("empty") << QByteArray() << QVariantMap();
    QTest::newRow("another format") << QByteArray("[General]\nisDsgvoAccepted=true\n") << QVariantMap();
    // Trailing bytes leave every value readable, but the file still counts as damaged.
    QTest::newRow("garbage after the values") << file + "\xde\xad" << fullFile;

    QVariantMap twoRecords = fullFile;
    twoRecords.insert(u"Calculations"_qs, QVariantList{record, record});
    QVariantMap historyOnly{{u"Calculations"_qs, QVariantList{record, record}}};
    // The third record is cut: the history keeps two, the values after it are lost.
    QTest::newRow("cut inside the history")
        << file.first(W::encode({{u"Calculations"_qs, QVariantList{record, record, record}}}).size() - 3)
        << historyOnly;
    // Dropping the final byte cuts the bool of isDsgvoAccepted, the last key, so the three keys
    // before it survive.
    QTest::newRow("cut in the last value") << file.chopped(1)
                                           << QVariantMap{{u"Calculations"_qs, fullFile[u"Calculations"_qs]},
                                                  {u"counterForRating"_qs, qint64(5)},
                                                  {u"firstAppStartAt"_qs, fullFile[u"firstAppStartAt"_qs]}};

    // 22,000 nested lists in a 200 KB file: refused at a fixed depth, no recursion.
    QByteArray deep = magic + W::count(2) + W::text(u"a"_qs);
    // Each 'l' with a count of 1 opens one more list, 5 bytes per level.
    for (int i = 0; i < 22000; ++i)
        deep += 'l' + W::count(1);
    // A list at the top keeps the items before the damage: here none.
    QTest::newRow("deeply nested") << deep + flag << QVariantMap{{u"a"_qs, QVariantList()}};
    // Calculations declares two items: an empty map, which is read whole and kept, then the deep
    // nesting, which is dropped.
    QByteArray deepInHistory = magic + W::count(2) + W::text(u"Calculations"_qs) + 'l' + W::count(2) + 'm'
        + W::count(0);
    for (int i = 0; i < 22000; ++i)
        deepInHistory += 'l' + W::count(1);
    QTest::newRow("deeply nested history item")
        << deepInHistory << QVariantMap{{u"Calculations"_qs, QVariantList{QVariantMap()}}};

    // Declared sizes far beyond the file are refused before anything is allocated.
    QTest::newRow("list of 4 billion items")
        << magic + W::count(2) + flag + W::text(u"k"_qs) + 'l' + W::count(0xffffffffu) << flagOnly;
    QTest::newRow("text of 4 billion characters")
        << magic + W::count(2) + flag + W::text(u"k"_qs) + 's' + W::count(0xffffffffu) << flagOnly;
    // A top-level count that the remaining bytes could never hold loses even the one entry that is
    // present.
    QTest::newRow("4 billion keys") << magic + W::count(0xffffffffu) + flag << QVariantMap();
    // QDataStream would reserve room for every declared item of a streamed list.
    QByteArray streamedList("\0\0\0\x09\0\xff\xff\xff\xff", 9); // QVariantList, 4 billion items
    // The 'v' tag with a declared length of 9 wraps the QDataStream bytes.
    QTest::newRow("streamed list of 4 billion items")
        << magic + W::count(2) + flag + W::text(u"k"_qs) + 'v' + W::count(9) + streamedList << flagOnly;
    QByteArray streamedStrings("\0\0\0\x0b\0\xff\xff\xff\xff", 9); // QStringList, 4 billion strings
    QTest::newRow("streamed string list of 4 billion strings")
        << magic + W::count(2) + flag + W::text(u"k"_qs) + 'v' + W::count(9) + streamedStrings << flagOnly;
}

void TestLegacyPreferencesFile::damagedFilesKeepWhatReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QVariantMap, kept);

    const auto contents = read(bytes);
    // Every case here must report damage, even when all values were kept.
    QVERIFY(!contents.whole);
    QCOMPARE(contents.values, kept);
}

void TestLegacyPreferencesFile::everyCutKeepsAWholePrefix()
{
    const QByteArray bytes = LegacyFileWriter::encode(fullFile);
    qsizetype keptBefore = 0;
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        const auto contents = read(bytes.first(length));
        QVERIFY2(!contents.whole, qPrintable(QString::number(length)));
        // What is kept only grows with the length, and is always what was written.
        qsizetype kept = 0;
        for (auto it = contents.values.cbegin(); it != contents.values.cend(); ++it) {
            if (it.key() == u"Calculations") {
                const QVariantList history = it.value().toList();
                // A kept history must be the leading items of the written list, in order.
                QCOMPARE(history, fullFile[it.key()].toList().first(history.size()));
                kept += history.size();
            } else {
                QCOMPARE(it.value(), fullFile[it.key()]);
                // A plain key weighs 10, more than the three history records together, so losing a
                // key while gaining records would still fail the growth check.
                kept += 10;
            }
        }
        QVERIFY(kept >= keptBefore);
        keptBefore = kept;
    }
    // Only the full length reads as whole.
    QVERIFY(read(bytes).whole);
}

QTEST_GUILESS_MAIN(TestLegacyPreferencesFile)
#include "tst_legacypreferencesfile.moc"
