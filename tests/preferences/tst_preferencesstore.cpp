/*
 * Exercises PreferencesStore::standard() in a temporary folder and checks what a fresh process
 * sees by running the helper program and parsing its JSON. The slots share one store and one
 * folder and run in declaration order, so later tests see values written by earlier ones.
 * initTestCase must redirect storage before the store is first used. Other tests write raw INI
 * text into a folder of their own to check typed reads and the recovery of damaged files with a
 * copy kept beside them. The last test covers how a failed save is reported through
 * StorageProblems and then written by the next save.
 */
#include "FileSizeLimit.h"
#include "StoreLocation.h"
#include "preferences/PreferencesStore.h"
#include "preferences/StorageProblems.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace PreferenceKeys;

namespace {

// The store of that folder as a fresh process reads it: key -> {present,
// value}, and "damagedFiles".
QJsonObject readInAnotherProcess(const QString &folder)
{
    QProcess reader;
    // PREFERENCES_STORE_HELPER names the helper program, and the folder is its only argument.
    reader.start(QStringLiteral(PREFERENCES_STORE_HELPER), {folder});
    // A timeout, crash or non-zero exit yields an empty object, so the comparisons fail instead of
    // hanging.
    if (!reader.waitForFinished(20000) || reader.exitStatus() != QProcess::NormalExit
        || reader.exitCode() != 0) {
        qWarning() << "the helper failed:" << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

QJsonValue readValue(const QJsonObject &read, const QString &key)
{
    // A missing key or field gives an undefined QJsonValue.
    return read.value(key).toObject().value(QStringLiteral("value"));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the config folders first, since a fresh temporary folder has none.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QSettings' typed form of a value whose QDataStream bytes are given.
QByteArray typedValue(const QByteArray &streamed)
{
    // The @Variant( prefix with hex-escaped bytes is the text QSettings writes for a typed value.
    QByteArray text = "@Variant(";
    for (char c : streamed)
        text += QByteArray("\\x") + QByteArray::number(uchar(c), 16) + "\"\"";
    return text + ')';
}

} // namespace

class TestPreferencesStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshStoreReadsDefaults();
    void writesReachAnotherProcessAtOnce();
    void removedKeysReadAsAbsentElsewhere();
    void storedTextReadsAsItsType_data();
    void storedTextReadsAsItsType();
    void damagedFileKeepsWhatReads_data();
    void damagedFileKeepsWhatReads();
    void failedWriteIsReportedAndWrittenWithTheNext();

private:
    QTemporaryDir m_folder;
    // Points at the process-wide store; the test does not own it.
    PreferencesStore *m_store = nullptr;
};

void TestPreferencesStore::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Must run before the store's first use, so it opens files in m_folder.
    useStoreIn(m_folder.path());
    m_store = &PreferencesStore::standard();
}

void TestPreferencesStore::freshStoreReadsDefaults()
{
    // Keys without a default read as std::nullopt; the others read as their defaults, false or 0.
    QCOMPARE(m_store->value(firstAppStartAt), std::nullopt);
    QCOMPARE(m_store->value(isOnboardingFinished), false);
    QCOMPARE(m_store->value(isDsgvoAccepted), false);
    QCOMPARE(m_store->value(isYoutubeDsgvoAccepted), false);
    QCOMPARE(m_store->value(counterForRating), std::nullopt);
    QCOMPARE(m_store->value(isRatingAlreadyDone), false);
    QCOMPARE(m_store->value(lastHistoryDataBaseVersion), 0);
    QVERIFY(!m_store->contains(counterForRating));
    QVERIFY(!m_store->contains(firstAppStartAt));
}

void TestPreferencesStore::writesReachAnotherProcessAtOnce()
{
    const QDateTime firstStart(QDate(2026, 3, 1), QTime(8, 30, 15, 250), Qt::UTC);
    // setValue reports success; the helper run below shows the values are already on disk without
    // any explicit sync.
    QVERIFY(m_store->setValue(firstAppStartAt, firstStart));
    QVERIFY(m_store->setValue(isOnboardingFinished, true));
    QVERIFY(m_store->setValue(isDsgvoAccepted, true));
    QVERIFY(m_store->setValue(isYoutubeDsgvoAccepted, false));
    QVERIFY(m_store->setValue(counterForRating, 4));
    QVERIFY(m_store->setValue(isRatingAlreadyDone, true));
    QVERIFY(m_store->setValue(lastHistoryDataBaseVersion, -1));

    const auto present = [](const QJsonValue &value) {
        return QJsonObject{{QStringLiteral("present"), true}, {QStringLiteral("value"), value}};
    };
    // The date comes back in ISO form with milliseconds and Z, as the helper prints it with
    // Qt::ISODateWithMs.
    const QJsonObject expected{
        {firstAppStartAt.name, present(QStringLiteral("2026-03-01T08:30:15.250Z"))},
        {isOnboardingFinished.name, present(true)},
        {isDsgvoAccepted.name, present(true)},
        {isYoutubeDsgvoAccepted.name, present(false)},
        {counterForRating.name, present(4)},
        {isRatingAlreadyDone.name, present(true)},
        {lastHistoryDataBaseVersion.name, present(-1)},
        {QStringLiteral("damagedFiles"), QJsonArray()},
    };
    QCOMPARE(readInAnotherProcess(m_folder.path()), expected);
    // The standard INI format, readable by anyone.
    QVERIFY(fileBytes(storeFileIn(m_folder.path())).contains("isDsgvoAccepted=true\n"));
}

void TestPreferencesStore::removedKeysReadAsAbsentElsewhere()
{
    QVERIFY(m_store->setValue(counterForRating, 5));
    QVERIFY(m_store->remove(counterForRating));

    QVERIFY(!m_store->contains(counterForRating));
    // Absent means present false with a null value, since counterForRating has no default.
    QCOMPARE(readInAnotherProcess(m_folder.path()).value(counterForRating.name).toObject(),
        (QJsonObject{{QStringLiteral("present"), false}, {QStringLiteral("value"), {}}}));
}

void TestPreferencesStore::storedTextReadsAsItsType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QJsonValue>("read");

    // Text stored by plain QSettings is converted to each key's type: only "true" gives a true
    // bool; text that does not parse gives 0 for an integer with a default, null for an optional
    // one, and null for a date that is not ISO text.
    QTest::newRow("bool from its text") << isOnboardingFinished.name << QVariant(u"true"_qs) << QJsonValue(true);
    QTest::newRow("bool from other text") << isDsgvoAccepted.name << QVariant(u"yes"_qs) << QJsonValue(false);
    QTest::newRow("bool from a list")
        << isRatingAlreadyDone.name << QVariant(QStringList{u"true"_qs, u"true"_qs}) << QJsonValue(false);
    QTest::newRow("integer from its text")
        << lastHistoryDataBaseVersion.name << QVariant(u"-1"_qs) << QJsonValue(-1);
    QTest::newRow("integer from other text")
        << lastHistoryDataBaseVersion.name << QVariant(u"1.5"_qs) << QJsonValue(0);
    QTest::newRow("optional integer from other text")
        << counterForRating.name << QVariant(u"five"_qs) << QJsonValue();
    QTest::newRow("date from ISO text")
        << firstAppStartAt.name << QVariant(u"2026-03-01T08:30:15.250Z"_qs)
        << QJsonValue(u"2026-03-01T08:30:15.250Z"_qs);
    QTest::newRow("date from other text")
        << firstAppStartAt.name << QVariant(u"yesterday"_qs) << QJsonValue();
}

void TestPreferencesStore::storedTextReadsAsItsType()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QJsonValue, read);

    QTemporaryDir folder;
    // The temporary QSettings writes the file when it is destroyed at the end of the statement.
    QSettings(storeFileIn(folder.path()), QSettings::IniFormat).setValue(key, stored);
    QCOMPARE(readValue(readInAnotherProcess(folder.path()), key), read);
}

void TestPreferencesStore::damagedFileKeepsWhatReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QJsonValue>("dsgvo");
    QTest::addColumn<QJsonValue>("counter");

    const QByteArray file = "[General]\nisDsgvoAccepted=true\ncounterForRating=3\n";
    // chopped(2) removes the newline and the 3, so the last line is cut and the counter is lost.
    QTest::newRow("cut in the last value") << file.chopped(2) << true << QJsonValue(true) << QJsonValue();
    // Half of the 50 bytes stops inside the isDsgvoAccepted line, so it reads as its default,
    // false.
    QTest::newRow("half of it") << file.first(file.size() / 2) << true << QJsonValue(false) << QJsonValue();
    // Binary bytes after the last good line are dropped, while both values are kept.
    QTest::newRow("garbage after it") << file + QByteArray("\x89PNG\r\n\x1a\n\0\0\xff", 11) << true << QJsonValue(true)
                                      << QJsonValue(3);
    QByteArray deep;
    {
        QDataStream out(&deep, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_0);
        for (int i = 0; i < 22000; ++i)
            out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
    }
    // The deep value sits between the two good keys, and only its own line is dropped.
    QTest::newRow("deeply nested value")
        << "[General]\nisDsgvoAccepted=true\nx=" + typedValue(deep) + "\ncounterForRating=3\n" << true
        << QJsonValue(true) << QJsonValue(3);
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0xffffffffu);
    }
    // The huge list is the counter's own value, so the counter is lost while isDsgvoAccepted is
    // kept.
    QTest::newRow("list of 4 billion items")
        << "[General]\nisDsgvoAccepted=true\ncounterForRating=" + typedValue(huge) + "\n" << true
        << QJsonValue(true) << QJsonValue();
    // QSettings writes an empty file for a store without keys.
    QTest::newRow("empty") << QByteArray() << false << QJsonValue(false) << QJsonValue();
}

void TestPreferencesStore::damagedFileKeepsWhatReads()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, damaged);
    QFETCH(QJsonValue, dsgvo);
    QFETCH(QJsonValue, counter);

    QTemporaryDir folder;
    const QString path = storeFileIn(folder.path());
    writeFile(path, text);

    const QJsonObject read = readInAnotherProcess(folder.path());
    QCOMPARE(readValue(read, isDsgvoAccepted.name), dsgvo);
    QCOMPARE(readValue(read, counterForRating.name), counter);
    const QJsonArray copies = read.value(QStringLiteral("damagedFiles")).toArray();
    // One damaged start produces exactly one copy; an intact file produces none.
    QCOMPARE(copies.size(), damaged ? 1 : 0);
    if (damaged) {
        // The damaged file itself, byte for byte, under a dated name beside it.
        const QString copy = copies.first().toString();
        QVERIFY2(copy.startsWith(path + QStringLiteral(".damaged-")), qPrintable(copy));
        QCOMPARE(fileBytes(copy), text);
    }
    // Set right once: the next start finds nothing to report, and reads the same.
    const QJsonObject again = readInAnotherProcess(folder.path());
    // The second start finds no damage, so the first start already left a readable file.
    QCOMPARE(again.value(QStringLiteral("damagedFiles")).toArray(), QJsonArray());
    QCOMPARE(readValue(again, isDsgvoAccepted.name), dsgvo);
}

void TestPreferencesStore::failedWriteIsReportedAndWrittenWithTheNext()
{
    QSignalSpy failed(&StorageProblems::shared(), &StorageProblems::saveFailed);
    // Starts from a saved false, so the failed writes below can be told apart on disk.
    QVERIFY(m_store->setValue(isRatingAlreadyDone, false));
    {
        // As on a full disk: the file cannot be written again.
        const FileSizeLimit fullDisk(8);
        QVERIFY(fullDisk.isSet());
        QVERIFY(!m_store->setValue(isRatingAlreadyDone, true));
        QVERIFY(!m_store->setValue(counterForRating, 2));
    }
    QCOMPARE(failed.size(), 1); // once for the run of failures
    QVERIFY(StorageProblems::shared().isFailingToSave());
    // Kept in memory meanwhile.
    QCOMPARE(m_store->value(isRatingAlreadyDone), true);
    QCOMPARE(readValue(readInAnotherProcess(m_folder.path()), isRatingAlreadyDone.name), false);

    // The next successful save writes every pending value, including the two that failed, and
    // clears the failing state.
    QVERIFY(m_store->setValue(isYoutubeDsgvoAccepted, true));
    QVERIFY(!StorageProblems::shared().isFailingToSave());
    const QJsonObject restarted = readInAnotherProcess(m_folder.path());
    QCOMPARE(readValue(restarted, isRatingAlreadyDone.name), true);
    QCOMPARE(readValue(restarted, counterForRating.name), 2);
    QCOMPARE(readValue(restarted, isYoutubeDsgvoAccepted.name), true);
}

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
