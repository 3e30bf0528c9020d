#pragma once

#include <QString>
#include <QStringList>

// The languages the app speaks and which one it starts in.
class AppLanguage
{
public:
    AppLanguage() = delete;

    // Every language with a translation table, in the order the tutorial
    // videos list them.
    static const QStringList &supported();
    static bool isSupported(const QString &code);
    // The language's name in itself ("Deutsch", "繁體中文"), for choosing it.
    static QString nativeName(const QString &code);

    // The first of the user's UI languages (BCP 47 names such as "de-AT" or
    // "zh-Hans-CN", most preferred first) that the app speaks, else "en".
    // Chinese of Taiwan, Hong Kong and Macao, or in the Hant script, is "zh-Hant".
    static QString fromUiLanguages(const QStringList &uiLanguages);

    // A language asked for explicitly wins over the stored setting, which wins
    // over the system's UI languages; codes the app does not speak are passed over.
    static QString choose(const QString &requested, const QString &stored,
                          const QStringList &uiLanguages);
};
