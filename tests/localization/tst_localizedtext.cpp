/*
 * Checks translation lookup. installTranslation reports whether a table loaded and leaves the
 * locale alone on failure. localizedText looks a key up without regard to its comment and shows
 * the key itself when there is no entry. Every catalogue key has exactly one English entry that
 * obeys the placeholder rules. The LocalizedString constants keep their first text at a fixed
 * address until lookUpAgain. cleanup installs "none" after each data row, so every row starts with
 * no table.
 */
#include "localization/KeyCatalogue.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"

#include <QLocale>
#include <QSet>
#include <QTranslator>
#include <QtTest>

using Accessor = const QString &(*)();
// Registers the function pointer type so it can be used as a QTest column.
Q_DECLARE_METATYPE(Accessor)

class TestLocalizedText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { installTranslation(QStringLiteral("none")); }

    void installReportsWhetherATableWasLoaded_data();
    void installReportsWhetherATableWasLoaded();
    void lookup_data();
    void lookup();
    void commentTakesNoPartInTheLookup_data();
    void commentTakesNoPartInTheLookup();
    void everyKeyHasOneEnglishEntry();
    void sharedConstantKeepsItsFirstText_data();
    void sharedConstantKeepsItsFirstText();
};

void TestLocalizedText::installReportsWhetherATableWasLoaded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("English") << "en" << true;
    QTest::newRow("none") << "none" << false;
    QTest::newRow("unknown language") << "xx" << false;
    QTest::newRow("empty code") << "" << false;
}

void TestLocalizedText::installReportsWhetherATableWasLoaded()
{
    QFETCH(QString, language);
    QFETCH(bool, loaded);
    // Swahili is set first, so an English locale can only come from installing "en"; after a
    // failed install the locale is still English.
    QLocale::setDefault(QLocale(QLocale::Swahili));
    installTranslation(QStringLiteral("en"));
    // Only "en" loads; "none", unknown and empty codes return false.
    QCOMPARE(installTranslation(language), loaded);
    // A failed install leaves no table behind: identifier keys show themselves.
    QCOMPARE(localizedText(QStringLiteral("dsgvoAccept")) == QLatin1String("dsgvoAccept"), !loaded);
    // The table's language is the app's locale.
    QCOMPARE(QLocale().language(), QLocale::English);
}

void TestLocalizedText::lookup_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en: English-text key") << "en" << "Clear History" << "Clear History";
    // A key need not equal its English text: "Calculate Title" shows as "Calculate".
    QTest::newRow("en: reworded English-text key") << "en" << "Calculate Title" << "Calculate";
    QTest::newRow("en: identifier key") << "en" << "dsgvoAccept" << "Accept";
    QTest::newRow("en: application title") << "en" << "Percentage Calculator" << "Percentage Calculator";
    // Formula symbols hold LaTeX, with the percent sign escaped.
    QTest::newRow("en: formula symbol is LaTeX") << "en" << "KZfull" << "100\\%";
    QTest::newRow("en: field label") << "en" << "UIKZwhole" << "Whole";
    // A key with no entry comes back unchanged, including non-ASCII and empty keys.
    QTest::newRow("en: missing key") << "en" << "noSuchKey" << "noSuchKey";
    QTest::newRow("en: non-ASCII missing key") << "en" << "π ≠ e" << "π ≠ e";
    QTest::newRow("en: empty key") << "en" << "" << "";
    // Splitting error keys at "§" is the error display's job: the lookup
    // takes the whole text as the key.
    QTest::newRow("en: key with arguments is not split")
        << "en" << "notEnoughInputValues§5" << "notEnoughInputValues§5";
    // Without the "§" suffix the same error key finds its entry.
    QTest::newRow("en: §-free error key") << "en" << "notEnoughInputValues"
                                          << "Please fill in two of the three values.";
    // With "none" installed, every key shows itself.
    QTest::newRow("none: English-text key") << "none" << "Clear History" << "Clear History";
    QTest::newRow("none: identifier key") << "none" << "dsgvoTextLite" << "dsgvoTextLite";
    QTest::newRow("none: formula symbol") << "none" << "KZpart" << "KZpart";
}

void TestLocalizedText::lookup()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    installTranslation(language);
    // The key is also passed as the comment.
    QCOMPARE(localizedText(key, key), expected);
}

void TestLocalizedText::commentTakesNoPartInTheLookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Clear as alert action") << "Clear" << "Alert view action -Clear- for clearing history" << "Clear";
    QTest::newRow("Result as page title") << "Result" << "Pagebar title for result view" << "Result";
    QTest::newRow("History from the menu") << "History" << "Left Menu: navigate to history" << "History";
    QTest::newRow("Calculate Title from the menu") << "Calculate Title" << "Left Menu: navigate to calculation" << "Calculate";
    // A comment the table does not know still finds the entry.
    QTest::newRow("comment unknown to the table") << "dsgvoAccept" << "some other note" << "Accept";
    QTest::newRow("no comment") << "dsgvoDecline" << "" << "Decline";
}

void TestLocalizedText::commentTakesNoPartInTheLookup()
{
    QFETCH(QString, key);
    QFETCH(QString, comment);
    QFETCH(QString, expected);
    QVERIFY(installTranslation(QStringLiteral("en")));
    QCOMPARE(localizedText(key, comment), expected);
    // The same text comes back with no comment at all.
    QCOMPARE(localizedText(key), expected);
}

void TestLocalizedText::everyKeyHasOneEnglishEntry()
{
    // Read the table directly, so a key that merely shows itself is caught.
    QTranslator english;
    // Loaded from the resource, apart from what installTranslation does.
    QVERIFY(english.load(QStringLiteral(":/i18n/ovra_en.qm")));
    const QStringList keys = localizationKeys();
    // The catalogue must hold no duplicate keys.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    for (const QString &key : keys) {
        // Looked up in the "Ovra" context; an empty result means the key has no English entry.
        const QString text = english.translate("Ovra", key.toUtf8().constData());
        // "Step" must hold %1 once, "quotedAppTitle" %0 once, and every other text no '%' at all,
        // apart from KZfull, whose text is 100\%.
        QVERIFY2(!text.isEmpty(), qPrintable(key));
        // Title words are joined as they are; symbols are LaTeX; the step
        // word places the step's number, the quotation marks the title.
        if (key == QLatin1String("Step"))
            QCOMPARE(text.count(QLatin1String("%1")), 1);
        else if (key == QLatin1String("quotedAppTitle"))
            QCOMPARE(text.count(QLatin1String("%0")), 1);
        else
            QVERIFY2(!text.contains(QLatin1Char('%')) || key == QLatin1String("KZfull"), qPrintable(key));
    }
}

void TestLocalizedText::sharedConstantKeepsItsFirstText_data()
{
    QTest::addColumn<Accessor>("accessor");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");

    // Each constant is read for the first time here, with no table installed.
    QTest::newRow("fillInYourGivenNumbers") << Accessor(&LocalizedString::fillInYourGivenNumbers) << "Fill in your given numbers:" << "Fill in your given numbers:";
    // The key and the English text can differ, e.g. "Rate" reads "How do you like this app?".
    QTest::newRow("yourInput") << Accessor(&LocalizedString::yourInput) << "Your Input" << "Your Input";
    QTest::newRow("modifiedInput") << Accessor(&LocalizedString::modifiedInput) << "Modified Input" << "Modified Input";
    QTest::newRow("expand") << Accessor(&LocalizedString::expand) << "Expand" << "Expand";
    QTest::newRow("cancelMath") << Accessor(&LocalizedString::cancelMath) << "Cancel (math)" << "Cancel Down";
    QTest::newRow("step") << Accessor(&LocalizedString::step) << "Step" << "Step %1";
    QTest::newRow("convert") << Accessor(&LocalizedString::convert) << "Convert" << "Convert";
    QTest::newRow("multiplication") << Accessor(&LocalizedString::multiplication) << "Multiplication" << "Multiplication";
    QTest::newRow("division") << Accessor(&LocalizedString::division) << "Division" << "Division";
    QTest::newRow("result") << Accessor(&LocalizedString::result) << "Result" << "Result";
    QTest::newRow("kzPart") << Accessor(&LocalizedString::kzPart) << "KZpart" << "\\text{part}";
    QTest::newRow("kzWhole") << Accessor(&LocalizedString::kzWhole) << "KZwhole" << "\\text{whole}";
    QTest::newRow("kzPercent") << Accessor(&LocalizedString::kzPercent) << "KZpercent" << "\\text{percentage}";
    QTest::newRow("kzFull") << Accessor(&LocalizedString::kzFull) << "KZfull" << "100\\%";
    QTest::newRow("uiKzPart") << Accessor(&LocalizedString::uiKzPart) << "UIKZpart" << "Part";
    QTest::newRow("uiKzWhole") << Accessor(&LocalizedString::uiKzWhole) << "UIKZwhole" << "Whole";
    QTest::newRow("uiKzPercent") << Accessor(&LocalizedString::uiKzPercent) << "UIKZpercent" << "Percentage";
    QTest::newRow("uiKzFull") << Accessor(&LocalizedString::uiKzFull) << "UIKZfull" << "Hundred per cent";
    QTest::newRow("recommendedVideoIfUnclear") << Accessor(&LocalizedString::recommendedVideoIfUnclear) << "recommendedVideoIfUnclear" << "Recommended videos if anything is unclear";
    QTest::newRow("touchToUnlock") << Accessor(&LocalizedString::touchToUnlock) << "touchTounlock" << "Touch to unlock";
    QTest::newRow("rate") << Accessor(&LocalizedString::rate) << "Rate" << "How do you like this app?";
    QTest::newRow("cancel") << Accessor(&LocalizedString::cancel) << "Cancel" << "Cancel";
    QTest::newRow("send") << Accessor(&LocalizedString::send) << "Send" << "Send";
    QTest::newRow("thanks") << Accessor(&LocalizedString::thanks) << "Thanks" << "Thank you!";
    QTest::newRow("close") << Accessor(&LocalizedString::close) << "Close" << "Close";
    // The title row takes its key from LocalizedString::appTitleKey.
    QTest::newRow("appTitle") << Accessor(&LocalizedString::appTitle) << LocalizedString::appTitleKey << "Percentage Calculator";
}

void TestLocalizedText::sharedConstantKeepsItsFirstText()
{
    QFETCH(Accessor, accessor);
    QFETCH(QString, key);
    QFETCH(QString, english);
    // Each constant's key must be in the catalogue.
    QVERIFY2(localizationKeys().contains(key), "constant missing from the key catalogue");

    installTranslation(QStringLiteral("none"));
    // With no table installed, the first read gives the key itself, e.g. "Cancel (math)".
    const QString &first = accessor();
    QCOMPARE(first, key);

    QVERIFY(installTranslation(QStringLiteral("en")));
    QCOMPARE(localizedText(key), english);
    // After English is installed the constant keeps the same object and still holds the key, while
    // localizedText already returns the English text.
    QCOMPARE(&accessor(), &first);
    QCOMPARE(accessor(), key);

    // Until the user chooses another language in the app.
    LocalizedString::lookUpAgain();
    // lookUpAgain updates the text in place: the address is unchanged and the text becomes
    // English.
    QCOMPARE(&accessor(), &first);
    QCOMPARE(accessor(), english);
}

QTEST_GUILESS_MAIN(TestLocalizedText)
#include "tst_localizedtext.moc"
