#pragma once

#include "mathtype/StepStyle.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One titled solution step: what the step row shows of a step dictionary.
class SolutionStepTableViewCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stepTitle READ stepTitle NOTIFY stepTitleChanged)
    Q_PROPERTY(bool stepTitleBold READ isStepTitleBold NOTIFY stepTitleChanged)
    Q_PROPERTY(bool stepTitleHidden READ isStepTitleHidden NOTIFY stepTitleChanged)
    Q_PROPERTY(int stackViewTopSpace READ stackViewTopSpace NOTIFY stepTitleChanged)
    Q_PROPERTY(QString latex READ latex NOTIFY latexChanged)
    // What a screen reader reads for the step: its title, then its formula as text.
    Q_PROPERTY(QString accessibleText READ accessibleText NOTIFY accessibleTextChanged)
    // The sizes the step is shown at, the same as in pictures of the solution.
    Q_PROPERTY(qreal formulaFontSize READ formulaFontSize CONSTANT)
    Q_PROPERTY(qreal minimumFormulaFontSize READ minimumFormulaFontSize CONSTANT)
    Q_PROPERTY(qreal titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(qreal sideInset READ sideInset CONSTANT)

public:
    using QObject::QObject;

    // A title ending in "#bold" is shown bold without the marker.
    Q_INVOKABLE void setStepTitle(const QString &title);
    // "messageString" wins over "latexStr" and is shown as LaTeX text.
    Q_INVOKABLE void setStepFormula(const QVariantMap &step);

    QString stepTitle() const { return m_stepTitle; }
    bool isStepTitleBold() const { return m_stepTitleBold; }
    bool isStepTitleHidden() const { return m_stepTitleHidden; }
    int stackViewTopSpace() const { return isStepTitleHidden() ? 0 : 20; }
    QString latex() const { return m_latex; }
    QString accessibleText() const;
    static qreal formulaFontSize() { return StepStyle::formulaFontSize; }
    static qreal minimumFormulaFontSize() { return StepStyle::minimumFormulaFontSize; }
    static qreal titleFontSize() { return StepStyle::titleFontSize; }
    static qreal sideInset() { return StepStyle::sideInset; }

signals:
    void stepTitleChanged();
    void latexChanged();
    void accessibleTextChanged();

private:
    QString m_stepTitle;
    bool m_stepTitleBold = false;
    bool m_stepTitleHidden = true;
    QString m_latex;
};
