/*
 * Holds the fixed list of language codes that have translations, with each one's name in itself,
 * and picks the starting language. The choice runs from an explicit request, to the stored
 * setting, to the first supported system UI language, and ends at English.
 */
#include "localization/AppLanguage.h"

#include <QRegularExpression>

const QStringList &AppLanguage::supported()
{
    static const QStringList codes{
        QStringLiteral("de"), QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("en"),
        QStringLiteral("es"), QStringLiteral("ko"), QStringLiteral("pt"), QStringLiteral("ru"),
        QStringLiteral("fr"), QStringLiteral("id"), QStringLiteral("hi"), QStringLiteral("zh-Hant")};
    return codes;
}

bool AppLanguage::isSupported(const QString &code)
{
    return supported().contains(code);
}

QString AppLanguage::nativeName(const QString &code)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("zh"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("id"), QStringLiteral("Bahasa Indonesia")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")}};
    return names.value(code);
}

QString AppLanguage::fromUiLanguages(const QStringList &uiLanguages)
{
    static const QRegularExpression separator(QStringLiteral("[-_]"));
    for (const QString &name : uiLanguages) {
        // "pt-BR", "zh_Hant_TW": the language is the part before the first separator.
        const QStringList parts = name.toLower().split(separator);
        QString language = parts.first();
        // Chinese in Traditional characters: named by its script, or by the
        // regions that write it when no script is named.
        if (language == QLatin1String("zh") && !parts.contains(QLatin1String("hans"))
            && (parts.contains(QLatin1String("hant")) || parts.contains(QLatin1String("tw"))
                || parts.contains(QLatin1String("hk")) || parts.contains(QLatin1String("mo"))))
            language = QStringLiteral("zh-Hant");
        if (isSupported(language))
            return language;
    }
    // Also reached when the list is empty or none of its entries is supported.
    return QStringLiteral("en");
}

QString AppLanguage::choose(const QString &requested, const QString &stored,
                            const QStringList &uiLanguages)
{
    // Codes are matched as they stand and not trimmed here: a region-tagged "de-AT" is unsupported
    // and falls through to the stored setting.
    if (isSupported(requested))
        return requested;
    if (isSupported(stored))
        return stored;
    return fromUiLanguages(uiLanguages);
}
