#pragma once

#include <QString>

// Texts used all over the app. Each is looked up on its first use and then
// kept unchanged, a table installed later notwithstanding, until the user
// chooses another language in the app.
class LocalizedString
{
public:
    LocalizedString() = delete;

    // The user chose another language: each text is looked up again on its
    // next use, at the same address.
    static void lookUpAgain();

    static const QString &fillInYourGivenNumbers(); // "Fill in your given numbers:"
    static const QString &yourInput();              // "Your Input"
    static const QString &modifiedInput();          // "Modified Input"
    static const QString &expand();                 // "Expand"
    static const QString &cancelMath();             // "Cancel (math)"
    static const QString &step();                   // "Step"
    static const QString &convert();                // "Convert"
    static const QString &multiplication();         // "Multiplication"
    static const QString &division();               // "Division"
    static const QString &result();                 // "Result"

    // LaTeX symbols of the four quantities inside solution formulas.
    static const QString &kzPart();                 // "KZpart"
    static const QString &kzWhole();                // "KZwhole"
    static const QString &kzPercent();              // "KZpercent"
    static const QString &kzFull();                 // "KZfull"

    // Field placeholders; the first three also key a stored calculation's inputs.
    static const QString &uiKzPart();               // "UIKZpart"
    static const QString &uiKzWhole();              // "UIKZwhole"
    static const QString &uiKzPercent();            // "UIKZpercent"
    static const QString &uiKzFull();               // "UIKZfull"

    static const QString &recommendedVideoIfUnclear(); // "recommendedVideoIfUnclear"
    static const QString &touchToUnlock();          // "touchTounlock"
    static const QString &rate();                   // "Rate"
    static const QString &cancel();                 // "Cancel"
    static const QString &send();                   // "Send"
    static const QString &thanks();                 // "Thanks"
    static const QString &close();                  // "Close"

    // The application title; its key is the English display title.
    static const QString &appTitle();
    static constexpr char appTitleKey[] = "Percentage Calculator";
};
