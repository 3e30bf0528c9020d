// The calculate screen in a real window: keypad and keyboard editing, the
// field states, errors, calculating, clear-all and inputs kept across a restart.
#include "AppWindow.h"
#include "look/ColorManager.h"
#include "look/ViewManager.h"
#include "QmlPlugins.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/MemoryAnalyticsSink.h"
#include "calculate/CalculateViewController.h"
#include "calculate/ErrorManager.h"
#include "calculate/InputField.h"
#include "history/CalcManager.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "solution/SolutionViewController.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The parent sets this to a temporary folder so that both child processes of
// inputsComeBackAfterRestart share stored data. When it is unset, main uses a fresh folder of its
// own.
const char settingsVariable[] = "OVRA_SCREENS_TEST_SETTINGS";

// Typed on a physical keyboard, one key after the other.
void typeOnKeyboard(QWindow *window, const QString &text)
{
    // Each character is sent as its Latin-1 key. Characters outside Latin-1 become 0, which is why
    // π is sent with its own key event further down.
    for (QChar character : text)
        QTest::keyClick(window, character.toLatin1());
}

// A picture for review once transitions have settled, in the working folder.
void saveScreenshot(QQuickWindow *window, const QString &fileName)
{
    // Waits for transitions and toasts to settle before the grab, so the picture shows the final
    // state.
    QTest::qWait(800);
    // This QVERIFY returns only from the helper, but it still marks the running test as failed.
    QVERIFY(window->grabWindow().save(fileName));
}

// Whether a toast with the message is up in the window.
bool showsToast(QQuickWindow *window, const QString &message)
{
    // The toast has to be in this window, visible and showing exactly this message.
    QQuickItem *toast = ViewManager::shownToast();
    return toast && toast->window() == window && toast->isVisible() && toast->property("text").toString() == message;
}

QString fieldTexts(const CalculateViewController &screen)
{
    // The first three fields joined with bars: part 5, no whole and percentage 10 give "5||10".
    // The fourth field is not included.
    return screen.aTextField()->text() + u'|' + screen.bTextField()->text() + u'|' + screen.cTextField()->text();
}

// The child processes of inputsComeBackAfterRestart.
int typeInputsAndQuit()
{
    // First child process: types part 5 and percentage 10 through the keypad. It exits with 0 only
    // if the fields read "5||10", so a typing failure can't pass as a lost restore.
    AppWindow app;
    app.click(QStringLiteral("field1"));
    app.click(QStringLiteral("key5"));
    app.click(QStringLiteral("field3"));
    app.clickKeys({QStringLiteral("key1"), QStringLiteral("key0")});
    return fieldTexts(*app.calculate()) == QStringLiteral("5||10") ? 0 : 1;
}

int printInputs()
{
    AppWindow app;
    // Second child process: prints whatever the fields hold on start for the parent to read from
    // stdout.
    std::printf("%s\n", qPrintable(fieldTexts(*app.calculate())));
    return 0;
}

} // namespace

// Each test gets a fresh AppWindow over an emptied history, and the app's analytics events are
// caught in memory so tests can check exactly what was logged.
class TestCalculateScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keypadEditsAtTheCursor();
    void physicalKeyboardTypesIntoTheField();
    void cursorShowsWhereInputGoes_data();
    void cursorShowsWhereInputGoes();
    void keyboardAloneSolvesAProblem();
    void controlsHaveNamesAndRoles_data();
    void controlsHaveNamesAndRoles();
    void thirdFieldDisabledAndEnabledAgain();
    void notEnoughInputValuesShowsWarning();
    void divisionByZeroShowsOnItsField_data();
    void divisionByZeroShowsOnItsField();
    void calculationShowsTypesetSolution();
    void clearAllEmptiesBothPages_data();
    void clearAllEmptiesBothPages();
    void sameProblemTwiceKeepsOneRecord();
    void selectedRecordFillsANewScreen();
    void inputsComeBackAfterRestart();

private:
    InputField *field(int tag) const;
    QQuickItem *textInput(int tag) const;
    void typeProblem(const QStringList &a, const QStringList &b, const QStringList &c) const;

    // Installed once as the analytics sink for the whole run and cleared per test, so each test
    // sees only its own events.
    std::shared_ptr<MemoryAnalyticsSink> events = std::make_shared<MemoryAnalyticsSink>();
    std::unique_ptr<AppWindow> app;
};

void TestCalculateScreen::initTestCase()
{
    AnalyticsLogger::setSink(events);
}

void TestCalculateScreen::init()
{
    CalcManager &store = CalcManager::shared();
    // The history and the current and selected calculations are reset before the window is built,
    // because a new screen fills its fields from a selected calculation, as
    // selectedRecordFillsANewScreen shows.
    store.removeAllCalculations();
    store.setCurrentCalculation(std::nullopt);
    store.setCurrentSelectedCalculation(std::nullopt);
    app = std::make_unique<AppWindow>();
    QVERIFY(app->window());
    QVERIFY(app->calculate());
    // Cleared after construction so events raised while building the window are not counted.
    events->clear();
}

void TestCalculateScreen::cleanup()
{
    // Destroying the window between tests keeps one test's focus, pages and toasts from carrying
    // into the next.
    app.reset();
}

InputField *TestCalculateScreen::field(int tag) const
{
    // Tags run from 1 to 4: part, whole, percentage, hundred per cent. The view item carries its
    // InputField model in the property named field.
    return app->item(QStringLiteral("field%1").arg(tag))->property("field").value<InputField *>();
}

QQuickItem *TestCalculateScreen::textInput(int tag) const
{
    // The editable text item inside the field's view, which holds focus, cursor and selection.
    return AppWindow::itemIn(app->item(QStringLiteral("field%1").arg(tag)), QStringLiteral("input"));
}

void TestCalculateScreen::typeProblem(const QStringList &a, const QStringList &b, const QStringList &c) const
{
    // An empty key list skips its field completely, so no click lands on a field that may be
    // disabled.
    const QList<QStringList> keys{a, b, c};
    for (int i = 0; i < keys.size(); ++i) {
        if (keys[i].isEmpty())
            continue;
        // Field tags start at 1 while list indexes start at 0.
        app->click(QStringLiteral("field%1").arg(i + 1));
        app->clickKeys(keys[i]);
    }
}

void TestCalculateScreen::keypadEditsAtTheCursor()
{
    QWindow *window = app->window();
    InputField *a = field(1);
    QQuickItem *input = textInput(1);

    app->click(QStringLiteral("field1"));
    QVERIFY(input->hasActiveFocus());
    app->clickKeys({QStringLiteral("key1"), QStringLiteral("key2")});
    QCOMPARE(a->text(), QStringLiteral("12"));
    // After "12" the cursor is at the end, position 2.
    QCOMPARE(input->property("cursorPosition").toInt(), 2);
    QVERIFY(input->hasActiveFocus());

    // Cursor after the 1: the 5 goes between.
    QTest::keyClick(window, Qt::Key_Left);
    app->click(QStringLiteral("key5"));
    QCOMPARE(a->text(), QStringLiteral("152"));
    // The 5 went in at position 1, so the cursor moved to 2 with no selection left.
    QCOMPARE(a->selectionStart(), 2);
    QCOMPARE(input->property("cursorPosition").toInt(), 2);

    // The selected 2 is replaced.
    QTest::keyClick(window, Qt::Key_Right, Qt::ShiftModifier);
    // Shift+Right from position 2 selects the final 2.
    QCOMPARE(input->property("selectedText").toString(), QStringLiteral("2"));
    app->click(QStringLiteral("key3"));
    QCOMPARE(a->text(), QStringLiteral("153"));
    QCOMPARE(input->property("cursorPosition").toInt(), 3);

    // The sign goes in front and comes out again; the cursor stays after the 3.
    app->click(QStringLiteral("keySign"));
    QCOMPARE(a->text(), QStringLiteral("-153"));
    // The minus sign adds a character before the cursor, so the cursor moves from 3 to 4 and stays
    // after the 3.
    QCOMPARE(input->property("cursorPosition").toInt(), 4);
    app->click(QStringLiteral("keySign"));
    QCOMPARE(a->text(), QStringLiteral("153"));
    QCOMPARE(input->property("cursorPosition").toInt(), 3);

    // Delete removes the character before the cursor, nothing at the start.
    app->click(QStringLiteral("deleteButton"));
    QCOMPARE(a->text(), QStringLiteral("15"));
    QTest::keyClick(window, Qt::Key_Home);
    app->click(QStringLiteral("deleteButton"));
    // With the cursor at position 0 there is nothing before it, and the text is unchanged.
    QCOMPARE(a->text(), QStringLiteral("15"));

    // Delete with everything selected empties the field.
    QTest::keyClick(window, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(input->property("selectedText").toString(), QStringLiteral("15"));
    app->click(QStringLiteral("deleteButton"));
    QCOMPARE(a->text(), QString());
    QCOMPARE(input->property("cursorPosition").toInt(), 0);

    // The other keys insert what the calculator reads.
    app->clickKeys({QStringLiteral("key3"), QStringLiteral("keySlash"), QStringLiteral("key4"),
                    QStringLiteral("keyPi"), QStringLiteral("keyDot"), QStringLiteral("keyE")});
    // The pi key inserts π (U+03C0); the slash, dot and e keys insert their plain characters.
    QCOMPARE(a->text(), QStringLiteral("3/4\u03c0.e"));
}

void TestCalculateScreen::physicalKeyboardTypesIntoTheField()
{
    app->click(QStringLiteral("field2"));
    // The comma is entered as a decimal point and p as π.
    typeOnKeyboard(app->window(), QStringLiteral("2,5p"));
    QCOMPARE(field(2)->text(), QStringLiteral("2.5\u03c0"));
    QTest::keyClick(app->window(), Qt::Key_Backspace);
    QCOMPARE(field(2)->text(), QStringLiteral("2.5"));
    typeOnKeyboard(app->window(), QStringLiteral("x"));
    // Letters the calculator does not read, such as x, are dropped.
    QCOMPARE(field(2)->text(), QStringLiteral("2.5"));
    // Typing went only into the focused whole field; the part stays empty.
    QCOMPARE(field(1)->text(), QString());

    // Delete takes the character after the cursor; π may be typed as itself.
    QTest::keyClick(app->window(), Qt::Key_Home);
    QTest::keyClick(app->window(), Qt::Key_Delete);
    QCOMPARE(field(2)->text(), QStringLiteral(".5"));
    // π goes in as event text with an unknown key code, since typeOnKeyboard cannot send it.
    QTest::sendKeyEvent(QTest::Click, app->window(), Qt::Key_unknown, QStringLiteral("\u03c0"), Qt::NoModifier);
    QCOMPARE(field(2)->text(), QStringLiteral("\u03c0.5"));
}

void TestCalculateScreen::cursorShowsWhereInputGoes_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<int>("tag");
    // Tag 1 is the part field, the focus on a fresh screen. Every other situation expects the
    // whole field, the last one typed in.
    QTest::newRow("at start") << "start" << 1;
    QTest::newRow("after clear on the input page") << "clear input" << 2;
    QTest::newRow("after clear on the result page") << "clear" << 2;
    QTest::newRow("back from the result page") << "back" << 2;
    QTest::newRow("after a tap on the result tab and back") << "tabs" << 2;
}

void TestCalculateScreen::cursorShowsWhereInputGoes()
{
    QFETCH(QString, situation);
    QFETCH(int, tag);

    // Every situation except the start types part 25 and whole 200 first.
    if (situation != QLatin1String("start"))
        typeProblem({QStringLiteral("key2"), QStringLiteral("key5")},
                    {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")}, {});
    // "clear input" clears from the input page without calculating; every other situation
    // calculates and waits for the result page.
    if (situation == QLatin1String("clear input")) {
        app->click(QStringLiteral("toolbarRemoveButton"));
    } else if (situation != QLatin1String("start")) {
        app->click(QStringLiteral("calculateButton"));
        QTRY_VERIFY(app->showsPage(1));
    }
    if (situation == QLatin1String("clear"))
        app->click(QStringLiteral("toolbarRemoveButton"));
    else if (situation == QLatin1String("back") || situation == QLatin1String("tabs"))
        app->click(QStringLiteral("tabButton0"));
    // A second tap on the already current input tab must not move the focus away from the field.
    if (situation == QLatin1String("tabs"))
        app->click(QStringLiteral("tabButton0")); // the page stays; the keyboard stays with the field
    QTRY_VERIFY(app->showsPage(0));

    // One cursor, in the current field, which also has the keyboard.
    QList<QQuickItem *> cursors;
    // All four fields are searched, so a stray cursor in any of them is counted.
    for (int t = 1; t <= 4; ++t) {
        QQuickItem *cursor = AppWindow::itemIn(app->item(QStringLiteral("field%1").arg(t)), QStringLiteral("cursor"));
        if (cursor && cursor->isVisible())
            cursors.append(cursor);
    }
    // Exactly one visible cursor, found in the field the row expects.
    QCOMPARE(cursors.size(), 1);
    QVERIFY(app->item(QStringLiteral("field%1").arg(tag))->isAncestorOf(cursors.first()));
    QCOMPARE(app->calculate()->currentTextField(), field(tag));
    // QTRY because focus may come back only after the page change has ended.
    QTRY_VERIFY(textInput(tag)->hasActiveFocus());

    // Typed and tapped input go where the cursor is.
    const QString before = field(tag)->text();
    typeOnKeyboard(app->window(), QStringLiteral("3"));
    app->click(QStringLiteral("key4"));
    // Both inputs land at the end of the existing text, where the cursor is, in typing order.
    QCOMPARE(field(tag)->text(), before + QStringLiteral("34"));
}

void TestCalculateScreen::keyboardAloneSolvesAProblem()
{
    // No click first: the part has the keyboard from the start.
    typeOnKeyboard(app->window(), QStringLiteral("25"));
    // Tab moves from the part to the whole.
    QTest::keyClick(app->window(), Qt::Key_Tab);
    typeOnKeyboard(app->window(), QStringLiteral("200"));
    QCOMPARE(fieldTexts(*app->calculate()), QStringLiteral("25|200|"));
    QVERIFY(textInput(2)->hasActiveFocus());

    // The percentage is disabled now: Tab goes round to the part, Shift+Tab back.
    QTest::keyClick(app->window(), Qt::Key_Tab);
    // With part and whole filled, the percentage is disabled, so Tab from the whole comes round to
    // the part.
    QVERIFY(textInput(1)->hasActiveFocus());
    QTest::keyClick(app->window(), Qt::Key_Backtab);
    QVERIFY(textInput(2)->hasActiveFocus());

    // Return starts the calculation just like the calculate button.
    QTest::keyClick(app->window(), Qt::Key_Return);
    QTRY_VERIFY(app->showsPage(1));
    // A single stored record proves the keyboard-only flow reached the calculation.
    QCOMPARE(CalcManager::shared().calculations().size(), 1);
}

void TestCalculateScreen::controlsHaveNamesAndRoles_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const int button = QAccessible::Button;
    QTest::newRow("digit") << "key7" << button << "7";
    QTest::newRow("fraction bar") << "keySlash" << button << localizedText(QStringLiteral("Fraction bar"));
    QTest::newRow("pi") << "keyPi" << button << localizedText(QStringLiteral("Pi"));
    QTest::newRow("sign") << "keySign" << button << localizedText(QStringLiteral("Change sign"));
    QTest::newRow("decimal point") << "keyDot" << button << localizedText(QStringLiteral("Decimal point"));
    QTest::newRow("e") << "keyE" << button << localizedText(QStringLiteral("Euler's number"));
    QTest::newRow("delete") << "deleteButton" << button << localizedText(QStringLiteral("Delete"));
    QTest::newRow("calculate") << "calculateButton" << button << localizedText(QStringLiteral("Calculate"));
    QTest::newRow("menu") << "menuButton" << button << localizedText(QStringLiteral("Menu"));
    QTest::newRow("clear") << "toolbarRemoveButton" << button << localizedText(QStringLiteral("Clear"));
    QTest::newRow("input tab") << "tabButton0" << int(QAccessible::PageTab) << localizedText(QStringLiteral("Input"));
    QTest::newRow("result tab") << "tabButton1" << int(QAccessible::PageTab) << localizedText(QStringLiteral("Result"));
    const int edit = QAccessible::EditableText;
    // The editable fields' names come from LocalizedString, not from localizedText keys.
    QTest::newRow("part") << "field1" << edit << LocalizedString::uiKzPart();
    QTest::newRow("whole") << "field2" << edit << LocalizedString::uiKzWhole();
    QTest::newRow("percentage") << "field3" << edit << LocalizedString::uiKzPercent();
    QTest::newRow("hundred per cent") << "field4" << edit << LocalizedString::uiKzFull();
}

void TestCalculateScreen::controlsHaveNamesAndRoles()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    // The interface is looked up for the Quick item itself, as assistive tools see it.
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(app->item(objectName));
    QVERIFY(control);
    // QTEST compares with the row's role column without a separate fetch.
    QTEST(int(control->role()), "role");
    QCOMPARE(control->text(QAccessible::Name), name);
    // Guards against a pass where a missing localized text and an empty accessible name would both
    // be empty.
    QVERIFY(!name.isEmpty());
}

void TestCalculateScreen::thirdFieldDisabledAndEnabledAgain()
{
    QQuickItem *third = app->item(QStringLiteral("field3"));
    // Part 5 and whole 80 leave the percentage as the value to find, so its field is disabled.
    typeProblem({QStringLiteral("key5")}, {QStringLiteral("key8"), QStringLiteral("key0")}, {});
    QVERIFY(!third->isEnabled());
    QVERIFY(!field(3)->isEnabled());

    // A tap on the greyed field does not move the editing there.
    app->click(third);
    // The editing stays in the whole field.
    QVERIFY(!textInput(3)->hasActiveFocus());
    QCOMPARE(app->calculate()->currentTextField(), field(2));

    // The first delete leaves "8", so two fields are still filled and the third stays disabled.
    // The second empties the whole and enables the third again.
    app->click(QStringLiteral("deleteButton"));
    QVERIFY(!third->isEnabled());
    app->click(QStringLiteral("deleteButton"));
    QCOMPARE(field(2)->text(), QString());
    QVERIFY(third->isEnabled());
    app->click(third);
    QVERIFY(textInput(3)->hasActiveFocus());
}

void TestCalculateScreen::notEnoughInputValuesShowsWarning()
{
    // Only the whole holds a value, so part and percentage are both marked as missing.
    typeProblem({}, {QStringLiteral("key2"), QStringLiteral("key0")}, {});
    app->click(QStringLiteral("calculateButton"));

    const QColor warning = ColorManager::warningColor();
    for (int tag : {1, 3}) {
        QQuickItem *empty = app->item(QStringLiteral("field%1").arg(tag));
        QCOMPARE(empty->property("frameColor").value<QColor>(), warning);
        QVERIFY(AppWindow::itemIn(empty, QStringLiteral("errorLine"))->isVisible());
    }
    QQuickItem *filled = app->item(QStringLiteral("field2"));
    QCOMPARE(filled->property("frameColor").value<QColor>(), ColorManager::fieldBorderColor());
    QVERIFY(!AppWindow::itemIn(filled, QStringLiteral("errorLine"))->isVisible());
    QCOMPARE(field(2)->text(), QStringLiteral("20"));
    // A failed calculation leaves the input page showing and stores nothing.
    QCOMPARE(app->currentPage(), 0);
    QVERIFY(CalcManager::shared().calculations().isEmpty());

    // The message shows as a toast over the window.
    const QString message = ErrorManager::message(QStringLiteral("notEnoughInputValues"));
    QTRY_VERIFY(showsToast(app->window(), message));

    // Exactly one analytics event, with the error case as its only parameter.
    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_got_error")});
    QCOMPARE(events->events().first().parameters,
             (QVariantMap{{QStringLiteral("error_case"), QStringLiteral("notEnoughInputValues")}}));
    saveScreenshot(app->window(), QStringLiteral("screenshot-input-error.png"));
}

void TestCalculateScreen::divisionByZeroShowsOnItsField_data()
{
    QTest::addColumn<QStringList>("partKeys");
    QTest::addColumn<QStringList>("wholeKeys");
    QTest::addColumn<QStringList>("percentKeys");
    QTest::addColumn<int>("zeroTag");

    // Part 5 with whole 0 blames field 2; part 20 with percentage 0 blames field 3. Only the zero
    // field gets the error colour and line; the others keep the normal border.
    QTest::newRow("whole of zero") << QStringList{QStringLiteral("key5")}
                                   << QStringList{QStringLiteral("key0")} << QStringList{} << 2;
    QTest::newRow("percentage of zero") << QStringList{QStringLiteral("key2"), QStringLiteral("key0")}
                                        << QStringList{} << QStringList{QStringLiteral("key0")} << 3;
}

void TestCalculateScreen::divisionByZeroShowsOnItsField()
{
    QFETCH(QStringList, partKeys);
    QFETCH(QStringList, wholeKeys);
    QFETCH(QStringList, percentKeys);
    QFETCH(int, zeroTag);

    typeProblem(partKeys, wholeKeys, percentKeys);
    app->click(QStringLiteral("calculateButton"));

    for (int tag : {1, 2, 3}) {
        QQuickItem *item = app->item(QStringLiteral("field%1").arg(tag));
        const bool atFault = tag == zeroTag;
        QCOMPARE(item->property("frameColor").value<QColor>(),
                 atFault ? ColorManager::errorColor() : ColorManager::fieldBorderColor());
        QCOMPARE(AppWindow::itemIn(item, QStringLiteral("errorLine"))->isVisible(), atFault);
    }
    QCOMPARE(app->currentPage(), 0);
    QVERIFY(CalcManager::shared().calculations().isEmpty());

    const QString message = ErrorManager::message(QStringLiteral("inputZeroInDenominator"));
    // The message differs from its key, showing the lookup found a translated text.
    QVERIFY(message != QStringLiteral("inputZeroInDenominator"));
    QTRY_VERIFY(showsToast(app->window(), message));
    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_got_error")});
    QCOMPARE(events->events().first().parameters,
             (QVariantMap{{QStringLiteral("error_case"), QStringLiteral("inputZeroInDenominator")}}));
    // The tag in the file name keeps the two rows' pictures apart.
    saveScreenshot(app->window(), QStringLiteral("screenshot-zero-field%1.png").arg(zeroTag));
}

void TestCalculateScreen::calculationShowsTypesetSolution()
{
    // The result tab stays disabled until a calculation has succeeded.
    QVERIFY(!app->item(QStringLiteral("tabButton1"))->isEnabled());
    typeProblem({QStringLiteral("key2"), QStringLiteral("key5")},
                {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")}, {});
    app->click(QStringLiteral("calculateButton"));

    QTRY_VERIFY(app->showsPage(1));
    QVERIFY(app->item(QStringLiteral("tabButton1"))->isEnabled());
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    // QTRY because the step rows are filled after the page switch. Five rows match the
    // solutionStepsCount logged below.
    QTRY_COMPARE(table->property("count").toInt(), 5);
    QTRY_VERIFY(app->item(QStringLiteral("mathLabel")));
    QQuickItem *formula = app->item(QStringLiteral("mathLabel"));
    // 25 of 200 appears as a fraction in the formula's LaTeX.
    QVERIFY(formula->property("latex").toString().contains(QStringLiteral("\\frac{25}{200}")));
    // A width above 100 shows the formula was laid out with content and not left empty.
    QVERIFY(formula->implicitWidth() > 100);
    QVERIFY(app->item(QStringLiteral("shareButton"))->isVisible());

    QCOMPARE(events->names(), QStringList{QStringLiteral("ovra_calculate")});
    QCOMPARE(events->events().first().parameters.value(QStringLiteral("solutionStepsCount")).toInt(), 5);
    QCOMPARE(events->events().first().parameters.value(QStringLiteral("solutionSteps")).toList().size(), 5);
    saveScreenshot(app->window(), QStringLiteral("screenshot-solution.png"));
}

void TestCalculateScreen::clearAllEmptiesBothPages_data()
{
    QTest::addColumn<bool>("fromResultPage");
    QTest::newRow("from the input page") << false;
    QTest::newRow("from the result page") << true;
}

void TestCalculateScreen::clearAllEmptiesBothPages()
{
    QFETCH(bool, fromResultPage);
    typeProblem({QStringLiteral("key2"), QStringLiteral("key5")},
                {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")}, {});
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));

    if (!fromResultPage) {
        app->click(QStringLiteral("tabButton0"));
        QTRY_VERIFY(app->showsPage(0));
    }
    // Events from calculating are dropped, so only the clear tap is counted.
    events->clear();
    // QTRY until the clear button is found in the item tree before clicking it.
    QTRY_VERIFY(app->item(QStringLiteral("toolbarRemoveButton")));
    app->click(QStringLiteral("toolbarRemoveButton"));

    QCOMPARE(events->names(), QStringList{QStringLiteral("tapped_clear")});
    QVERIFY(events->events().first().parameters.isEmpty());
    // Clearing from either page empties the fields, the step table and both current and selected
    // calculations, and returns to the input page with the result tab disabled.
    QCOMPARE(fieldTexts(*app->calculate()), QStringLiteral("||"));
    QCOMPARE(app->item(QStringLiteral("tableView"))->property("count").toInt(), 0);
    QVERIFY(!app->item(QStringLiteral("tabButton1"))->isEnabled());
    QCOMPARE(app->currentPage(), 0);
    QVERIFY(!CalcManager::shared().currentCalculation());
    QVERIFY(!CalcManager::shared().currentSelectedCalculation());
}

void TestCalculateScreen::sameProblemTwiceKeepsOneRecord()
{
    typeProblem({QStringLiteral("key2"), QStringLiteral("key5")},
                {QStringLiteral("key2"), QStringLiteral("key0"), QStringLiteral("key0")}, {});
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));
    app->click(QStringLiteral("tabButton0"));
    QTRY_VERIFY(app->showsPage(0));
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));

    // The same problem calculated twice keeps one stored record but logs two calculate events.
    QCOMPARE(CalcManager::shared().calculations().size(), 1);
    QCOMPARE(events->names(), (QStringList{QStringLiteral("ovra_calculate"), QStringLiteral("ovra_calculate")}));
}

void TestCalculateScreen::selectedRecordFillsANewScreen()
{
    // The selection has to be set before a window is built, because a new screen reads it during
    // construction.
    app.reset();
    CalcManager &store = CalcManager::shared();
    // A record holding part 1 and percentage 44, with no whole.
    store.setCurrentSelectedCalculation(Calculation(
        QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{LocalizedString::uiKzPart(), QStringLiteral("1")}, {LocalizedString::uiKzPercent(), QStringLiteral("44")}},
        {}, {}));

    app = std::make_unique<AppWindow>();
    QCOMPARE(fieldTexts(*app->calculate()), QStringLiteral("1||44"));
    // Construction uses up the selection, so a later screen starts empty.
    QVERIFY(!store.currentSelectedCalculation());
    // Two fields hold text, so the whole is the one left to find.
    QVERIFY(!app->item(QStringLiteral("field2"))->isEnabled());
}

void TestCalculateScreen::inputsComeBackAfterRestart()
{
    // No window in this process while the children run.
    app.reset();
    QTemporaryDir settings;
    QVERIFY(settings.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both children get the same fresh folder, so the second one reads what the first stored.
    environment.insert(QString::fromLatin1(settingsVariable), settings.path());

    QProcess first;
    first.setProcessEnvironment(environment);
    // Runs this same executable in child mode: main sees the flag and does not start the tests.
    first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--type-inputs")});
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitStatus(), QProcess::NormalExit);
    QCOMPARE(first.exitCode(), 0);

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--print-inputs")});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    // The second process prints the restored fields; "5||10" means the inputs survived the
    // restart.
    QCOMPARE(QString::fromUtf8(second.readAllStandardOutput()).trimmed(), QStringLiteral("5||10"));
}

// One entry point for the test run and both child modes. The settings folder is fixed by
// prepareProcess before any window or mode runs.
int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir ownSettings;
    // A child takes its folder from the environment variable; otherwise the run uses its own
    // temporary folder, removed at exit.
    const QString settingsFolder = qEnvironmentVariableIsSet(settingsVariable)
                                       ? qEnvironmentVariable(settingsVariable)
                                       : ownSettings.path();
    AppWindow::prepareProcess(settingsFolder);

    const QStringList arguments = application.arguments();
    if (arguments.contains(QStringLiteral("--type-inputs")))
        return typeInputsAndQuit();
    if (arguments.contains(QStringLiteral("--print-inputs")))
        return printInputs();

    TestCalculateScreen test;
    // Child flags are checked above, so they never reach qExec's argument parsing.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatescreen.moc"
