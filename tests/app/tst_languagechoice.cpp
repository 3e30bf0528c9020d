// The language chosen inside the running app, in a real window: the side
// menu's language row opens the list of languages, each by its own name;
// choosing French redraws the input page and the open solution in French,
// numbers with decimal commas, leaves the stored records as they were, and
// is the language of the next start.
#include "LaunchedApp.h"
#include "QmlPlugins.h"
#include "history/CalcManager.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedText.h"
#include "preferences/PreferencesStore.h"

#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

namespace {

// The parent and the child process started with --start-again share this variable name, so the
// child finds the same data folder the first launch stored its choice in.
const char folderVariable[] = "OVRA_LANGUAGE_CHOICE_FOLDER";

// Depth-first search for every visible item under root with a matching objectName; a hidden item
// cuts off its whole subtree, so labels on hidden pages are skipped. A null root gives an empty
// list.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root || !root->isVisible())
        return found;
    if (root->objectName() == objectName)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += itemsNamed(child, objectName);
    return found;
}

// Finds the item "field<tag>", for example "field1", takes the object in its "field" property and
// reads its "text"; if either is missing it returns an empty string, so a QCOMPARE fails on a
// visible value instead of crashing.
QString fieldText(const LaunchedApp &app, int tag)
{
    QQuickItem *field = app.item(QStringLiteral("field%1").arg(tag));
    QObject *state = field ? field->property("field").value<QObject *>() : nullptr;
    return state ? state->property("text").toString() : QString();
}

// The same lookup as fieldText, reading "placeholder", which the test checks as the field's
// visible label.
QString fieldLabel(const LaunchedApp &app, int tag)
{
    QQuickItem *field = app.item(QStringLiteral("field%1").arg(tag));
    QObject *state = field ? field->property("field").value<QObject *>() : nullptr;
    return state ? state->property("placeholder").toString() : QString();
}

// Reads one property of each item as a string, in the order of the items; it is paired with
// itemsNamed to gather step titles and formula latex.
QStringList texts(const QList<QQuickItem *> &items, const char *property)
{
    QStringList list;
    for (QQuickItem *item : items)
        list.append(item->property(property).toString());
    return list;
}

// A second start of the app on the same stored data: prints what it speaks.
int startAgain(const QString &folder)
{
    // Gets only the folder, unlike initTestCase, which passes "en"; the three printed lines
    // (installed language, dot key text, first tab title) are what choiceSurvivesARestart expects
    // to read as "fr", ",", "Saisie".
    LaunchedApp::prepare(folder);
    LaunchedApp app;
    std::printf("%s\n%s\n%s\n", qPrintable(installedLanguage()),
                qPrintable(app.item(QStringLiteral("keyDot"))->property("text").toString()),
                qPrintable(app.item(QStringLiteral("tabButton0"))->property("text").toString()));
    return 0;
}

} // namespace

// The slots depend on running in declaration order, as QtTest runs them: each one leaves the app
// in the state the next needs, from the English solution, to the open language list, to the stored
// French choice.
class TestLanguageChoice : public QObject
{
    Q_OBJECT

public:
    explicit TestLanguageChoice(const QString &folder) : m_folder(folder) {}

private slots:
    void initTestCase();
    void languageRowOpensTheListOfLanguages();
    void choosingFrenchRedrawsInputAndSolution();
    void choiceSurvivesARestart();
    void cleanupTestCase();

private:
    QString m_folder;
    // A single app for the whole test case, created in initTestCase and released in
    // cleanupTestCase.
    std::unique_ptr<LaunchedApp> m_app;
    // The latex of the newest record taken while in English, so the French step can show that the
    // record was not rewritten.
    QString storedLatex;
    QVariantMap storedInputs;
};

void TestLanguageChoice::initTestCase()
{
    // English at first, so the solution, the dot key and the highlighted language row all start in
    // English.
    LaunchedApp::prepare(m_folder, QStringLiteral("en"));
    m_app = std::make_unique<LaunchedApp>();
    QVERIFY(m_app->window());

    // The part 12.5 of the whole 250, solved in English.
    m_app->click(QStringLiteral("field1"));
    // Keys 1, 2, dot, 5 give "12.5" in field 1, and 2, 5, 0 give "250" in field 2; the dot key
    // types "." in English.
    for (const char *key : {"key1", "key2", "keyDot", "key5"})
        m_app->click(QString::fromLatin1(key));
    m_app->click(QStringLiteral("field2"));
    for (const char *key : {"key2", "key5", "key0"})
        m_app->click(QString::fromLatin1(key));
    QCOMPARE(fieldText(*m_app, 1), QStringLiteral("12.5"));
    m_app->click(QStringLiteral("calculateButton"));
    // A visible formula label means the solution page has been drawn.
    QTRY_VERIFY(!itemsNamed(m_app->window()->contentItem(), QStringLiteral("mathLabel")).isEmpty());
    // The first entry of the stored list is taken as the record just made; its Part input keeps
    // the point form "12.5".
    const Calculation newest = CalcManager::shared().calculations().constFirst();
    storedLatex = newest.latexString();
    QCOMPARE(newest.inputParameters().value(QStringLiteral("Part")), QStringLiteral("12.5"));
}

void TestLanguageChoice::languageRowOpensTheListOfLanguages()
{
    // Section 0, row 4 is the language row; the French menu later titles it "Langue".
    QVERIFY(m_app->chooseMenuRow(0, 4));
    QQuickItem *table = nullptr;
    // The list appears only after the row's action has run, so the item is polled; the assignment
    // keeps the pointer for the checks below.
    QTRY_VERIFY((table = m_app->item(QStringLiteral("selectionTable"))) != nullptr);
    QQuickItem *english = nullptr;
    QTRY_VERIFY((english = m_app->item(QStringLiteral("selectionRow3"))) != nullptr);

    // The list has one row per supported language.
    QCOMPARE(table->property("count").toInt(), AppLanguage::supported().size());
    QCOMPARE(english->height(), 40.0);
    QVERIFY(english->property("highlighted").toBool());
    // The row's name may sit in "text" or in "modelData"; whichever is not empty must be
    // "English", the language named in itself.
    QCOMPARE(english->property("text").toString().isEmpty() ? english->property("modelData").toString()
                                                            : english->property("text").toString(),
             QStringLiteral("English"));
    // Only the current language's row is highlighted; row 0 is not English here.
    QVERIFY(!m_app->item(QStringLiteral("selectionRow0"))->property("highlighted").toBool());
    // For review: the list over the menu, once it has faded in.
    QTest::qWait(500);
    m_app->waitForFrame();
    m_app->window()->grabWindow().save(QCoreApplication::applicationDirPath() + QStringLiteral("/language-list.png"));
}

void TestLanguageChoice::choosingFrenchRedrawsInputAndSolution()
{
    // The row is found from the index of "fr" in the supported list, so a change in the list's
    // order moves the row without breaking the test.
    const int french = int(AppLanguage::supported().indexOf(QStringLiteral("fr")));
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = m_app->item(QStringLiteral("selectionRow%1").arg(french))) != nullptr);
    QCOMPARE(row->property("modelData").toString(), QStringLiteral("Français"));
    m_app->click(row);
    // Choosing a row closes the list first and then the menu.
    QTRY_VERIFY(m_app->item(QStringLiteral("selectionTable")) == nullptr);
    QTRY_VERIFY(m_app->menuHidden());

    // The input page.
    QCOMPARE(installedLanguage(), QStringLiteral("fr"));
    // The point turns into a decimal comma, so "12.5" reads "12,5", while "250", with no decimal
    // part, stays as it was.
    QCOMPARE(fieldText(*m_app, 1), QStringLiteral("12,5"));
    QCOMPARE(fieldText(*m_app, 2), QStringLiteral("250"));
    QCOMPARE(fieldLabel(*m_app, 1), QStringLiteral("Partie"));
    QCOMPARE(m_app->item(QStringLiteral("keyDot"))->property("text").toString(), QStringLiteral(","));
    QCOMPARE(m_app->item(QStringLiteral("tabButton0"))->property("text").toString(), QStringLiteral("Saisie"));

    // The open solution.
    QTRY_VERIFY(texts(itemsNamed(m_app->window()->contentItem(), QStringLiteral("stepTitleLabel")), "text")
                    .contains(QStringLiteral("Étape 1    Transformer")));
    // Formulas come from the latex of every visible math label; in TeX math, the braces in
    // "12{,}5" stop the comma from adding a space after it.
    const QStringList formulas = texts(itemsNamed(m_app->window()->contentItem(), QStringLiteral("mathLabel")), "latex");
    QVERIFY2(formulas.join(u'\n').contains(QStringLiteral("12{,}5")), qPrintable(formulas.join(u'\n')));
    QVERIFY2(formulas.join(u'\n').contains(QStringLiteral("\\text{pourcentage}")), qPrintable(formulas.join(u'\n')));
    QVERIFY(!formulas.join(u'\n').contains(QStringLiteral("12.5")));

    // The stored record is as it was; the choice is stored.
    const Calculation newest = CalcManager::shared().calculations().constFirst();
    // Switching language only changes the display: the stored latex and the "Part" input are
    // exactly as they were in English.
    QCOMPARE(newest.latexString(), storedLatex);
    QCOMPARE(newest.inputParameters().value(QStringLiteral("Part")), QStringLiteral("12.5"));
    QCOMPARE(PreferencesStore::standard().value(PreferenceKeys::appLanguage), QStringLiteral("fr"));

    // The menu speaks French.
    QVERIFY(m_app->openMenu());
    QCOMPARE(m_app->menuRow(0, 0)->property("title").toString(), QStringLiteral("Calculer"));
    QCOMPARE(m_app->menuRow(0, 4)->property("title").toString(), QStringLiteral("Langue"));
    // Every section header too.
    for (int section : {1, 2, 3}) {
        // Headers 1 to 3 are each checked against a leading space plus the localized text, looked
        // up now that French is installed.
        QQuickItem *header = m_app->item(QStringLiteral("menuHeader%1").arg(section));
        QVERIFY(header);
        const QString expected = QLatin1Char(' ') + localizedText(section == 1 ? QStringLiteral("Visit us:")
                                                                  : section == 2 ? QStringLiteral("All in one:")
                                                                                 : QStringLiteral("Other apps:"));
        QVERIFY(!header->childItems().isEmpty());
        // The header's text is read from its first child item.
        QCOMPARE(header->childItems().constFirst()->property("text").toString(), expected);
    }
    m_app->waitForFrame();
    m_app->window()->grabWindow().save(QCoreApplication::applicationDirPath() + QStringLiteral("/language-menu-fr.png"));
}

void TestLanguageChoice::choiceSurvivesARestart()
{
    // Runs this same binary again with --start-again and the data folder in the environment; main
    // sends that run to startAgain, and the wait is bounded at 60 seconds.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), m_folder);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--start-again")});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    // SkipEmptyParts drops the empty piece after the final newline, so exactly three lines are
    // compared.
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, (QStringList{"fr", ",", "Saisie"}));
}

void TestLanguageChoice::cleanupTestCase()
{
    // The app is released while the test case is still running, before main's temporary folder is
    // removed.
    m_app.reset();
}

int main(int argc, char *argv[])
{
    // The application object is created before the arguments are checked, so the child process can
    // build its window too.
    QGuiApplication application(argc, argv);
    if (application.arguments().contains(QStringLiteral("--start-again")))
        return startAgain(qEnvironmentVariable(folderVariable));
    // The temporary folder is removed when main returns; its path reaches the child only through
    // the environment variable.
    QTemporaryDir folder;
    TestLanguageChoice test(folder.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languagechoice.moc"
