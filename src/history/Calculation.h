#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

// The persisted record of one calculation. Its LaTeX text is the identity of
// the record and is always cleaned when a record is built.
class Calculation
{
public:
    // Input field label -> the text that was in that field.
    using InputParameters = QMap<QString, QString>;

    Calculation(const QString &latexString, const InputParameters &inputParameters,
        const QList<QVariantMap> &solutionSteps, const QVariantMap &setupParameter);

    const QString &latexString() const { return _latexString; }
    const InputParameters &inputParameters() const { return _inputParameters; }
    const QList<QVariantMap> &solutionSteps() const { return _solutionSteps; }
    const QVariantMap &setupParameter() const { return _setupParameter; }

    // The stored form: one entry per field, keyed by the field name.
    QVariantMap dictionaryRepresentation() const;
    // Reads each entry on its own; a missing or mistyped one yields its empty value.
    static Calculation fromDictionary(const QVariantMap &dictionary);

    friend bool operator==(const Calculation &, const Calculation &) = default;

private:
    QString _latexString;
    InputParameters _inputParameters;
    QList<QVariantMap> _solutionSteps;
    QVariantMap _setupParameter;
};
