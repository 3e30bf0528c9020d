#pragma once

#include <QList>
#include <QPointer>
#include <QString>

class InputField;

// Shows an input error from the calculator: coloured field frames, a log
// event and a short message.
class ErrorManager
{
public:
    static ErrorManager &shared();

    void showError(const QString &errorKey, const QList<InputField *> &fields);
    // Back to the normal frame on every field, before a calculation or a clear.
    void resetFieldFrames();

    // The user-visible message of an error key "key§arg0§arg1": the key's text
    // with "%0" and "%1" replaced by the arguments. Empty for an empty key.
    static QString message(const QString &errorKey);

    QList<QPointer<InputField>> allFields;

private:
    ErrorManager() = default;
};
