/*
 * Enables every shown field, then disables the empty ones once the filled count reaches
 * requiredAmountOfFields; with 2 required and two fields filled, the third is disabled.
 */
#include "calculate/TextFieldManager.h"

#include "calculate/InputField.h"

TextFieldManager &TextFieldManager::shared()
{
    static TextFieldManager instance;
    return instance;
}

void TextFieldManager::updateFieldStates()
{
    if (requiredAmountOfFields <= 0)
        return;

    int filled = 0;
    QList<InputField *> emptyFields;
    for (InputField *field : std::as_const(allFields)) {
        // Hidden and destroyed fields keep their state and are not counted.
        if (!field || !field->isShown())
            continue;
        field->setEnabled(true);
        if (field->text().isEmpty())
            emptyFields.append(field);
        else
            ++filled;
    }

    if (filled >= requiredAmountOfFields) {
        for (InputField *field : std::as_const(emptyFields))
            field->setEnabled(false);
    }
}
