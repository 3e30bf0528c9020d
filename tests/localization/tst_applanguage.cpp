/*
 * Checks AppLanguage's choice of language. It covers the exact list of supported codes and its
 * order, the case-sensitive isSupported, the mapping of the system's UI language list to a
 * supported code with English as the fallback, the priority among a request, a stored setting and
 * the system, and one distinct native name per code.
 */
#include "localization/AppLanguage.h"

#include <QtTest>

class TestAppLanguage : public QObject
{
    Q_OBJECT

private slots:
    void supportsTheTutorialLanguages();
    void fromUiLanguages_data();
    void fromUiLanguages();
    void choose_data();
    void choose();
    void everyLanguageHasItsOwnName();
};

void TestAppLanguage::supportsTheTutorialLanguages()
{
    // The list is compared in order, so both its order and its members are fixed.
    QCOMPARE(AppLanguage::supported(),
             (QStringList{"de", "zh", "ja", "en", "es", "ko", "pt", "ru", "fr", "id", "hi", "zh-Hant"}));
    // Codes match exactly: "zh-hant" and "DE" are rejected, as are the empty code and unsupported
    // ones.
    QVERIFY(!AppLanguage::isSupported("zh-hant"));
    QVERIFY(!AppLanguage::isSupported("it"));
    QVERIFY(!AppLanguage::isSupported("none"));
    QVERIFY(!AppLanguage::isSupported(""));
    QVERIFY(!AppLanguage::isSupported("DE"));
}

void TestAppLanguage::fromUiLanguages_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    // Region and script are stripped to find a supported code.
    QTest::newRow("German with region") << QStringList{"de-AT", "de", "en-US"} << "de";
    // Entries are tried in order: it-IT maps to nothing, so ja-JP gives "ja".
    QTest::newRow("first supported wins") << QStringList{"it-IT", "ja-JP", "en"} << "ja";
    QTest::newRow("script and region") << QStringList{"zh-Hant-TW"} << "zh-Hant";
    QTest::newRow("Simplified script") << QStringList{"zh-Hans-CN"} << "zh";
    QTest::newRow("Simplified in Hong Kong") << QStringList{"zh-Hans-HK"} << "zh";
    QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh";
    // Taiwan, Hong Kong and Macao give Traditional Chinese even without a script; Hans, or zh
    // alone, gives "zh".
    QTest::newRow("Taiwan") << QStringList{"zh-TW"} << "zh-Hant";
    QTest::newRow("Hong Kong, underscore") << QStringList{"zh_HK"} << "zh-Hant";
    QTest::newRow("Macao") << QStringList{"zh-MO"} << "zh-Hant";
    QTest::newRow("Traditional script alone") << QStringList{"zh-Hant"} << "zh-Hant";
    QTest::newRow("underscore form") << QStringList{"pt_BR"} << "pt";
    QTest::newRow("upper case") << QStringList{"KO-KR"} << "ko";
    // With nothing that maps, including the C locale or an empty list, the result is "en".
    QTest::newRow("nothing supported") << QStringList{"it-IT", "nl"} << "en";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("empty list") << QStringList{} << "en";
    QTest::newRow("empty entry first") << QStringList{"", "hi-IN"} << "hi";
}

void TestAppLanguage::fromUiLanguages()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(AppLanguage::fromUiLanguages(uiLanguages), language);
}

void TestAppLanguage::choose_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    // A request beats a stored setting, which beats the system; an unsupported value is passed
    // over, e.g. request "it" with stored "ru" gives "ru".
    QTest::newRow("system only") << "" << "" << QStringList{"fr-CA"} << "fr";
    QTest::newRow("setting over system") << "" << "ru" << QStringList{"fr-CA"} << "ru";
    QTest::newRow("request over setting") << "id" << "ru" << QStringList{"fr-CA"} << "id";
    QTest::newRow("unsupported request") << "it" << "ru" << QStringList{"fr-CA"} << "ru";
    QTest::newRow("unsupported setting") << "" << "xx" << QStringList{"es-MX"} << "es";
    QTest::newRow("nothing supported") << "it" << "nl" << QStringList{"sv"} << "en";
    QTest::newRow("stored Traditional Chinese") << "" << "zh-Hant" << QStringList{"zh-CN"} << "zh-Hant";
}

void TestAppLanguage::choose()
{
    QFETCH(QString, requested);
    QFETCH(QString, stored);
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(AppLanguage::choose(requested, stored, uiLanguages), language);
}

void TestAppLanguage::everyLanguageHasItsOwnName()
{
    QSet<QString> names;
    for (const QString &code : AppLanguage::supported())
        names.insert(AppLanguage::nativeName(code));
    // An empty name is dropped, so a missing name, like a duplicate, leaves fewer names than
    // codes.
    names.remove(QString());
    QCOMPARE(names.size(), AppLanguage::supported().size());
}

QTEST_GUILESS_MAIN(TestAppLanguage)
#include "tst_applanguage.moc"
