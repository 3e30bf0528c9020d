#pragma once

#include <QList>
#include <QPointer>

class InputField;

// Keeps the user to the required number of filled fields: once enough fields
// hold text, the empty ones are disabled.
class TextFieldManager
{
public:
    static TextFieldManager &shared();

    void updateFieldStates();

    QList<QPointer<InputField>> allFields;
    // 0 or less switches the manager off.
    int requiredAmountOfFields = 0;

private:
    TextFieldManager() = default;
};
