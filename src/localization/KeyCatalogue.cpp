#include "localization/KeyCatalogue.h"

#include <QtGlobal>

#include <iterator>

namespace {

// Every key the app looks up, for lupdate and for checking the tables. The
// context must stay a literal for lupdate; it matches ovraTranslationContext.
// Keys used with several comments have one entry with the notes combined.
constexpr const char *keys[] = {
    //: Fill in your given numbers:
    QT_TRANSLATE_NOOP("Ovra", "Fill in your given numbers:"),
    //: The input title in solution view
    QT_TRANSLATE_NOOP("Ovra", "Your Input"),
    //: Modified Input
    QT_TRANSLATE_NOOP("Ovra", "Modified Input"),
    //: Expand
    QT_TRANSLATE_NOOP("Ovra", "Expand"),
    //: Cancel (math)
    QT_TRANSLATE_NOOP("Ovra", "Cancel (math)"),
    //: The input title in solution view
    QT_TRANSLATE_NOOP("Ovra", "Step"),
    //: to convert the formula
    QT_TRANSLATE_NOOP("Ovra", "Convert"),
    //: to multiply
    QT_TRANSLATE_NOOP("Ovra", "Multiplication"),
    //: to devide
    QT_TRANSLATE_NOOP("Ovra", "Division"),
    //: The final result in solution view / Pagebar title for result view
    QT_TRANSLATE_NOOP("Ovra", "Result"),
    //: Symbol of the part inside solution formulas; must be short valid LaTeX math
    QT_TRANSLATE_NOOP("Ovra", "KZpart"),
    //: Symbol of the whole inside solution formulas; must be short valid LaTeX math
    QT_TRANSLATE_NOOP("Ovra", "KZwhole"),
    //: Symbol of the percentage inside solution formulas; must be short valid LaTeX math
    QT_TRANSLATE_NOOP("Ovra", "KZpercent"),
    //: Symbol of the full hundred per cent inside solution formulas; must be short valid LaTeX math
    QT_TRANSLATE_NOOP("Ovra", "KZfull"),
    //: Label of the part input field
    QT_TRANSLATE_NOOP("Ovra", "UIKZpart"),
    //: Label of the whole input field
    QT_TRANSLATE_NOOP("Ovra", "UIKZwhole"),
    //: Label of the percentage input field
    QT_TRANSLATE_NOOP("Ovra", "UIKZpercent"),
    //: Label of the fixed hundred per cent field
    QT_TRANSLATE_NOOP("Ovra", "UIKZfull"),
    //: Recommended video if unclear
    QT_TRANSLATE_NOOP("Ovra", "recommendedVideoIfUnclear"),
    //: Touch to unlock
    QT_TRANSLATE_NOOP("Ovra", "touchTounlock"),
    //: Rate
    QT_TRANSLATE_NOOP("Ovra", "Rate"),
    //: Cancel / Alert view action -Cancel- for clearing history
    QT_TRANSLATE_NOOP("Ovra", "Cancel"),
    //: Send
    QT_TRANSLATE_NOOP("Ovra", "Send"),
    //: Thanks
    QT_TRANSLATE_NOOP("Ovra", "Thanks"),
    //: Close
    QT_TRANSLATE_NOOP("Ovra", "Close"),
    //: The main app name
    QT_TRANSLATE_NOOP("Ovra", "Percentage Calculator"),
    //: Pagebar title for main calculate view
    QT_TRANSLATE_NOOP("Ovra", "Input"),
    //: Clear / Alert view action -Clear- for clearing history
    QT_TRANSLATE_NOOP("Ovra", "Clear"),
    //: Toolbar title for calculate view / Left Menu: navigate to calculation
    QT_TRANSLATE_NOOP("Ovra", "Calculate Title"),
    //: sharingImageQualityTitle
    QT_TRANSLATE_NOOP("Ovra", "sharingImageQualityTitle"),
    //: sharingImageQualityText
    QT_TRANSLATE_NOOP("Ovra", "sharingImageQualityText"),
    //: Assistance
    QT_TRANSLATE_NOOP("Ovra", "Assistance"),
    //: Toolbar title for history view / Left Menu: navigate to history
    QT_TRANSLATE_NOOP("Ovra", "History"),
    //: Alert view title for clearing history
    QT_TRANSLATE_NOOP("Ovra", "Clear History"),
    //: Alert view message for clearing history
    QT_TRANSLATE_NOOP("Ovra", "Are you sure to delete your whole history?"),
    //: Left Menu: Introduction
    QT_TRANSLATE_NOOP("Ovra", "introduction"),
    //: Left Menu: Privacy Policy
    QT_TRANSLATE_NOOP("Ovra", "privacyPolicy"),
    //: Discord
    QT_TRANSLATE_NOOP("Ovra", "Discord"),
    //: Left Menu: Rate this App
    QT_TRANSLATE_NOOP("Ovra", "Rate this App"),
    //: Left Menu: Section Header: Contact
    QT_TRANSLATE_NOOP("Ovra", "Visit us:"),
    //: Left Menu: Section Header: Multi apps
    QT_TRANSLATE_NOOP("Ovra", "All in one:"),
    //: Left Menu: Section Header: Single apps
    QT_TRANSLATE_NOOP("Ovra", "Other apps:"),
    //: Privacy Policy
    QT_TRANSLATE_NOOP("Ovra", "dsgvoTitlePro"),
    //: Privacy Policy
    QT_TRANSLATE_NOOP("Ovra", "dsgvoTitleLite"),
    //: dsgvoTextPro
    QT_TRANSLATE_NOOP("Ovra", "dsgvoTextPro"),
    //: dsgvoTextLite
    QT_TRANSLATE_NOOP("Ovra", "dsgvoTextLite"),
    //: Youtube Privacy Policy
    QT_TRANSLATE_NOOP("Ovra", "dsgvoYoutubeTitle"),
    //: Youtube Dsgvo Text
    QT_TRANSLATE_NOOP("Ovra", "dsgvoYoutubeText"),
    //: Accept
    QT_TRANSLATE_NOOP("Ovra", "dsgvoAccept"),
    //: Decline
    QT_TRANSLATE_NOOP("Ovra", "dsgvoDecline"),
    //: No internet
    QT_TRANSLATE_NOOP("Ovra", "noInternet"),
    //: onboardingA
    QT_TRANSLATE_NOOP("Ovra", "onboardingA"),
    //: onboardingB
    QT_TRANSLATE_NOOP("Ovra", "onboardingB"),
    //: onboardingC
    QT_TRANSLATE_NOOP("Ovra", "onboardingC"),
    //: onboardingD
    QT_TRANSLATE_NOOP("Ovra", "onboardingD"),
    //: onboardingE
    QT_TRANSLATE_NOOP("Ovra", "onboardingE"),
    //: onboardingYoutube1
    QT_TRANSLATE_NOOP("Ovra", "onboardingYoutube1"),
    //: onboardingYoutube2
    QT_TRANSLATE_NOOP("Ovra", "onboardingYoutube2"),
    //: onboardingYoutube3
    QT_TRANSLATE_NOOP("Ovra", "onboardingYoutube3"),
    //: onboardingYoutube4
    QT_TRANSLATE_NOOP("Ovra", "onboardingYoutube4"),
    //: onboardingYoutube5
    QT_TRANSLATE_NOOP("Ovra", "onboardingYoutube5"),
    //: Next
    QT_TRANSLATE_NOOP("Ovra", "next"),
    //: Let's start
    QT_TRANSLATE_NOOP("Ovra", "letsStart"),
    //: notEnoughInputValues
    QT_TRANSLATE_NOOP("Ovra", "notEnoughInputValues"),
    //: inputParameterError
    QT_TRANSLATE_NOOP("Ovra", "inputParameterError"),
    //: fractionIncomplete
    QT_TRANSLATE_NOOP("Ovra", "fractionIncomplete"),
    //: inputZeroInDenominator
    QT_TRANSLATE_NOOP("Ovra", "inputZeroInDenominator"),
    //: toManyNaturalConstantsInSubstring
    QT_TRANSLATE_NOOP("Ovra", "toManyNaturalConstantsInSubstring"),
    //: naturalConstantInWrongPositionOfSubstring
    QT_TRANSLATE_NOOP("Ovra", "naturalConstantInWrongPositionOfSubstring"),
    //: toManyVariablesInSubstring
    QT_TRANSLATE_NOOP("Ovra", "toManyVariablesInSubstring"),
    //: tooManyInputValues
    QT_TRANSLATE_NOOP("Ovra", "tooManyInputValues"),
    //: Accessible name of the keypad's delete key
    QT_TRANSLATE_NOOP("Ovra", "Delete"),
    //: Accessible name of the keypad's "/" key
    QT_TRANSLATE_NOOP("Ovra", "Fraction bar"),
    //: Accessible name of the keypad's π key
    QT_TRANSLATE_NOOP("Ovra", "Pi"),
    //: Accessible name of the keypad's sign key
    QT_TRANSLATE_NOOP("Ovra", "Sign"),
    //: Accessible name of the keypad's "." key
    QT_TRANSLATE_NOOP("Ovra", "Decimal point"),
    //: Accessible name of the keypad's e key
    QT_TRANSLATE_NOOP("Ovra", "Euler's number"),
    //: Accessible name of the keypad's calculate key
    QT_TRANSLATE_NOOP("Ovra", "Calculate"),
    //: Accessible name of the solution's share button
    QT_TRANSLATE_NOOP("Ovra", "Share"),
    //: Button of an alert that has no actions of its own
    QT_TRANSLATE_NOOP("Ovra", "OK"),
    //: Share choices: save the solution picture as a PNG file
    QT_TRANSLATE_NOOP("Ovra", "Save as PNG…"),
    //: Share choices: copy the solution picture to the clipboard
    QT_TRANSLATE_NOOP("Ovra", "Copy"),
    //: Share choices: the picture could not be written to the chosen file
    QT_TRANSLATE_NOOP("Ovra", "The picture could not be saved there."),
    //: Alert title: stored history or settings were found damaged at start-up
    QT_TRANSLATE_NOOP("Ovra", "storedDataDamagedTitle"),
    //: Alert message: what was kept of damaged stored data; the damaged files' paths follow it, one per line
    QT_TRANSLATE_NOOP("Ovra", "storedDataDamagedMessage"),
    //: Toast: a change could not be written to the device; it is tried again with the next change
    QT_TRANSLATE_NOOP("Ovra", "storedDataNotSaved"),
    //: Accessible name of the keypad's ± key, which adds or removes the minus sign
    QT_TRANSLATE_NOOP("Ovra", "Change sign"),
    //: Accessible name of the top bar's button that opens the side menu
    QT_TRANSLATE_NOOP("Ovra", "Menu"),
    //: Accessible name of the overlay shown while the app is busy
    QT_TRANSLATE_NOOP("Ovra", "Loading"),
    //: Accessible name of the history's button that starts editing (deleting and moving rows)
    QT_TRANSLATE_NOOP("Ovra", "Edit"),
    //: Accessible name of the history's button that ends editing
    QT_TRANSLATE_NOOP("Ovra", "Done"),
    //: Accessible name of the handle that moves a history row up or down
    QT_TRANSLATE_NOOP("Ovra", "Reorder"),
    //: Left Menu: choose the app's language
    QT_TRANSLATE_NOOP("Ovra", "Language"),
    //: The application title in the language's quotation marks, inside onboarding texts; %0 is the title
    QT_TRANSLATE_NOOP("Ovra", "quotedAppTitle"),
    //: Onboarding: leave the introduction pages before the last one
    QT_TRANSLATE_NOOP("Ovra", "Skip"),
};

} // namespace

QStringList localizationKeys()
{
    QStringList list;
    list.reserve(std::size(keys));
    for (const char *key : keys)
        list.append(QString::fromUtf8(key));
    return list;
}
