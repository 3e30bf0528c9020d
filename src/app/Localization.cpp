/*
 * Exposes the app's text lookup to QML and turns the language change notification into
 * languageChanged, so bindings on appTitle and language read again. text() passes its key and
 * comment straight to localizedText.
 */
#include "Localization.h"

#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "platform/NotificationCenter.h"

Localization::Localization(QObject *parent)
    : QObject(parent)
{
    NotificationCenter::shared().observe(QStringLiteral("AppLanguageDidChangeNotification"), this,
                                         [this](const QVariantMap &) { emit languageChanged(); });
}

QString Localization::text(const QString &key, const QString &comment) const
{
    return localizedText(key, comment);
}

QString Localization::appTitle() const
{
    return LocalizedString::appTitle();
}

QString Localization::language() const
{
    return installedLanguage();
}
