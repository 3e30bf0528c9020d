#pragma once

#include <QString>
#include <QStringView>

class NumberConvention;

// Reads what a person typed into a number field: the language's decimal
// separator and the point both mark decimals. The answer is the engine's
// neutral text, the form the calculator reads and the history stores.
class TypedNumberText
{
public:
    TypedNumberText() = delete;

    static QString neutral(QStringView typed, const NumberConvention &convention);
};
