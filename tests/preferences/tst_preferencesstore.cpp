#include "preferences/PreferencesStore.h"
#include "StoreLocation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace PreferenceKeys;

class TestPreferencesStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshStoreReadsDefaults();
    void writesReachAnotherProcessAtOnce();
    void removedKeysReadAsAbsentElsewhere();
    void mistypedValuesReadAsDefaults_data();
    void mistypedValuesReadAsDefaults();

private:
    // The store as a second process reads it: key -> {present, value}.
    QJsonObject readInAnotherProcess();

    QTemporaryDir m_folder;
    PreferencesStore *m_store = nullptr;
};

void TestPreferencesStore::initTestCase()
{
    QVERIFY(m_folder.isValid());
    useStoreIn(m_folder.path());
    m_store = &PreferencesStore::standard();
}

QJsonObject TestPreferencesStore::readInAnotherProcess()
{
    QProcess reader;
    reader.start(QStringLiteral(PREFERENCES_STORE_HELPER), {m_folder.path()});
    if (!reader.waitForFinished(20000) || reader.exitCode() != 0) {
        qWarning() << reader.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

void TestPreferencesStore::freshStoreReadsDefaults()
{
    QCOMPARE(m_store->value(firstAppStartAt), std::nullopt);
    QCOMPARE(m_store->value(isOnboardingFinished), false);
    QCOMPARE(m_store->value(isDsgvoAccepted), false);
    QCOMPARE(m_store->value(isYoutubeDsgvoAccepted), false);
    QCOMPARE(m_store->value(counterForRating), std::nullopt);
    QCOMPARE(m_store->value(isRatingAlreadyDone), false);
    QCOMPARE(m_store->value(calculations), QVariantList());
    QCOMPARE(m_store->value(currentCalculation), std::nullopt);
    QCOMPARE(m_store->value(currentSelectedCalculation), std::nullopt);
    QCOMPARE(m_store->value(lastHistoryDataBaseVersion), 0);
    QVERIFY(!m_store->contains(counterForRating));
    QVERIFY(!m_store->contains(firstAppStartAt));
    QVERIFY(!m_store->contains(calculations));
}

void TestPreferencesStore::writesReachAnotherProcessAtOnce()
{
    const QDateTime firstStart(QDate(2026, 3, 1), QTime(8, 30, 15, 250), Qt::UTC);
    const QVariantMap record{{QStringLiteral("_latexString"), QStringLiteral("\\frac{1}{?}")},
        {QStringLiteral("inputParameters"),
            QVariantMap{{QStringLiteral("Teil"), QStringLiteral("1")}}}};
    m_store->setValue(firstAppStartAt, firstStart);
    m_store->setValue(isOnboardingFinished, true);
    m_store->setValue(isDsgvoAccepted, true);
    m_store->setValue(isYoutubeDsgvoAccepted, false);
    m_store->setValue(counterForRating, 4);
    m_store->setValue(isRatingAlreadyDone, true);
    m_store->setValue(calculations, QVariantList{record, record});
    m_store->setValue(currentCalculation, record);
    m_store->setValue(currentSelectedCalculation, QVariantMap());
    m_store->setValue(lastHistoryDataBaseVersion, -1);

    const auto present = [](const QJsonValue &value) {
        return QJsonObject{{QStringLiteral("present"), true}, {QStringLiteral("value"), value}};
    };
    const QJsonObject recordJson = QJsonObject::fromVariantMap(record);
    const QJsonObject expected{
        {firstAppStartAt.name, present(QStringLiteral("2026-03-01T08:30:15.250Z"))},
        {isOnboardingFinished.name, present(true)},
        {isDsgvoAccepted.name, present(true)},
        {isYoutubeDsgvoAccepted.name, present(false)},
        {counterForRating.name, present(4)},
        {isRatingAlreadyDone.name, present(true)},
        {calculations.name, present(QJsonArray{recordJson, recordJson})},
        {currentCalculation.name, present(recordJson)},
        {currentSelectedCalculation.name, present(QJsonObject())},
        {lastHistoryDataBaseVersion.name, present(-1)},
    };
    QCOMPARE(readInAnotherProcess(), expected);
}

void TestPreferencesStore::removedKeysReadAsAbsentElsewhere()
{
    m_store->setValue(counterForRating, 5);
    m_store->setValue(calculations, QVariantList{QVariantMap()});
    m_store->remove(counterForRating);
    m_store->remove(calculations);
    m_store->remove(currentCalculation);

    QVERIFY(!m_store->contains(counterForRating));
    const QJsonObject read = readInAnotherProcess();
    const QJsonObject absent{{QStringLiteral("present"), false}, {QStringLiteral("value"), {}}};
    QCOMPARE(read.value(counterForRating.name).toObject(), absent);
    QCOMPARE(read.value(currentCalculation.name).toObject(), absent);
    QCOMPARE(read.value(calculations.name).toObject(),
        (QJsonObject{{QStringLiteral("present"), false}, {QStringLiteral("value"), QJsonArray()}}));
}

void TestPreferencesStore::mistypedValuesReadAsDefaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QJsonValue>("read");

    const QVariantMap map{{QStringLiteral("a"), 1}};
    QTest::newRow("bool from unknown text")
        << isDsgvoAccepted.name << QVariant(u"maybe"_qs) << QJsonValue(false);
    QTest::newRow("bool from dictionary")
        << isRatingAlreadyDone.name << QVariant(map) << QJsonValue(false);
    QTest::newRow("bool from text")
        << isOnboardingFinished.name << QVariant(u"true"_qs) << QJsonValue(false);
    QTest::newRow("integer from text")
        << lastHistoryDataBaseVersion.name << QVariant(u"-1"_qs) << QJsonValue(0);
    QTest::newRow("integer from int")
        << lastHistoryDataBaseVersion.name << QVariant(-1) << QJsonValue(-1);
    QTest::newRow("integer from list")
        << lastHistoryDataBaseVersion.name << QVariant(QVariantList{1, 2}) << QJsonValue(0);
    QTest::newRow("optional integer from text")
        << counterForRating.name << QVariant(u"five"_qs) << QJsonValue();
    QTest::newRow("date from text")
        << firstAppStartAt.name << QVariant(u"yesterday"_qs) << QJsonValue();
    QTest::newRow("array from text")
        << calculations.name << QVariant(u"history"_qs) << QJsonValue(QJsonArray());
    QTest::newRow("array from dictionary")
        << calculations.name << QVariant(map) << QJsonValue(QJsonArray());
    QTest::newRow("dictionary from list")
        << currentCalculation.name << QVariant(QVariantList{map, map}) << QJsonValue();
    QTest::newRow("dictionary from number")
        << currentSelectedCalculation.name << QVariant(7) << QJsonValue();
}

void TestPreferencesStore::mistypedValuesReadAsDefaults()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(QJsonValue, read);

    QSettings raw(storeFileIn(m_folder.path()), PreferencesStore::format());
    raw.setValue(key, stored);
    raw.sync();
    QCOMPARE(readInAnotherProcess().value(key).toObject().value(QStringLiteral("value")), read);
}

QTEST_GUILESS_MAIN(TestPreferencesStore)
#include "tst_preferencesstore.moc"
