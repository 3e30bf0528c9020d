/*
 * Drives the percentage screen: three editable fields for part, whole and percent, plus a fourth
 * fixed at 100 for the full amount. The keypad, hardware keys and delete edit the current field's
 * text around its selection. calculate reads all four texts in neutral number form and solves
 * them; on success it stores a history record and hands the steps to the solution screen. Inputs
 * are saved as the current calculation when the screen leaves and are restored by placeholder on
 * load. The shared isCalculating flag blocks editing while a solve runs.
 */
#include "calculate/CalculateViewController.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "calculate/ErrorManager.h"
#include "calculate/InputField.h"
#include "calculate/IsCalculating.h"
#include "calculate/TextFieldManager.h"
#include "engagement/RatingViewController.h"
#include "engine/calculators/OvraPercentageCalculator.h"
#include "engine/input/OvraInputManager.h"
#include "engine/number/OvraMathOperation.h"
#include "engine/output/LatexFormatting.h"
#include "history/CalcManager.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "localization/TypedNumberText.h"
#include "look/ColorManager.h"
#include "platform/NotificationCenter.h"
#include "solution/SolutionViewController.h"

#include <QDebug>
#include <Qt>

#include <algorithm>

namespace {

// The calculator and its error reports name fields by these tags; fieldsWithTags maps the tags
// back to fields.
enum FieldTag { partTag = 1, wholeTag = 2, percentTag = 3, fullTag = 4 };

// The keypad's sign key toggles a leading minus instead of being inserted at the cursor.
const QString signKey = QStringLiteral("-");

// The LaTeX of a given number in the stored problem.
QString givenLatex(const DigitPtr &digit)
{
    // The result is empty when there is no digit or when its z tests false.
    return digit && digit->z ? digitLatex(*digit) : QString();
}

} // namespace

CalculateViewController::CalculateViewController(QObject *parent)
    : QObject(parent)
    , m_aTextField(new InputField(partTag, this))
    , m_bTextField(new InputField(wholeTag, this))
    , m_cTextField(new InputField(percentTag, this))
    , m_dTextField(new InputField(fullTag, this))
    , outputHelper(OvraStringOutput::shared())
    , basicOperationHelper(OvraMathOperation::shared())
    , errorManager(ErrorManager::shared())
    , textFieldManager(TextFieldManager::shared())
    , m_convention(NumberConvention::current())
{
    // m_convention holds the convention in force at construction; languageDidChange converts the
    // fields' texts from it to the new one.
    NotificationCenter::shared().observe(QStringLiteral("AppLanguageDidChangeNotification"), this,
                                         [this](const QVariantMap &) { languageDidChange(); });
}

void CalculateViewController::viewDidLoad(QQuickItem *view)
{
    // allFields holds only the three editable fields, so the full-amount field stays out of
    // saving, restoring, navigation and input.
    allFields = {m_aTextField, m_bTextField, m_cTextField};
    // Two of the three fields are required; the calculator solves for the missing one, recorded in
    // m_missingInput.
    requiredAmountOfTextFields = 2;
    // The full amount is always 100 and cannot be edited.
    m_dTextField->setText(QStringLiteral("100"));
    m_dTextField->setEnabled(false);

    // Styling: the shared managers now work on this screen's fields.
    errorManager.allFields = {m_aTextField, m_bTextField, m_cTextField};
    textFieldManager.allFields = {m_aTextField, m_bTextField, m_cTextField};
    textFieldManager.requiredAmountOfFields = requiredAmountOfTextFields;
    for (InputField *field : {m_aTextField, m_bTextField, m_cTextField, m_dTextField})
        field->setFrame(InputField::Frame::Normal);

    // Placeholders first: restored inputs are matched by placeholder.
    m_aTextField->setPlaceholder(LocalizedString::uiKzPart());
    m_bTextField->setPlaceholder(LocalizedString::uiKzWhole());
    m_cTextField->setPlaceholder(LocalizedString::uiKzPercent());
    m_dTextField->setPlaceholder(LocalizedString::uiKzFull());
    restoreInputs();
    ColorManager::applyThemeToSubviews(view);
}

void CalculateViewController::viewDidAppear()
{
    RatingViewController::shared().showRatingIfNeeded();
    textFieldManager.updateFieldStates();
    // This runs after the field states are updated, so a field that has just been disabled does
    // not stay current.
    ensureCurrentTextField();
}

void CalculateViewController::viewWillDisappear()
{
    // Non-empty inputs are saved as the current calculation, keyed by placeholder and in neutral
    // form, so restoreInputs can bring them back; empty fields are left out.
    Calculation::InputParameters inputs;
    for (const InputField *field : std::as_const(allFields)) {
        if (!field->text().isEmpty() && !field->placeholder().isEmpty())
            inputs.insert(field->placeholder(), TypedNumberText::neutral(field->text(), m_convention));
    }
    CalcManager::shared().setCurrentCalculation(Calculation(QString(), inputs, {}, {}));
}

bool CalculateViewController::textFieldShouldBeginEditing(InputField *field)
{
    // currentTextFieldChanged is emitted only on a real change, and editing is always allowed.
    if (field != m_currentTextField) {
        m_currentTextField = field;
        emit currentTextFieldChanged();
    }
    return true;
}

void CalculateViewController::tappedCalculateButton()
{
    if (!isCalculating)
        calculate();
}

void CalculateViewController::tappedKeypadButtonWithValue(const QString &title)
{
    if (isCalculating)
        return;
    // With no current field, the first enabled empty field takes the input, or else the first
    // enabled one.
    if (!m_currentTextField)
        makeCurrent(fieldForInput());
    if (!m_currentTextField)
        return;
    InputField *field = m_currentTextField;

    // The selection is removed first, so typing replaces it. For example, "125" with "2" selected
    // (1 to 2) and the key "7" gives "175" with the cursor at 2.
    const int e = field->selectionStart();
    QString text = field->text();
    text.remove(e, field->selectionEnd() - e);
    field->setText(text);

    // A disabled field cannot be the one being edited.
    if (field->isEnabled()) {
        int move = 1;
        // The sign toggles wherever the cursor is: adding it moves the cursor one right and
        // removing it moves the cursor one left. For example, "-5" with the cursor at 2 becomes
        // "5" with the cursor at 1.
        if (title == signKey) {
            if (text.contains(signKey)) {
                text.remove(signKey);
                move = -1;
            } else {
                text.prepend(signKey);
            }
        } else {
            text.insert(e, title);
        }
        field->setText(text);
        // Removing the sign with the cursor at the very start keeps it there.
        field->setCursor(std::max(0, e + move));
    }
    textFieldManager.updateFieldStates();
}

void CalculateViewController::tappedDeleteButton()
{
    if (isCalculating || !m_currentTextField || m_currentTextField->text().isEmpty())
        return;
    InputField *field = m_currentTextField;

    const int f = field->selectionStart();
    const int o = field->selectionEnd();
    // With the cursor at the start and no selection there is nothing before it to delete.
    if (f == 0 && o == 0)
        return;

    QString text = field->text();
    int cursor = f;
    // Without a selection, the character before the cursor goes; "125" with the cursor at 3
    // becomes "12" with the cursor at 2. With a selection, the selection goes and the cursor sits
    // at its start.
    if (f == o) {
        text.remove(f - 1, 1);
        cursor = f - 1;
    } else {
        text.remove(f, o - f);
    }
    field->setText(text);
    field->setCursor(cursor);
    textFieldManager.updateFieldStates();
}

bool CalculateViewController::handleHardwareKey(int key, const QString &text, int modifiers)
{
    // Keys with Control, Alt or Meta are not taken as typing; false reports the key as unhandled.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Backspace:
        tappedDeleteButton();
        return true;
    case Qt::Key_Delete:
        deleteAfterCursor();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        tappedCalculateButton();
        return true;
    case Qt::Key_Tab:
        moveToField(modifiers & Qt::ShiftModifier ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        moveToField(-1);
        return true;
    default:
        break;
    }
    // These are the keypad's own characters: digits, point, slash, minus, pi and e.
    static const QString keypadCharacters = QStringLiteral("0123456789./-\u03C0e");
    QString value = text;
    // Either decimal key of a keyboard types the language's separator.
    if (value == QStringLiteral(",") || value == QStringLiteral("."))
        value = decimalSeparator();
    else if (value.compare(QStringLiteral("p"), Qt::CaseInsensitive) == 0)
        value = QStringLiteral("\u03C0");
    else if (value == QStringLiteral("E"))
        value = QStringLiteral("e");
    // Text of more than one character, or a character outside the keypad set, is not handled; the
    // language's decimal separator is accepted even when it is not in the set.
    if (value.size() != 1 || !(keypadCharacters.contains(value) || value == decimalSeparator()))
        return false;
    tappedKeypadButtonWithValue(value);
    return true;
}

void CalculateViewController::handleClearAllButton()
{
    AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::tappedClear));
    // The error frames are cleared even during a calculation; the rest waits until the calculation
    // is over.
    errorManager.resetFieldFrames();
    if (isCalculating)
        return;

    // A solution screen clears itself; without one, others are told by notification.
    if (m_solutionViewController)
        m_solutionViewController->handleClearAllButton();
    else
        NotificationCenter::shared().post(QStringLiteral("ClearCurrentCalculationNotification"));

    for (InputField *field : std::as_const(allFields))
        field->setText(QString());
    m_solvedTexts.clear();
    resetSolutionState();
    textFieldManager.updateFieldStates();

    CalcManager &store = CalcManager::shared();
    // Both the current and the selected calculation are dropped, so the next restoreInputs finds
    // nothing.
    store.setCurrentCalculation(std::nullopt);
    store.setCurrentSelectedCalculation(std::nullopt);
    // Back to the input page 0; showSolution turns to page 1.
    emit pageSelectionRequested(0);
}

void CalculateViewController::showSolution(const QList<SolutionStep> &steps,
                                           const QList<ChartGroup> &chartSteps,
                                           const QString &manualImageName)
{
    // Without a solution screen or without steps, the view stays on the input page.
    if (!m_solutionViewController || steps.isEmpty())
        return;
    m_solutionViewController->setSolutionSteps(steps);
    m_solutionViewController->setChartSteps(chartSteps);
    m_solutionViewController->setManualImageName(manualImageName);
    m_solutionViewController->scrollToTop();
    emit pageSelectionRequested(1);
}

QString CalculateViewController::fillInText() const
{
    return LocalizedString::fillInYourGivenNumbers();
}

QString CalculateViewController::tabTitle() const
{
    return localizedText(QStringLiteral("Input"), QStringLiteral("Pagebar title for main calculate view"));
}

QString CalculateViewController::toolbarTitle() const
{
    return localizedText(QStringLiteral("Calculate Title"),
                         QStringLiteral("Toolbar title for calculate view"));
}

QString CalculateViewController::clearTitle() const
{
    return localizedText(QStringLiteral("Clear"));
}

void CalculateViewController::setSolutionViewController(SolutionViewController *controller)
{
    if (controller == m_solutionViewController)
        return;
    m_solutionViewController = controller;
    emit solutionViewControllerChanged();
}

void CalculateViewController::ensureCurrentTextField()
{
    if (!m_currentTextField || !m_currentTextField->isEnabled())
        makeCurrent(fieldForInput());
}

void CalculateViewController::makeCurrent(InputField *field)
{
    if (!field || field == m_currentTextField)
        return;
    // The cursor goes to the end of the text before the field becomes current.
    field->setCursor(int(field->text().size()));
    textFieldShouldBeginEditing(field);
}

InputField *CalculateViewController::fieldForInput() const
{
    // The order is: the current field if it is enabled, then the first enabled empty field, then
    // the first enabled one, else null.
    if (m_currentTextField && m_currentTextField->isEnabled())
        return m_currentTextField;
    InputField *firstEditable = nullptr;
    for (InputField *field : std::as_const(allFields)) {
        if (!field->isEnabled())
            continue;
        if (field->text().isEmpty())
            return field;
        if (!firstEditable)
            firstEditable = field;
    }
    return firstEditable;
}

void CalculateViewController::moveToField(int step)
{
    const int count = int(allFields.size());
    int index = int(allFields.indexOf(m_currentTextField.data()));
    // With no current field, stepping forward starts at the first field and stepping back at the
    // last: with 3 fields, index -1 becomes 0 and index 3 becomes 2.
    if (index < 0)
        index = step > 0 ? -1 : count;
    // The search wraps around and skips disabled fields, giving up after one full round. From
    // field 2 forward, for example, it tries 0, then 1, then 2.
    for (int tried = 0; tried < count; ++tried) {
        index = (index + step + count) % count;
        if (allFields[index]->isEnabled()) {
            makeCurrent(allFields[index]);
            return;
        }
    }
}

// The Delete key: the selection, or else the character after the cursor.
void CalculateViewController::deleteAfterCursor()
{
    InputField *field = m_currentTextField;
    if (isCalculating || !field || !field->isEnabled())
        return;
    const int start = field->selectionStart();
    const int end = field->selectionEnd();
    // Without a selection one character is removed; with the cursor at or past the end, nothing
    // is.
    const int count = start == end ? 1 : end - start;
    if (start >= field->text().size())
        return;
    field->setText(QString(field->text()).remove(start, count));
    field->setCursor(start);
    textFieldManager.updateFieldStates();
}

void CalculateViewController::calculate()
{
    // The flag stays set for the whole solve, so the keypad, delete, clear and the menu button do
    // nothing meanwhile.
    isCalculating = true;
    errorManager.resetFieldFrames();

    const QStringList texts = neutralTexts();
    const PercentageResult result = solve(texts);

    // On error, the fields the calculator named by tag are outlined, and nothing is stored or
    // shown.
    if (result.errorKey) {
        errorManager.showError(*result.errorKey,
                               fieldsWithTags(result.errorTags.value_or(QList<int>())));
        isCalculating = false;
        return;
    }

    m_withFraction = result.withFraction;
    m_missingInput = result.missingInput;
    // The texts are kept so that a language change can solve the same inputs again.
    m_solvedTexts = texts;
    storeCalculation(texts);
    showSolution(result.solutionSteps.value_or(QList<SolutionStep>()), result.chartSteps, QStringLiteral(""));
    // The steps are read from the output helper before resetSolutionState clears it.
    const QList<SolutionStep> &steps = outputHelper.solutionSteps;
    AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::ovraCalculate),
                              {{QString::fromLatin1(AnalyticsManager::solutionStepsKey),
                                SolutionViewController::variantList(steps)},
                               {QString::fromLatin1(AnalyticsManager::solutionStepsCountKey), int(steps.size())}});
    isCalculating = false;
    resetSolutionState();
}

QStringList CalculateViewController::neutralTexts() const
{
    QStringList texts;
    // Four texts in the order part, whole, percent, full, in the neutral form, so the indexes in
    // solve and storeCalculation line up.
    for (const InputField *field : {m_aTextField, m_bTextField, m_cTextField, m_dTextField})
        texts.append(TypedNumberText::neutral(field->text(), m_convention));
    return texts;
}

PercentageResult CalculateViewController::solve(const QStringList &texts)
{
    // The helper is cleared first, because its solutionSteps are read afterwards as this solve's
    // steps.
    outputHelper.clear();
    OvraPercentageCalculator calculator;
    // Only the part, whole and percent texts and their tags reach the calculator; the full
    // amount's text is not passed.
    return calculator.calculatePercentage(texts[0], m_aTextField->tag(), texts[1],
                                          m_bTextField->tag(), texts[2], m_cTextField->tag());
}

void CalculateViewController::languageDidChange()
{
    const NumberConvention previous = m_convention;
    m_convention = NumberConvention::current();
    // One character stands for another, so cursors and selections stay put.
    for (InputField *field : {m_aTextField, m_bTextField, m_cTextField}) {
        const int start = field->selectionStart();
        const int end = field->selectionEnd();
        // Each text goes back to neutral form under the old convention, then into the new one;
        // with a comma before and a point after, "1,5" becomes "1.5".
        field->setText(m_convention.text(TypedNumberText::neutral(field->text(), previous)));
        field->setSelection(start, end);
    }
    // Placeholders change only after viewDidLoad, since allFields is empty until then.
    if (!allFields.isEmpty()) {
        m_aTextField->setPlaceholder(LocalizedString::uiKzPart());
        m_bTextField->setPlaceholder(LocalizedString::uiKzWhole());
        m_cTextField->setPlaceholder(LocalizedString::uiKzPercent());
        m_dTextField->setPlaceholder(LocalizedString::uiKzFull());
    }
    // The open solution, in the words of the new language.
    if (m_solutionViewController && !m_solutionViewController->solutionSteps().isEmpty()
        && !m_solvedTexts.isEmpty() && !isCalculating) {
        // The flag is set during this solve; its result replaces the steps on screen but is not
        // stored again.
        isCalculating = true;
        const PercentageResult result = solve(m_solvedTexts);
        if (result.solutionSteps) {
            m_solutionViewController->setSolutionSteps(*result.solutionSteps);
            m_solutionViewController->setChartSteps(result.chartSteps);
        }
        isCalculating = false;
        resetSolutionState();
    }
    emit languageChanged();
}

void CalculateViewController::storeCalculation(const QStringList &texts)
{
    const auto digits = OvraInputManager::shared().readDigits(texts, true);
    // The calculator has just read these texts, so this does not happen; a
    // record without its numbers would be worthless.
    if (!digits || digits->size() != 4) {
        qDebug() << "Calculation not stored: the inputs could not be read again";
        return;
    }
    const DigitPtr &a = (*digits)[0];
    const DigitPtr &b = (*digits)[1];
    const DigitPtr &c = (*digits)[2];

    // Stored in the neutral form: the history reads the same in every language.
    Calculation::InputParameters inputs;
    // The keys are the current placeholders, the same keys that restoreInputs looks up.
    inputs.insert(LocalizedString::uiKzPart(), texts[0]);
    inputs.insert(LocalizedString::uiKzWhole(), texts[1]);
    inputs.insert(LocalizedString::uiKzPercent(), texts[2]);

    QString latex;
    // m_missingInput picks which given number becomes the question mark: 0 the part, 1 the whole,
    // 2 the percent. For example, part 20 and whole 80 with the percent missing give \frac{20}{80}
    // = \frac{?}{100\%}. Any other value stores an empty formula.
    switch (m_missingInput) {
    case 2:
        latex = QStringLiteral("\\frac{") + givenLatex(a) + QStringLiteral("}{") + givenLatex(b)
                + QStringLiteral("} = \\frac{?}{100\\%}");
        break;
    case 1:
        latex = QStringLiteral("\\frac{") + givenLatex(a) + QStringLiteral("}{?} = \\frac{")
                + givenLatex(c) + QStringLiteral("}{100\\%}");
        break;
    case 0:
        latex = QStringLiteral("\\frac{?}{") + givenLatex(b) + QStringLiteral("} = \\frac{")
                + givenLatex(c) + QStringLiteral("}{100\\%}");
        break;
    default:
        break;
    }
    // The record cleans its LaTeX itself.
    CalcManager::shared().addCalculation(
        Calculation(latex, inputs, {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}}), true);
}

void CalculateViewController::restoreInputs()
{
    CalcManager &store = CalcManager::shared();
    // A calculation picked in the history wins and is consumed, so it is restored only once;
    // otherwise the last typed inputs are used.
    std::optional<Calculation> source = store.currentSelectedCalculation();
    if (source)
        store.setCurrentSelectedCalculation(std::nullopt);
    else
        source = store.currentCalculation();
    if (!source)
        return;
    for (InputField *field : std::as_const(allFields))
        field->setText(m_convention.text(source->inputParameters().value(field->placeholder())));
}

void CalculateViewController::resetSolutionState()
{
    m_withFraction = false;
    // The shared operation helper's fraction flag is reset as well, because the helper outlives
    // this solve.
    basicOperationHelper.withFraction = false;
    outputHelper.clear();
}

QList<InputField *> CalculateViewController::fieldsWithTags(const QList<int> &tags) const
{
    QList<InputField *> fields;
    // Fields come back in the order of the tags, so tags {3, 1} give the percent field, then the
    // part field; a tag with no field adds nothing.
    for (int tag : tags) {
        for (InputField *field : {m_aTextField, m_bTextField, m_cTextField, m_dTextField}) {
            if (field->tag() == tag)
                fields.append(field);
        }
    }
    return fields;
}
