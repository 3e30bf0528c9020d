#include "Localization.h"

#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"

QString Localization::text(const QString &key, const QString &comment) const
{
    return localizedText(key, comment);
}

QString Localization::appTitle() const
{
    return LocalizedString::appTitle();
}
