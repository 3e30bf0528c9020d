// The app started in German and in Japanese, chosen by the system, the command
// line or the stored setting: its top bar, tabs and input errors speak the
// language, and a record stored under one language reopens under another with
// empty fields. Each start is a process of its own, as the texts are looked
// up once per process.
#include "AppWindow.h"
#include "look/ViewManager.h"
#include "QmlPlugins.h"
#include "calculate/CalculateViewController.h"
#include "calculate/InputField.h"
#include "history/CalcManager.h"
#include "preferences/PreferencesStore.h"

#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

const char settingsVariable[] = "OVRA_LANGUAGE_TEST_SETTINGS";

struct Run
{
    int exitCode = -1;
    QStringList lines;
};

// This program again, as one start of the app in the given folder.
Run runChild(const QStringList &arguments, const QString &systemLanguages, const QString &settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), systemLanguages);
    environment.insert(QString::fromLatin1(settingsVariable), settings);
    QProcess process;
    process.setProcessEnvironment(environment);
    // Runs this same test binary with the given arguments; its main picks a mode from them and
    // never reaches QTest, so each start is a separate app with its own language lookup.
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // A child that runs longer than 60 s or crashes gives back a default Run, whose exit code of
    // -1 fails the callers' comparisons with 0.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Output is read as UTF-8 to match print, so the Japanese texts compare equal; a line holding
    // a newline would arrive as two entries.
    return {process.exitCode(), out.split(u'\n', Qt::SkipEmptyParts)};
}

void print(const QString &line)
{
    // Writes UTF-8 and one line per call, which is what runChild splits the output back into.
    std::printf("%s\n", line.toUtf8().constData());
}

QString fieldTexts(const CalculateViewController &screen)
{
    // An all-empty screen gives "||", and a screen with 20 in a and 25 in c gives "20||25", as the
    // reopen rows expect.
    return screen.aTextField()->text() + u'|' + screen.bTextField()->text() + u'|'
           + screen.cTextField()->text();
}

QString visibleToastText(QQuickWindow *window)
{
    // Empty unless a toast is shown in this very window and visible; the wait below polls on it
    // becoming non-empty.
    QQuickItem *toast = ViewManager::shownToast();
    return toast && toast->window() == window && toast->isVisible() ? toast->property("text").toString() : QString();
}

// Prints the top bar's title, the two tab titles and the message of an input
// error; leaves pictures of the input page and of a solution on a small phone.
int showTexts()
{
    AppWindow app;
    // Language code only, so a locale named "ja_JP" gives "ja" for the picture file names.
    const QString language = QLocale().name().section(u'_', 0, 0);
    // The first three printed lines follow the order of the texts column: title, input tab, result
    // tab.
    print(app.item(QStringLiteral("toolbarTitle"))->property("text").toString());
    print(app.item(QStringLiteral("tabButton0"))->property("text").toString());
    print(app.item(QStringLiteral("tabButton1"))->property("text").toString());

    // One value alone, 20 in field2, is not enough to calculate, so the error message appears.
    app.click(QStringLiteral("field2"));
    app.clickKeys({QStringLiteral("key2"), QStringLiteral("key0")});
    app.click(QStringLiteral("calculateButton"));
    // Gives exit code 1 when no message shows within qWaitFor's default wait, and the parent's
    // comparison with 0 fails.
    if (!QTest::qWaitFor([&] { return !visibleToastText(app.window()).isEmpty(); }))
        return 1;
    print(visibleToastText(app.window()));
    // Shrinks to 320x568 only for the picture, waits 300 ms for the layout, then restores the
    // earlier size so the following steps run as before.
    const auto savePhonePicture = [&app, &language](const char *what) {
        const QSize size = app.window()->size();
        app.window()->resize(320, 568);
        QTest::qWait(300);
        app.window()->grabWindow().save(QStringLiteral("screenshot-%1-%2.png").arg(language, what));
        app.window()->resize(size);
    };
    savePhonePicture("input-error");

    // With 5 in field1 there are now two values, so calculating succeeds and the solution page,
    // page 1, is shown.
    app.click(QStringLiteral("field1"));
    app.clickKeys({QStringLiteral("key5")});
    app.click(QStringLiteral("calculateButton"));
    if (!QTest::qWaitFor([&] { return app.showsPage(1); }))
        return 1;
    savePhonePicture("solution");
    return 0;
}

int rememberLanguage(const QString &language)
{
    // Writes to the settings folder set by prepareProcess; a later start given the same folder
    // reads it.
    PreferencesStore::standard().setValue(PreferenceKeys::appLanguage, language);
    return 0;
}

// 20 as the part and 25 as the percentage calculated: a record keyed by this
// language's labels.
int calculate()
{
    // field1 and field3 come back as fields a and c in fieldTexts, which is why reopening in
    // German prints "20||25".
    AppWindow app;
    app.click(QStringLiteral("field1"));
    app.clickKeys({QStringLiteral("key2"), QStringLiteral("key0")});
    app.click(QStringLiteral("field3"));
    app.clickKeys({QStringLiteral("key2"), QStringLiteral("key5")});
    app.click(QStringLiteral("calculateButton"));
    return QTest::qWaitFor([&] { return app.showsPage(1); }) ? 0 : 1;
}

// The newest record picked as in the history screen, then a fresh calculate screen.
int reopenNewest()
{
    CalcManager &store = CalcManager::shared();
    // An empty store in this settings folder means the calculating start left nothing, reported as
    // exit code 1.
    if (store.calculations().isEmpty())
        return 1;
    // The selection is made before the window exists, so the calculate screen it builds starts
    // from this record.
    store.setCurrentSelectedCalculation(store.calculations().first());
    AppWindow app;
    // Exactly one line is printed, matching the one-element list the parent compares with.
    print(fieldTexts(*app.calculate()));
    return 0;
}

} // namespace

class TestLanguageScreen : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheChosenLanguage_data();
    void startsInTheChosenLanguage();
    void recordFromAnotherLanguageOpensWithEmptyFields_data();
    void recordFromAnotherLanguageOpensWithEmptyFields();
};

void TestLanguageScreen::startsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("systemLanguages"); // as in the LANGUAGE variable
    QTest::addColumn<QString>("stored");          // the language setting
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("texts");       // title, input tab, result tab, error

    const QStringList german{"Berechnen", "Eingabe", "Ergebnis", "Bitte trage zwei der drei Werte ein."};
    const QStringList japanese{"計算", "入力", "答え", "3つの値のうち2つを入力してください。"};
    // "it:ja" expecting Japanese shows that a first system language the app has no texts for gives
    // way to the next one.
    QTest::newRow("German from the system") << "de_AT:en" << "" << QStringList{} << german;
    QTest::newRow("Japanese from the system") << "it:ja" << "" << QStringList{} << japanese;
    // The command line wins over both a German system and a German stored setting.
    QTest::newRow("Japanese from the command line")
        << "de" << "de" << QStringList{"--locale", "ja"} << japanese;
    // The stored setting wins over the system languages.
    QTest::newRow("German from the setting") << "ja" << "de" << QStringList{} << german;
}

void TestLanguageScreen::startsInTheChosenLanguage()
{
    QFETCH(QString, systemLanguages);
    QFETCH(QString, stored);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);

    // A fresh folder per row, so a setting stored in one row never reaches another.
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    if (!stored.isEmpty())
        QCOMPARE(runChild({"--remember-language", stored}, "en", settings.path()).exitCode, 0);
    const Run run = runChild(QStringList{"--show-texts"} + arguments, systemLanguages, settings.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines, texts);
}

void TestLanguageScreen::recordFromAnotherLanguageOpensWithEmptyFields_data()
{
    QTest::addColumn<QString>("reopenedIn");
    QTest::addColumn<QString>("fields");
    // Only the language the record was made in keeps the values; each other language gives empty
    // fields.
    QTest::newRow("same language") << "de" << "20||25";
    QTest::newRow("Japanese") << "ja" << "||";
    QTest::newRow("English") << "en" << "||";
}

void TestLanguageScreen::recordFromAnotherLanguageOpensWithEmptyFields()
{
    QFETCH(QString, reopenedIn);
    QFETCH(QString, fields);

    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    // The record is always made in German; only the reopening start's language varies.
    QCOMPARE(runChild({"--calculate"}, "de", settings.path()).exitCode, 0);
    const Run reopened = runChild({"--reopen-newest"}, reopenedIn, settings.path());
    QCOMPARE(reopened.exitCode, 0);
    QCOMPARE(reopened.lines, QStringList{fields});
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // Used only in the parent, when no folder was passed in; it is removed when main returns.
    QTemporaryDir ownSettings;
    const QString settingsFolder = qEnvironmentVariableIsSet(settingsVariable)
                                       ? qEnvironmentVariable(settingsVariable)
                                       : ownSettings.path();
    const QStringList arguments = application.arguments();
    // Gives the argument after the option, or an empty string when the option is absent or is the
    // last argument.
    const auto valueAfter = [&arguments](const char *option) {
        const qsizetype at = arguments.indexOf(QString::fromLatin1(option));
        return at >= 0 ? arguments.value(at + 1) : QString();
    };
    // Settings folder and locale are set before any mode builds an AppWindow; without --locale an
    // empty string is passed.
    AppWindow::prepareProcess(settingsFolder, valueAfter("--locale"));

    if (arguments.contains(QStringLiteral("--show-texts")))
        return showTexts();
    if (arguments.contains(QStringLiteral("--remember-language")))
        return rememberLanguage(valueAfter("--remember-language"));
    if (arguments.contains(QStringLiteral("--calculate")))
        return calculate();
    if (arguments.contains(QStringLiteral("--reopen-newest")))
        return reopenNewest();

    // With no mode argument this is the parent: the test slots run and start children of their
    // own.
    TestLanguageScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagescreen.moc"
