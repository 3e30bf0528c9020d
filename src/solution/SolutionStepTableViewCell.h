#pragma once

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
