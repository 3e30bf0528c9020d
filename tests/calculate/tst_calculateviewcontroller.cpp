// The calculate screen's logic without a window: keypad editing, field
// states, the calculate action, clear-all and the inputs kept in the history.
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "LanguageSwitch.h"
#include "preferences/PreferencesStore.h"
#include "calculate/CalculateViewController.h"
#include "calculate/ErrorManager.h"
#include "calculate/InputField.h"
#include "calculate/IsCalculating.h"
#include "calculate/TextFieldManager.h"
#include "engine/output/LatexFormatting.h"
#include "engine/output/OvraStringOutput.h"
#include "history/CalcManager.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "solution/SolutionViewController.h"

#include "../preferences/StoreLocation.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Test class for the calculate screen: each private slot is a Qt Test case, each _data slot feeds
// rows to its partner, and the members below are fixtures that init rebuilds and cleanup tears
// down around every case.
class TestCalculateViewController : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any case and sets up what every case shares: the storage folder,
    // application names, the English translation and the analytics sink.
    void initTestCase();
    // Runs before each case so every case starts from an empty history, no recorded events and a
    // freshly loaded, appeared screen.
    void init();
    // Runs after each case and undoes the state that init does not rebuild itself.
    void cleanup();

    // Rows give the text, the selection, the keypad value and the expected text and cursor;
    // keypadInsertion runs once per row.
    void keypadInsertion_data();
    void keypadInsertion();
    void deletion_data();
    void deletion();
    void keyWithoutCurrentFieldGoesToTheFirstEmptyOne_data();
    void keyWithoutCurrentFieldGoesToTheFirstEmptyOne();
    void appearingKeepsAnEditableFieldCurrent();
    void keysWaitWhileCalculating();
    void hardwareKeys_data();
    void hardwareKeys();
    void tabMovesInReadingOrder_data();
    void tabMovesInReadingOrder();
    void thirdFieldDisabledOnceTwoAreFilled();

    void calculateStoresAndShowsSolution();
    void storedProblemShowsTheGivenValues_data();
    void storedProblemShowsTheGivenValues();
    void sameProblemTwiceKeepsOneRecord();
    void notEnoughInputValuesColoursEmptyFields();
    void otherErrorsColourTheFieldRed();
    void errorMessage_data();
    void errorMessage();

    void clearAllEmptiesEverything();
    void clearAllWithoutSolutionPagePostsNotification();
    void clearAllWhileCalculatingOnlyResetsFrames();

    void loadRestoresSelectedRecord();
    void loadRestoresCurrentRecord();
    void disappearingKeepsInputs();
    void languageWithDecimalComma();

private:
    // Sets all three inputs directly and then re-runs viewDidAppear, so field states such as the
    // disabled third field match the new texts.
    void fill(const QString &a, const QString &b, const QString &c);

    // Temporary folder handed to keepStoredDataIn, so stored data from these cases stays out of
    // any real location.
    QTemporaryDir settingsFolder;
    // The screen under test; init creates a new one for every case.
    std::unique_ptr<CalculateViewController> screen;
    // The solution page is owned here and the screen only gets a raw pointer to it, which is why
    // cleanup destroys the screen first.
    std::unique_ptr<SolutionViewController> solution;
    // One in-memory sink for the whole run; it is installed once in initTestCase and cleared in
    // init, so each case sees only its own events.
    std::shared_ptr<MemoryAnalyticsSink> events = std::make_shared<MemoryAnalyticsSink>();
};

void TestCalculateViewController::initTestCase()
{
    // Stop at once if the temporary folder could not be created, because everything after this
    // would store data there.
    QVERIFY(settingsFolder.isValid());
    // Redirect stored data before any store or preference is first used.
    keepStoredDataIn(settingsFolder.path());
    QCoreApplication::setOrganizationName(QStringLiteral("OvraTest"));
    QCoreApplication::setApplicationName(QStringLiteral("CalculateScreen"));
    // Cases start in English; languageWithDecimalComma switches back to "en" at its end so later
    // cases keep English labels.
    installTranslation(QStringLiteral("en"));
    // The sink is installed once; the shared pointer member keeps it alive for the whole run.
    AnalyticsLogger::setSink(events);
}

void TestCalculateViewController::init()
{
    // CalcManager is a process-wide instance, so records left by an earlier case would change
    // counts such as history.size() unless the history and both current records are reset here.
    CalcManager &store = CalcManager::shared();
    store.removeAllCalculations();
    store.setCurrentCalculation(std::nullopt);
    store.setCurrentSelectedCalculation(std::nullopt);
    // Clearing the sink makes assertions like events->names() count only what this case triggered.
    events->clear();

    // The solution page is created and loaded first, so it already exists when the screen is wired
    // to it.
    solution = std::make_unique<SolutionViewController>();
    solution->viewDidLoad();
    screen = std::make_unique<CalculateViewController>();
    // The page is attached before viewDidLoad and viewDidAppear run on the screen.
    screen->setSolutionViewController(solution.get());
    screen->viewDidLoad();
    // Appearing makes the first editable field current; appearingKeepsAnEditableFieldCurrent
    // relies on that.
    screen->viewDidAppear();
}

void TestCalculateViewController::cleanup()
{
    // The screen goes before the solution page because it holds a raw pointer to the page.
    screen.reset();
    solution.reset();
    // isCalculating is a global flag; cases that set it to true rely on this reset, otherwise
    // every later case would have its keys ignored.
    isCalculating = false;
}

void TestCalculateViewController::fill(const QString &a, const QString &b, const QString &c)
{
    // Text set this way bypasses the keypad, so nothing recomputes field states until
    // viewDidAppear below.
    screen->aTextField()->setText(a);
    screen->bTextField()->setText(b);
    screen->cTextField()->setText(c);
    screen->viewDidAppear();
}

void TestCalculateViewController::keypadInsertion_data()
{
    // The columns are the text before the key, the selection to apply, the keypad value, and the
    // expected text together with the place where both selection ends land.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    // "12" with the cursor at 1 takes "5" to become "152", and the cursor moves past the new digit
    // to 2.
    QTest::newRow("digit at the cursor") << "12" << 1 << 1 << "5" << "152" << 2;
    // The selection from 1 to 2 covers "2", which "3" replaces, giving "13" with the cursor at 2.
    QTest::newRow("digit replaces the selection") << "12" << 1 << 2 << "3" << "13" << 2;
    QTest::newRow("into an empty field") << "" << 0 << 0 << "\u03c0" << "\u03c0" << 1;
    QTest::newRow("fraction bar") << "34" << 1 << 1 << "/" << "3/4" << 2;
    // The minus key toggles the sign of the whole field wherever the cursor is: "12" becomes "-12"
    // and the cursor at 2 moves right by one to 3, so it stays behind the same digit.
    QTest::newRow("sign added") << "12" << 2 << 2 << "-" << "-12" << 3;
    // Removing the sign shifts the cursor back by one, from 3 to 2.
    QTest::newRow("sign removed") << "-12" << 3 << 3 << "-" << "12" << 2;
    // With the cursor already at 0, removing the sign leaves it at 0 instead of moving it left.
    QTest::newRow("sign removed at the start") << "-12" << 0 << 0 << "-" << "12" << 0;
    // The selected "123" is removed first; toggling the sign of the now empty field gives "-" with
    // the cursor at 1.
    QTest::newRow("sign after removing the selection") << "123" << 0 << 3 << "-" << "-" << 1;
}

void TestCalculateViewController::keypadInsertion()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, key);

    InputField *field = screen->aTextField();
    // Beginning editing makes this field the current one, which is the field keypad taps go to.
    screen->textFieldShouldBeginEditing(field);
    field->setText(text);
    field->setSelection(selectionStart, selectionEnd);
    screen->tappedKeypadButtonWithValue(key);

    // QTEST compares against the row's column of the same name; equal start and end mean the
    // selection collapsed to a cursor.
    QTEST(field->text(), "expected");
    QTEST(field->selectionStart(), "cursor");
    QTEST(field->selectionEnd(), "cursor");
}

void TestCalculateViewController::deletion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("cursor");

    // Nothing stands before the cursor, so the text and the cursor stay unchanged.
    QTest::newRow("cursor at the start") << "12" << 0 << 0 << "12" << 0;
    // The cursor at 2 in "123" removes "2", giving "13" with the cursor at 1.
    QTest::newRow("character before the cursor") << "123" << 2 << 2 << "13" << 1;
    QTest::newRow("whole text selected") << "12" << 0 << 2 << "" << 0;
    // The selection from 1 to 3 covers "23", which is removed; the cursor lands at the selection
    // start, 1.
    QTest::newRow("part selected") << "1234" << 1 << 3 << "14" << 1;
    // An empty field stays empty and the delete key changes nothing.
    QTest::newRow("empty field") << "" << 0 << 0 << "" << 0;
}

void TestCalculateViewController::deletion()
{
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);

    // Deletion is tested on the whole field, showing it is not limited to the first field.
    InputField *field = screen->bTextField();
    screen->textFieldShouldBeginEditing(field);
    field->setText(text);
    field->setSelection(selectionStart, selectionEnd);
    screen->tappedDeleteButton();

    QTEST(field->text(), "expected");
    QTEST(field->selectionStart(), "cursor");
    QTEST(field->selectionEnd(), "cursor");
}

void TestCalculateViewController::keyWithoutCurrentFieldGoesToTheFirstEmptyOne_data()
{
    // The rows give the three texts, a keypad value, the expected texts joined by "|", and the tag
    // of the field that is current afterwards (1 for the part, 2 the whole, 3 the percentage).
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("currentTag");

    // With no field current and all fields empty, the key goes to the part.
    QTest::newRow("all empty") << QStringList{"", "", ""} << "7" << "7||" << 1;
    // The part is already filled, so the first empty field, the whole, takes the "7".
    QTest::newRow("part filled") << QStringList{"5", "", ""} << "7" << "5|7|" << 2;
    // Part and whole filled disable the percentage, so no empty field can take the key and the
    // minus toggles the part's sign instead: "5" becomes "-5".
    QTest::newRow("part and whole filled") << QStringList{"5", "8", ""} << "-" << "-5|8|" << 1;
    // The whole is disabled: the first editable field takes the key at its end.
    QTest::newRow("part and percentage filled") << QStringList{"5", "", "10"} << "7" << "57||10" << 1;
}

void TestCalculateViewController::keyWithoutCurrentFieldGoesToTheFirstEmptyOne()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, key);

    // A local controller that never appears, so no field is current yet, as the check below
    // confirms; the fixture's screen cannot be used because appearing made its part current.
    CalculateViewController fresh;
    fresh.viewDidLoad();
    fresh.aTextField()->setText(texts[0]);
    fresh.bTextField()->setText(texts[1]);
    fresh.cTextField()->setText(texts[2]);
    // Texts were set directly, so the field states are recomputed to disable whatever the row's
    // filled fields rule out.
    TextFieldManager::shared().updateFieldStates();
    QVERIFY(!fresh.currentTextField());

    fresh.tappedKeypadButtonWithValue(key);
    // Joining the three texts with "|" compares all of them with a single row value.
    QTEST(fresh.aTextField()->text() + u'|' + fresh.bTextField()->text() + u'|' + fresh.cTextField()->text(),
          "expected");
    QVERIFY(fresh.currentTextField());
    QTEST(fresh.currentTextField()->tag(), "currentTag");
}

void TestCalculateViewController::appearingKeepsAnEditableFieldCurrent()
{
    // Appearing made the part current, with the cursor at its end.
    QCOMPARE(screen->currentTextField(), screen->aTextField());

    // Two other fields filled: the part is disabled, so the whole takes over.
    screen->textFieldShouldBeginEditing(screen->bTextField());
    // Typing "4" into the whole goes through the keypad; the texts set afterwards bypass it.
    screen->tappedKeypadButtonWithValue(QStringLiteral("4"));
    screen->textFieldShouldBeginEditing(screen->aTextField());
    screen->bTextField()->setText(QStringLiteral("4"));
    screen->cTextField()->setText(QStringLiteral("10"));
    // With the whole and the percentage filled, appearing disables the part, moves the current
    // field to the whole and puts the cursor after its text "4", at 1.
    screen->viewDidAppear();
    QVERIFY(!screen->aTextField()->isEnabled());
    QCOMPARE(screen->currentTextField(), screen->bTextField());
    QCOMPARE(screen->bTextField()->selectionStart(), 1);
}

void TestCalculateViewController::keysWaitWhileCalculating()
{
    InputField *field = screen->aTextField();
    screen->textFieldShouldBeginEditing(field);
    field->setText(QStringLiteral("12"));
    // Cursor at the end of "12", so an accepted "3" would have given "123".
    field->setCursor(2);

    // While the global flag is set, the keypad, delete and calculate taps do nothing: the text
    // stays "12", no event is logged and no record is stored.
    isCalculating = true;
    screen->tappedKeypadButtonWithValue(QStringLiteral("3"));
    screen->tappedDeleteButton();
    screen->tappedCalculateButton();
    QCOMPARE(field->text(), QStringLiteral("12"));
    QVERIFY(events->events().isEmpty());
    QVERIFY(CalcManager::shared().calculations().isEmpty());
}

void TestCalculateViewController::hardwareKeys_data()
{
    // The columns are the key code, the text the key types, the modifiers, the cursor in "12",
    // whether the screen handles the key, and the expected text.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<QString>("expected");

    // Kept as int because the modifiers column is declared as int.
    const int none = Qt::NoModifier;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << none << 2 << true << "127";
    QTest::newRow("decimal point") << int(Qt::Key_Period) << "." << none << 2 << true << "12.";
    // In English a typed comma is entered as a point, so "12" becomes "12."; the German case in
    // languageWithDecimalComma does the reverse.
    QTest::newRow("comma as decimal point") << int(Qt::Key_Comma) << "," << none << 2 << true << "12.";
    QTest::newRow("fraction bar") << int(Qt::Key_Slash) << "/" << none << 1 << true << "1/2";
    // The letter p is entered as pi.
    QTest::newRow("p for pi") << int(Qt::Key_P) << "p" << none << 2 << true << "12\u03c0";
    // The typed text decides here, since the key code is Key_unknown.
    QTest::newRow("pi typed as pi") << int(Qt::Key_unknown) << "\u03c0" << none << 2 << true << "12\u03c0";
    QTest::newRow("e") << int(Qt::Key_E) << "e" << none << 2 << true << "12e";
    // As on the keypad, minus toggles the sign instead of inserting a character.
    QTest::newRow("minus toggles the sign") << int(Qt::Key_Minus) << "-" << none << 2 << true << "-12";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << 2 << true << "1";
    // Delete removes the character after the cursor: at 0 in "12" it removes "1", leaving "2".
    QTest::newRow("delete after the cursor") << int(Qt::Key_Delete) << "" << none << 0 << true << "2";
    // At the end nothing follows the cursor, so the text stays "12", yet the key still counts as
    // handled.
    QTest::newRow("delete at the end") << int(Qt::Key_Delete) << "" << none << 2 << true << "12";
    // The same key as the "e" row, but with Control it is not handled and the text is untouched.
    QTest::newRow("shortcut with control") << int(Qt::Key_E) << "e" << int(Qt::ControlModifier) << 2 << false << "12";
    // A letter with no meaning on the keypad is not handled and leaves the text unchanged.
    QTest::newRow("letter") << int(Qt::Key_X) << "x" << none << 2 << false << "12";
    // Arrow keys are not handled here.
    QTest::newRow("arrow") << int(Qt::Key_Left) << "" << none << 2 << false << "12";
}

void TestCalculateViewController::hardwareKeys()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(int, cursor);

    InputField *field = screen->aTextField();
    screen->textFieldShouldBeginEditing(field);
    field->setText(QStringLiteral("12"));
    field->setCursor(cursor);

    QTEST(screen->handleHardwareKey(key, text, modifiers), "handled");
    QTEST(field->text(), "expected");
}

void TestCalculateViewController::tabMovesInReadingOrder_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");

    // All fields empty, so all three are enabled and none can be skipped.
    const QStringList empty{"", "", ""};
    const int tab = Qt::Key_Tab;
    const int none = Qt::NoModifier;
    QTest::newRow("part to whole") << empty << 1 << tab << none << 2;
    QTest::newRow("whole to percentage") << empty << 2 << tab << none << 3;
    // Tab from the last field wraps around to the first.
    QTest::newRow("percentage round to part") << empty << 3 << tab << none << 1;
    // Backtab moves backwards and wraps from the part to the percentage.
    QTest::newRow("back from part to percentage") << empty << 1 << int(Qt::Key_Backtab) << none << 3;
    // Tab with Shift moves backwards like Backtab.
    QTest::newRow("shift tab back from whole") << empty << 2 << tab << int(Qt::ShiftModifier) << 1;
    // Part and whole filled disable the percentage, so Tab from the whole skips it and wraps to
    // the part.
    QTest::newRow("disabled percentage skipped") << QStringList{"5", "8", ""} << 2 << tab << none << 1;
}

void TestCalculateViewController::tabMovesInReadingOrder()
{
    QFETCH(QStringList, texts);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    const QList<InputField *> fields{screen->aTextField(), screen->bTextField(), screen->cTextField()};
    for (int i = 0; i < 3; ++i)
        fields[i]->setText(texts[i]);
    // Appearing applies the enabled states for this row's texts before the starting field is
    // chosen.
    screen->viewDidAppear();
    screen->textFieldShouldBeginEditing(fields[from - 1]);

    // An empty text shows that the key code alone decides for Tab and Backtab.
    QVERIFY(screen->handleHardwareKey(key, QString(), modifiers));
    QTEST(screen->currentTextField()->tag(), "to");
    // The cursor waits at the end of the field's text.
    QCOMPARE(screen->currentTextField()->selectionStart(), int(screen->currentTextField()->text().size()));
}

void TestCalculateViewController::thirdFieldDisabledOnceTwoAreFilled()
{
    InputField *a = screen->aTextField();
    InputField *b = screen->bTextField();
    InputField *c = screen->cTextField();

    screen->textFieldShouldBeginEditing(a);
    screen->tappedKeypadButtonWithValue(QStringLiteral("5"));
    // With one field filled, all fields stay enabled.
    QVERIFY(b->isEnabled() && c->isEnabled());

    screen->textFieldShouldBeginEditing(b);
    screen->tappedKeypadButtonWithValue(QStringLiteral("8"));
    // Two filled fields disable the third while both filled ones stay editable.
    QVERIFY(a->isEnabled() && b->isEnabled());
    QVERIFY(!c->isEnabled());

    // The whole is current, so delete removes its "8"; only one field is left filled and the
    // percentage is enabled again.
    screen->tappedDeleteButton();
    QVERIFY(c->isEnabled());
    // The fourth field is never editable and shows 100, the same 100 that appears in the stored
    // LaTeX.
    QVERIFY(!screen->dTextField()->isEnabled());
    QCOMPARE(screen->dTextField()->text(), QStringLiteral("100"));
}

void TestCalculateViewController::calculateStoresAndShowsSolution()
{
    // The spy records each page request; its first argument is the page index.
    QSignalSpy pages(screen.get(), &CalculateViewController::pageSelectionRequested);
    fill(QStringLiteral("25"), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();
    // The solution page is appeared as if shown, before its steps are checked.
    solution->viewWillAppear();

    QCOMPARE(pages.size(), 1);
    // Calculating requests page 1, while clearing everything requests page 0.
    QCOMPARE(pages.first().first().toInt(), 1);
    // Index 2 is the percentage, the empty field here; see the rows of
    // storedProblemShowsTheGivenValues.
    QCOMPARE(screen->missingInput(), 2);
    QVERIFY(!isCalculating);
    // After calculating, the flag is back to false and the engine's shared step list and counter
    // are empty again, while the steps are still on the solution page.
    QVERIFY(OvraStringOutput::shared().solutionSteps.isEmpty());
    QCOMPARE(OvraStringOutput::shared().solutionStepCounter, 0);

    const QList<SolutionStep> &steps = solution->solutionSteps();
    QVERIFY(steps.size() >= 5);
    // 25 of 200 is 12.5 percent, so the last step shows 12.5.
    QVERIFY(steps.last().value(QStringLiteral("latexStr")).contains(QStringLiteral("12.5")));
    QVERIFY(solution->isTabItemEnabled());

    const QList<Calculation> &history = CalcManager::shared().calculations();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().latexString(), cleanLatex(QStringLiteral("\\frac{25}{200} = \\frac{?}{100\\%}")));
    // The record keeps all three labels in order, including the empty percentage.
    const Calculation::InputParameters expectedInputs{{LocalizedString::uiKzPart(), QStringLiteral("25")},
                                                      {LocalizedString::uiKzWhole(), QStringLiteral("200")},
                                                      {LocalizedString::uiKzPercent(), QString()}};
    QCOMPARE(history.first().inputParameters(), expectedInputs);
    QCOMPARE(history.first().setupParameter(), (QVariantMap{{QStringLiteral("appKey"), QStringLiteral("KZ")}}));

    // Exactly one event is logged; its parameters carry the step count and one entry per step in
    // the page's order.
    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_calculate")});
    const QVariantMap parameters = events->events().first().parameters;
    QCOMPARE(parameters.value(QStringLiteral("solutionStepsCount")).toInt(), steps.size());
    const QVariantList loggedSteps = parameters.value(QStringLiteral("solutionSteps")).toList();
    QCOMPARE(loggedSteps.size(), steps.size());
    QCOMPARE(loggedSteps.first().toMap().value(QStringLiteral("title")).toString(),
             steps.first().value(QStringLiteral("title")));
}

void TestCalculateViewController::storedProblemShowsTheGivenValues_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("missing");
    QTest::addColumn<QString>("latex");

    // The missing index is the empty field, and "?" takes its place in the proportion: 2 for the
    // percentage, 1 for the whole, 0 for the part.
    QTest::newRow("percentage missing") << QStringList{"25", "200", ""} << 2
                                        << "\\frac{25}{200} = \\frac{?}{100\\%}";
    QTest::newRow("whole missing") << QStringList{"5", "", "20"} << 1
                                   << "\\frac{5}{?} = \\frac{20}{100\\%}";
    QTest::newRow("part missing") << QStringList{"", "40", "15"} << 0
                                  << "\\frac{?}{40} = \\frac{15}{100\\%}";
}

// Each given value keeps its own place in the stored problem.
void TestCalculateViewController::storedProblemShowsTheGivenValues()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, missing);
    QFETCH(QString, latex);

    // Fill and calculate once per row; init has emptied the history, so the new record is the only
    // one.
    fill(inputs.at(0), inputs.at(1), inputs.at(2));
    screen->tappedCalculateButton();

    QCOMPARE(screen->missingInput(), missing);
    const QList<Calculation> &history = CalcManager::shared().calculations();
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.first().latexString(), latex);
}

void TestCalculateViewController::sameProblemTwiceKeepsOneRecord()
{
    fill(QStringLiteral("25"), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();
    fill(QStringLiteral("1/2"), QString(), QStringLiteral("10"));
    screen->tappedCalculateButton();
    fill(QStringLiteral("25"), QStringLiteral("200"), QString());
    // The third calculation repeats the first, and the history must still hold only two records.
    screen->tappedCalculateButton();

    const QList<Calculation> &history = CalcManager::shared().calculations();
    QCOMPARE(history.size(), 2);
    QVERIFY(history.first().latexString().contains(QStringLiteral("200")));
    QVERIFY(history.last().latexString().contains(QStringLiteral("{?}")));
}

void TestCalculateViewController::notEnoughInputValuesColoursEmptyFields()
{
    QSignalSpy pages(screen.get(), &CalculateViewController::pageSelectionRequested);
    // Only the whole is given, which is one value too few.
    fill(QString(), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();

    // Both empty fields get the warning frame, the filled one stays normal and keeps its text.
    QCOMPARE(screen->aTextField()->frame(), InputField::Frame::Warning);
    QCOMPARE(screen->bTextField()->frame(), InputField::Frame::Normal);
    QCOMPARE(screen->cTextField()->frame(), InputField::Frame::Warning);
    QCOMPARE(screen->bTextField()->text(), QStringLiteral("200"));
    // Nothing else happens on this error: no page request, no record, the flag reset and a single
    // ovra_got_error event naming the case.
    QVERIFY(pages.isEmpty());
    QVERIFY(CalcManager::shared().calculations().isEmpty());
    QVERIFY(!isCalculating);
    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_got_error")});
    QCOMPARE(events->events().first().parameters,
             (QVariantMap{{QStringLiteral("error_case"), QStringLiteral("notEnoughInputValues")}}));

    // The next calculation starts from normal frames again.
    fill(QStringLiteral("20"), QStringLiteral("200"), QString());
    // A valid calculation resets the frames of the fields that carried warnings.
    screen->tappedCalculateButton();
    QCOMPARE(screen->aTextField()->frame(), InputField::Frame::Normal);
    QCOMPARE(screen->cTextField()->frame(), InputField::Frame::Normal);
}

void TestCalculateViewController::otherErrorsColourTheFieldRed()
{
    // The fraction "3/0" has a zero denominator, which gives the error frame on that field alone.
    fill(QStringLiteral("3/0"), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();

    QCOMPARE(screen->aTextField()->frame(), InputField::Frame::Error);
    QCOMPARE(screen->bTextField()->frame(), InputField::Frame::Normal);
    QCOMPARE(events->events().first().parameters.value(QStringLiteral("error_case")).toString(),
             QStringLiteral("inputZeroInDenominator"));
}

void TestCalculateViewController::errorMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Keys without a translation show themselves, so their "%0" stays in the text.
    QTest::newRow("empty key") << "" << "";
    // A key made only of separators leaves no piece and gives an empty message.
    QTest::newRow("only separators") << "\u00a7\u00a7" << "";
    QTest::newRow("plain key") << "someUnknownError" << "someUnknownError";
    QTest::newRow("one argument") << "at most %0 digits\u00a75" << "at most 5 digits";
    // "2" fills %0 and "7" fills %1, giving "2 of 7".
    QTest::newRow("two arguments") << "%0 of %1\u00a72\u00a77" << "2 of 7";
    // The leading empty piece and the empty piece in the middle are dropped before %0 is filled
    // with "3".
    QTest::newRow("empty pieces dropped") << "\u00a7%0 left\u00a7\u00a73" << "3 left";
    // With three arguments none of them is filled in, and the text keeps its placeholders.
    QTest::newRow("three arguments are ignored") << "%0 %1\u00a7a\u00a7b\u00a7c" << "%0 %1";
}

void TestCalculateViewController::errorMessage()
{
    QFETCH(QString, key);
    // Calls ErrorManager::message directly, without a screen.
    QTEST(ErrorManager::message(key), "expected");
}

void TestCalculateViewController::clearAllEmptiesEverything()
{
    // Builds a full state first: a stored calculation, an enabled solution tab and a current
    // record saved by viewWillDisappear.
    fill(QStringLiteral("25"), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();
    solution->viewWillAppear();
    QVERIFY(solution->isTabItemEnabled());
    screen->viewWillDisappear();
    QVERIFY(CalcManager::shared().currentCalculation());
    // Events from the calculation are dropped so only the clear is counted below.
    events->clear();

    QSignalSpy pages(screen.get(), &CalculateViewController::pageSelectionRequested);
    screen->handleClearAllButton();

    // Clearing logs one tapped_clear event without parameters.
    QCOMPARE(events->names(), QStringList{QStringLiteral("tapped_clear")});
    QVERIFY(events->events().first().parameters.isEmpty());
    for (InputField *field : {screen->aTextField(), screen->bTextField(), screen->cTextField()}) {
        QVERIFY(field->text().isEmpty());
        QVERIFY(field->isEnabled());
    }
    // The solution steps, the tab, the current record and the selected record are all cleared.
    QVERIFY(solution->solutionSteps().isEmpty());
    QVERIFY(!solution->isTabItemEnabled());
    QVERIFY(!CalcManager::shared().currentCalculation());
    QVERIFY(!CalcManager::shared().currentSelectedCalculation());
    // The history itself is kept.
    QCOMPARE(CalcManager::shared().calculations().size(), 1);
    QCOMPARE(pages.size(), 1);
    // Clearing requests page 0.
    QCOMPARE(pages.first().first().toInt(), 0);
}

void TestCalculateViewController::clearAllWithoutSolutionPagePostsNotification()
{
    // The spy's first argument is the posted notification's name.
    QSignalSpy posted(&NotificationCenter::shared(), &NotificationCenter::posted);
    // Without an attached page the screen cannot clear the solution directly, so it must post the
    // notification.
    screen->setSolutionViewController(nullptr);
    // One step on the page makes its clearing observable.
    solution->setSolutionSteps({SolutionStep{{QStringLiteral("title"), QStringLiteral("t")}}});

    screen->handleClearAllButton();

    QCOMPARE(posted.size(), 1);
    QCOMPARE(posted.first().first().toString(), QStringLiteral("ClearCurrentCalculationNotification"));
    // The solution page observes it.
    QVERIFY(solution->solutionSteps().isEmpty());
}

void TestCalculateViewController::clearAllWhileCalculatingOnlyResetsFrames()
{
    // Produces warning frames first, so their reset can be seen.
    fill(QString(), QStringLiteral("200"), QString());
    screen->tappedCalculateButton();
    QCOMPARE(screen->aTextField()->frame(), InputField::Frame::Warning);

    // While calculating, clearing only resets frames: the texts stay, yet the tapped_clear event
    // is still logged.
    isCalculating = true;
    screen->handleClearAllButton();
    QCOMPARE(screen->aTextField()->frame(), InputField::Frame::Normal);
    QCOMPARE(screen->bTextField()->text(), QStringLiteral("200"));
    QCOMPARE(events->names().last(), QStringLiteral("tapped_clear"));
}

void TestCalculateViewController::loadRestoresSelectedRecord()
{
    CalcManager &store = CalcManager::shared();
    // A current record holding part 9; it must lose to the selected record below.
    store.setCurrentCalculation(
        Calculation(QString(), {{LocalizedString::uiKzPart(), QStringLiteral("9")}}, {}, {}));
    // The selected record gives the part and the percentage; the entry with an unknown label
    // matches no field and is ignored.
    store.setCurrentSelectedCalculation(Calculation(
        QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{LocalizedString::uiKzPart(), QStringLiteral("1")}, {LocalizedString::uiKzPercent(), QStringLiteral("44")},
         {QStringLiteral("some other label"), QStringLiteral("3")}},
        {}, {}));

    CalculateViewController fresh;
    fresh.viewDidLoad();

    // The fields show the selected record, the whole stays empty, the selected record is used up
    // and the current record remains.
    QCOMPARE(fresh.aTextField()->text(), QStringLiteral("1"));
    QCOMPARE(fresh.bTextField()->text(), QString());
    QCOMPARE(fresh.cTextField()->text(), QStringLiteral("44"));
    QVERIFY(!store.currentSelectedCalculation());
    QVERIFY(store.currentCalculation());
}

void TestCalculateViewController::loadRestoresCurrentRecord()
{
    CalcManager &store = CalcManager::shared();
    // Only a current record, giving the whole 80.
    store.setCurrentCalculation(
        Calculation(QString(), {{LocalizedString::uiKzWhole(), QStringLiteral("80")}}, {}, {}));

    CalculateViewController fresh;
    fresh.viewDidLoad();

    QCOMPARE(fresh.aTextField()->text(), QString());
    QCOMPARE(fresh.bTextField()->text(), QStringLiteral("80"));
    // Loading from the current record does not remove it.
    QVERIFY(store.currentCalculation());
}

void TestCalculateViewController::disappearingKeepsInputs()
{
    fill(QStringLiteral("5"), QString(), QStringLiteral("10"));
    // Disappearing saves the inputs as the current record, with empty LaTeX and setup parameters.
    screen->viewWillDisappear();

    const std::optional<Calculation> &current = CalcManager::shared().currentCalculation();
    QVERIFY(current);
    QVERIFY(current->latexString().isEmpty());
    // Unlike the record a calculation stores, only non-empty inputs appear here, so the whole has
    // no entry.
    const Calculation::InputParameters expected{{LocalizedString::uiKzPart(), QStringLiteral("5")},
                                                {LocalizedString::uiKzPercent(), QStringLiteral("10")}};
    QCOMPARE(current->inputParameters(), expected);
    QVERIFY(current->setupParameter().isEmpty());
}

void TestCalculateViewController::languageWithDecimalComma()
{
    // A German screen: its keypad and keyboard type commas, the engine and
    // the store get points; a switch to Japanese redraws fields and solution.
    QVERIFY(LanguageSwitch::switchTo(QStringLiteral("de")));
    QCOMPARE(screen->decimalSeparator(), QStringLiteral(","));
    InputField *part = screen->aTextField();
    screen->textFieldShouldBeginEditing(part);
    // The keypad comma is kept as typed, giving "12,5".
    for (const char *key : {"1", "2", ",", "5"})
        screen->tappedKeypadButtonWithValue(QString::fromLatin1(key));
    screen->textFieldShouldBeginEditing(screen->bTextField());
    for (const char *key : {"2", "5", "0"})
        screen->tappedKeypadButtonWithValue(QString::fromLatin1(key));
    // In German a typed point is entered as the comma, so the whole reads "250,0".
    QVERIFY(screen->handleHardwareKey(Qt::Key_Period, QStringLiteral("."), Qt::NoModifier));
    QVERIFY(screen->handleHardwareKey(Qt::Key_0, QStringLiteral("0"), Qt::NoModifier));
    QCOMPARE(part->text(), QStringLiteral("12,5"));
    QCOMPARE(screen->bTextField()->text(), QStringLiteral("250,0"));

    screen->tappedCalculateButton();
    const Calculation stored = CalcManager::shared().calculations().constFirst();
    // Values reach the record with points, looked up by the field's placeholder label.
    QCOMPARE(stored.inputParameters().value(part->placeholder()), QStringLiteral("12.5"));
    QVERIFY2(stored.latexString().contains(QStringLiteral("12.5")), qPrintable(stored.latexString()));
    const QString germanTitles = solution->solutionSteps().constLast().value(QStringLiteral("title"));
    // The step titles are in German.
    QVERIFY2(germanTitles.startsWith(QStringLiteral("Schritt 4")), qPrintable(germanTitles));

    // The spy counts redraws caused by the next language switch.
    QSignalSpy redrawn(screen.get(), &CalculateViewController::languageChanged);
    QVERIFY(LanguageSwitch::switchTo(QStringLiteral("ja")));
    QCOMPARE(redrawn.size(), 1);
    // After the switch to Japanese the fields show points, since that language uses the point.
    QCOMPARE(part->text(), QStringLiteral("12.5"));
    QCOMPARE(screen->bTextField()->text(), QStringLiteral("250.0"));
    // The placeholder is the Japanese label.
    QCOMPARE(part->placeholder(), QStringLiteral("比べる量"));
    // The engine's steps, now with Japanese words; the record is unchanged.
    QCOMPARE(solution->solutionSteps().constLast().value(QStringLiteral("title")), QStringLiteral("ステップ4    答え"));
    QCOMPARE(CalcManager::shared().calculations().constFirst().latexString(), stored.latexString());
    QCOMPARE(CalcManager::shared().calculations().size(), 1);
    // The chosen language is also kept in the preferences.
    QCOMPARE(PreferencesStore::standard().value(PreferenceKeys::appLanguage), QStringLiteral("ja"));

    QVERIFY(LanguageSwitch::switchTo(QStringLiteral("en")));
    // An unknown code is rejected and English stays installed for later cases.
    QVERIFY(!LanguageSwitch::switchTo(QStringLiteral("xx")));
    QCOMPARE(installedLanguage(), QStringLiteral("en"));
}

// Generates the main function that runs every private slot of this class.
QTEST_MAIN(TestCalculateViewController)
#include "tst_calculateviewcontroller.moc"
