#pragma once

#include "calculate/InputField.h"
#include "engine/calculators/PercentageResult.h"
#include "engine/output/OvraStringOutput.h"
#include "localization/NumberConvention.h"
#include "solution/SolutionViewController.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ErrorManager;
class OvraMathOperation;
class TextFieldManager;

// The input page: four fields (part, whole, percentage and the fixed 100),
// the keypad's editing, the calculate action and clear-all. Two of the three
// editable fields are filled; the calculator finds the third. The fields show
// numbers as the language writes them (12,5 in German) and take its decimal
// separator or the point; the calculator and the history get the neutral
// form (12.5). When the user chooses another language, the fields and an
// open solution are redrawn in it.
class CalculateViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField *aTextField READ aTextField CONSTANT)
    Q_PROPERTY(InputField *bTextField READ bTextField CONSTANT)
    Q_PROPERTY(InputField *cTextField READ cTextField CONSTANT)
    Q_PROPERTY(InputField *dTextField READ dTextField CONSTANT)
    Q_PROPERTY(InputField *currentTextField READ currentTextField NOTIFY currentTextFieldChanged)
    Q_PROPERTY(QString fillInText READ fillInText NOTIFY languageChanged)
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY languageChanged)
    Q_PROPERTY(QString toolbarTitle READ toolbarTitle NOTIFY languageChanged)
    Q_PROPERTY(QString clearTitle READ clearTitle NOTIFY languageChanged)
    // The title of the keypad's decimal key: the language's decimal separator.
    Q_PROPERTY(QString decimalSeparator READ decimalSeparator NOTIFY languageChanged)
    // The second page of the enclosing page tab bar; null outside one.
    Q_PROPERTY(SolutionViewController *solutionViewController READ solutionViewController
                   WRITE setSolutionViewController NOTIFY solutionViewControllerChanged)

public:
    explicit CalculateViewController(QObject *parent = nullptr);

    // view: the page's content, themed once it is set up.
    Q_INVOKABLE void viewDidLoad(QQuickItem *view = nullptr);
    // Offers the rating prompt, then updates the field states. Without a
    // current field, or with a disabled one, the first empty editable field
    // becomes current, its cursor at the end: some field always shows where
    // keypad input goes.
    Q_INVOKABLE void viewDidAppear();
    // Keeps the inputs in the history store as the current record.
    Q_INVOKABLE void viewWillDisappear();

    // The field becomes the one that receives keypad input.
    Q_INVOKABLE bool textFieldShouldBeginEditing(InputField *field);
    Q_INVOKABLE void tappedCalculateButton();
    Q_INVOKABLE void tappedDeleteButton();
    // Inserts the key's title at the cursor; "-" toggles the sign instead.
    // Without a current field the first empty editable one takes it.
    Q_INVOKABLE void tappedKeypadButtonWithValue(const QString &title);
    Q_INVOKABLE void handleClearAllButton();
    // A key of a physical keyboard typed into the current field: keypad
    // characters ("p" for π, "," for "."), Backspace, Delete, Enter to
    // calculate, Tab and Shift+Tab to the next or previous editable field in
    // the order part, whole, percentage. False when the key means nothing here.
    Q_INVOKABLE bool handleHardwareKey(int key, const QString &text, int modifiers = 0);

    void showSolution(const QList<SolutionStep> &steps, const QList<ChartGroup> &chartSteps,
                      const QString &manualImageName);

    InputField *aTextField() const { return m_aTextField; }
    InputField *bTextField() const { return m_bTextField; }
    InputField *cTextField() const { return m_cTextField; }
    InputField *dTextField() const { return m_dTextField; }
    InputField *currentTextField() const { return m_currentTextField; }
    QString fillInText() const;
    QString tabTitle() const;
    QString toolbarTitle() const;
    QString clearTitle() const;
    QString decimalSeparator() const { return m_convention.decimalSeparator(); }
    SolutionViewController *solutionViewController() const { return m_solutionViewController; }
    void setSolutionViewController(SolutionViewController *controller);

    bool withFraction() const { return m_withFraction; }
    int missingInput() const { return m_missingInput; }

signals:
    void currentTextFieldChanged();
    void solutionViewControllerChanged();
    // Asks the enclosing page tab bar to show a page: 0 input, 1 result.
    void pageSelectionRequested(int page);
    void languageChanged();

private:
    void ensureCurrentTextField();
    void makeCurrent(InputField *field);
    // The current field, or else the first empty editable one (the first
    // editable one when all hold text); null when none is editable.
    InputField *fieldForInput() const;
    void moveToField(int step);
    void deleteAfterCursor();
    void calculate();
    // The field texts a, b, c, d as the engine reads them.
    QStringList neutralTexts() const;
    // Runs the calculator on neutral texts, leaving its steps in the shared output.
    PercentageResult solve(const QStringList &texts);
    void storeCalculation(const QStringList &texts);
    void languageDidChange();
    void restoreInputs();
    void resetSolutionState();
    QList<InputField *> fieldsWithTags(const QList<int> &tags) const;

    InputField *m_aTextField;
    InputField *m_bTextField;
    InputField *m_cTextField;
    InputField *m_dTextField;
    OvraStringOutput &outputHelper;
    OvraMathOperation &basicOperationHelper;
    ErrorManager &errorManager;
    TextFieldManager &textFieldManager;
    QPointer<InputField> m_currentTextField;
    QList<InputField *> allFields;
    int requiredAmountOfTextFields = 2;
    bool m_withFraction = false;
    int m_missingInput = 0;
    QPointer<SolutionViewController> m_solutionViewController;
    // How the fields write numbers now.
    NumberConvention m_convention;
    // The inputs of the solution on the solution page, solved again in a
    // newly chosen language; empty when it shows none of this screen's.
    QStringList m_solvedTexts;
};
