#include "localization/AppLanguage.h"

const QStringList &AppLanguage::supported()
{
    static const QStringList codes{
        QStringLiteral("de"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("en"),
        QStringLiteral("es"), QStringLiteral("ko"), QStringLiteral("pt"), QStringLiteral("ru"),
        QStringLiteral("fr"), QStringLiteral("id"), QStringLiteral("hi")};
    return codes;
}

bool AppLanguage::isSupported(const QString &code)
{
    return supported().contains(code);
}

QString AppLanguage::fromUiLanguages(const QStringList &uiLanguages)
{
    for (const QString &name : uiLanguages) {
        // "pt-BR", "zh_Hant_TW": the language is the part before the first separator.
        const QString language = name.section(QLatin1Char('-'), 0, 0)
                                     .section(QLatin1Char('_'), 0, 0)
                                     .toLower();
        if (isSupported(language))
            return language;
    }
    return QStringLiteral("en");
}

QString AppLanguage::choose(const QString &requested, const QString &stored,
                            const QStringList &uiLanguages)
{
    if (isSupported(requested))
        return requested;
    if (isSupported(stored))
        return stored;
    return fromUiLanguages(uiLanguages);
}
