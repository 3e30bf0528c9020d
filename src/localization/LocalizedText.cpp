#include "localization/LocalizedText.h"

#include "localization/TranslationContext.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString localizedText(const QString &key, const QString & /*comment*/)
{
    // The comment only guides translators; looking up with it as
    // disambiguation would split one key into several entries.
    return QCoreApplication::translate(ovraTranslationContext, key.toUtf8().constData());
}

namespace {
QString installedCode;
}

QString installedLanguage()
{
    return installedCode;
}

bool installTranslation(const QString &languageCode)
{
    // One table at a time: installing a language replaces the previous one.
    static QTranslator *installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    installedCode.clear();
    if (languageCode == QLatin1String("none"))
        return false;

    auto *translator = new QTranslator;
    if (!translator->load(QStringLiteral(":/i18n/ovra_%1.qm").arg(languageCode))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    installedCode = languageCode;
    // The language of the table is the app's locale from now on: text inside
    // formulas is shaped for it (CJK glyph forms differ between languages).
    QLocale::setDefault(QLocale(languageCode));
    return true;
}
