/*
 * Replaces the language's decimal separator with a point, yielding neutral number text.
 */
#include "localization/TypedNumberText.h"

#include "localization/NumberConvention.h"

QString TypedNumberText::neutral(QStringView typed, const NumberConvention &convention)
{
    QString text = typed.toString();
    text.replace(convention.decimalSeparator(), u'.');
    return text;
}
