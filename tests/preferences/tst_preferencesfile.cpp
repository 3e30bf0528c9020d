/*
 * Checks the round trip through PreferencesFile::encode and decode, where decode refuses any
 * damaged input outright instead of keeping part of it. Values must come back with their exact
 * meta type. Every strict prefix of an encoding, and foreign, padded or unknown-tag input, must be
 * refused. List nesting is accepted at 61 levels and refused at 71.
 */
#include "preferences/PreferencesFile.h"

#include <QDateTime>
#include <QTest>

class TestPreferencesFile : public QObject
{
    Q_OBJECT

private slots:
    void valuesReadBackWithTheirTypes_data();
    void valuesReadBackWithTheirTypes();
    void everyTruncationIsRefused();
    void foreignOrPaddedBytesAreRefused();
    void deepNestingIsRefused();
};

void TestPreferencesFile::valuesReadBackWithTheirTypes_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("integer") << QVariant(qint64(-1));
    // The minimum qint64 checks that the full 64-bit range survives.
    QTest::newRow("large integer") << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("text beyond latin1") << QVariant(u"Prozent \u00b7 \u03c0 \U0001F600"_qs);
    // A zero-length string must keep its string type.
    QTest::newRow("empty text") << QVariant(QString());
    QTest::newRow("date") << QVariant(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC));
    QTest::newRow("empty list") << QVariant(QVariantList());
    QTest::newRow("empty dictionary") << QVariant(QVariantMap());
    QTest::newRow("nested") << QVariant(QVariantList{
        QVariantMap{{u"_latexString"_qs, u"\\frac{1}{?}"_qs},
            {u"solutionSteps"_qs, QVariantList{QVariantMap{{u"title"_qs, u"Result"_qs}}}}},
        QVariantMap()});
    // Types without a tag of their own go through QDataStream.
    QTest::newRow("double") << QVariant(0.1);
    QTest::newRow("string list") << QVariant(QStringList{u"a"_qs, u"b"_qs});
}

void TestPreferencesFile::valuesReadBackWithTheirTypes()
{
    QFETCH(QVariant, value);

    const QVariantMap values{{u"key"_qs, value}, {u"other"_qs, false}};
    // The result converts to false when refused and dereferences to the decoded map.
    const auto read = PreferencesFile::decode(PreferencesFile::encode(values));
    QVERIFY(read);
    QCOMPARE(read->value(u"key"_qs).metaType(), value.metaType());
    QCOMPARE(*read, values);
}

void TestPreferencesFile::everyTruncationIsRefused()
{
    // The mix holds a nested map, a double that goes through QDataStream, an integer and a date,
    // so cuts fall inside each kind of encoding.
    const QByteArray bytes = PreferencesFile::encode(
        {{u"Calculations"_qs, QVariantList{QVariantMap{{u"_latexString"_qs, u"x"_qs}}, 0.5}},
            {u"counterForRating"_qs, qint64(5)},
            {u"firstAppStartAt"_qs, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)}});
    // Lengths 0 up to size minus 1 are tried; the full length is the successful case covered
    // above.
    for (qsizetype length = 0; length < bytes.size(); ++length)
        QVERIFY2(
            !PreferencesFile::decode(bytes.first(length)), qPrintable(QString::number(length)));
}

void TestPreferencesFile::foreignOrPaddedBytesAreRefused()
{
    const QByteArray bytes = PreferencesFile::encode({{u"isDsgvoAccepted"_qs, true}});
    QVERIFY(!PreferencesFile::decode("[General]\nisDsgvoAccepted=true\n"));
    // A single trailing zero byte is enough to refuse the file.
    QVERIFY(!PreferencesFile::decode(bytes + '\0'));
    QByteArray unknownTag = bytes;
    // Overwrites the byte before the last, which this test takes as the bool value's tag, with
    // 'z', a tag the decoder does not know.
    unknownTag[unknownTag.size() - 2] = 'z';
    QVERIFY(!PreferencesFile::decode(unknownTag));
}

void TestPreferencesFile::deepNestingIsRefused()
{
    // Starts at one empty list, and 60 wraps make 61 levels; the 10 further wraps below make 71.
    QVariant shallow = QVariantList();
    for (int depth = 0; depth < 60; ++depth)
        shallow = QVariantList{shallow};
    QVERIFY(PreferencesFile::decode(PreferencesFile::encode({{u"k"_qs, shallow}})));

    QVariant deep = shallow;
    for (int depth = 0; depth < 10; ++depth)
        deep = QVariantList{deep};
    QVERIFY(!PreferencesFile::decode(PreferencesFile::encode({{u"k"_qs, deep}})));
}

QTEST_GUILESS_MAIN(TestPreferencesFile)
#include "tst_preferencesfile.moc"
