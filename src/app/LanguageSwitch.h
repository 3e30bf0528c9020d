#pragma once

#include <QString>

// Changes the app's language while it runs, with no restart: the choice is
// stored as the "appLanguage" setting, the table installed, the shared texts
// looked up again, the QML texts retranslated, and every screen told by the
// notification "AppLanguageDidChangeNotification" so that it redraws its
// texts and numbers.
class LanguageSwitch
{
public:
    LanguageSwitch() = delete;

    // False, and nothing changes, for a language the app does not speak.
    static bool switchTo(const QString &languageCode);
    // The list of languages, each by its own name, the one in use selected;
    // choosing one switches to it and closes the side menu.
    static void presentChoice();
};
