<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Ovra</name>
    <message>
        <source>Fill in your given numbers:</source>
        <extracomment>Fill in your given numbers:</extracomment>
        <translation>Fill in your given numbers:</translation>
    </message>
    <message>
        <source>Your Input</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Your Input</translation>
    </message>
    <message>
        <source>Modified Input</source>
        <extracomment>Modified Input</extracomment>
        <translation>Modified Input</translation>
    </message>
    <message>
        <source>Expand</source>
        <extracomment>Expand</extracomment>
        <translation>Expand</translation>
    </message>
    <message>
        <source>Cancel (math)</source>
        <extracomment>Cancel (math)</extracomment>
        <translation>Cancel Down</translation>
    </message>
    <message>
        <source>Step</source>
        <extracomment>The input title in solution view</extracomment>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>Convert</source>
        <extracomment>to convert the formula</extracomment>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <extracomment>to multiply</extracomment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <extracomment>to devide</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Result</source>
        <extracomment>The final result in solution view / Pagebar title for result view</extracomment>
        <translation>Result</translation>
    </message>
    <message>
        <source>KZpart</source>
        <extracomment>Symbol of the part inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{part}</translation>
    </message>
    <message>
        <source>KZwhole</source>
        <extracomment>Symbol of the whole inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{whole}</translation>
    </message>
    <message>
        <source>KZpercent</source>
        <extracomment>Symbol of the percentage inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>\text{percentage}</translation>
    </message>
    <message>
        <source>KZfull</source>
        <extracomment>Symbol of the full hundred per cent inside solution formulas; must be short valid LaTeX math</extracomment>
        <translation>100\%</translation>
    </message>
    <message>
        <source>UIKZpart</source>
        <extracomment>Label of the part input field</extracomment>
        <translation>Part</translation>
    </message>
    <message>
        <source>UIKZwhole</source>
        <extracomment>Label of the whole input field</extracomment>
        <translation>Whole</translation>
    </message>
    <message>
        <source>UIKZpercent</source>
        <extracomment>Label of the percentage input field</extracomment>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>UIKZfull</source>
        <extracomment>Label of the fixed hundred per cent field</extracomment>
        <translation>Hundred per cent</translation>
    </message>
    <message>
        <source>recommendedVideoIfUnclear</source>
        <extracomment>Recommended video if unclear</extracomment>
        <translation>Recommended videos if anything is unclear</translation>
    </message>
    <message>
        <source>touchTounlock</source>
        <extracomment>Touch to unlock</extracomment>
        <translation>Touch to unlock</translation>
    </message>
    <message>
        <source>Rate</source>
        <extracomment>Rate</extracomment>
        <translation>How do you like this app?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Cancel / Alert view action -Cancel- for clearing history</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Send</extracomment>
        <translation>Send</translation>
    </message>
    <message>
        <source>Thanks</source>
        <extracomment>Thanks</extracomment>
        <translation>Thank you!</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Close</extracomment>
        <translation>Close</translation>
    </message>
    <message>
        <source>Percentage Calculator</source>
        <extracomment>The main app name</extracomment>
        <translation>Percentage Calculator</translation>
    </message>
    <message>
        <source>Input</source>
        <extracomment>Pagebar title for main calculate view</extracomment>
        <translation>Input</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>Clear / Alert view action -Clear- for clearing history</extracomment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Calculate Title</source>
        <extracomment>Toolbar title for calculate view / Left Menu: navigate to calculation</extracomment>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>sharingImageQualityTitle</source>
        <extracomment>sharingImageQualityTitle</extracomment>
        <translation>Sharing your solution</translation>
    </message>
    <message>
        <source>sharingImageQualityText</source>
        <extracomment>sharingImageQualityText</extracomment>
        <translation>The solution is shared as one picture. Very long solutions may be scaled down, so zoom in to read every step.</translation>
    </message>
    <message>
        <source>Assistance</source>
        <extracomment>Assistance</extracomment>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>History</source>
        <extracomment>Toolbar title for history view / Left Menu: navigate to history</extracomment>
        <translation>History</translation>
    </message>
    <message>
        <source>Clear History</source>
        <extracomment>Alert view title for clearing history</extracomment>
        <translation>Clear History</translation>
    </message>
    <message>
        <source>Are you sure to delete your whole history?</source>
        <extracomment>Alert view message for clearing history</extracomment>
        <translation>Do you really want to delete your whole history?</translation>
    </message>
    <message>
        <source>introduction</source>
        <extracomment>Left Menu: Introduction</extracomment>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>privacyPolicy</source>
        <extracomment>Left Menu: Privacy Policy</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>Discord</source>
        <extracomment>Discord</extracomment>
        <translation>Discord</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <extracomment>Left Menu: Rate this App</extracomment>
        <translation>Rate this App</translation>
    </message>
    <message>
        <source>Visit us:</source>
        <extracomment>Left Menu: Section Header: Contact</extracomment>
        <translation>Visit us:</translation>
    </message>
    <message>
        <source>All in one:</source>
        <extracomment>Left Menu: Section Header: Multi apps</extracomment>
        <translation>All in one:</translation>
    </message>
    <message>
        <source>Other apps:</source>
        <extracomment>Left Menu: Section Header: Single apps</extracomment>
        <translation>Other apps:</translation>
    </message>
    <message>
        <source>dsgvoTitlePro</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>dsgvoTitleLite</source>
        <extracomment>Privacy Policy</extracomment>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>dsgvoTextPro</source>
        <extracomment>dsgvoTextPro</extracomment>
        <translation>Thank you for using the Pro edition. What this app stores stays on your device: your calculation history, your settings and a log of the buttons you use, which is never sent anywhere.

The app goes online only to fetch its settings (tutorial videos, our other apps) from our server and to check the connection before it opens a link. These requests carry your IP address and language setting, nothing else.

Videos load only after you agree separately. You can read this again in the menu.</translation>
    </message>
    <message>
        <source>dsgvoTextLite</source>
        <extracomment>dsgvoTextLite</extracomment>
        <translation>What this app stores stays on your device: your calculation history, your settings and a log of the buttons you use, which is never sent anywhere.

The app goes online only to fetch its settings (tutorial videos, our other apps) from our server and to check the connection before it opens a link. These requests carry your IP address and language setting, nothing else.

Videos load only after you agree separately. You can read this again in the menu.</translation>
    </message>
    <message>
        <source>dsgvoYoutubeTitle</source>
        <extracomment>Youtube Privacy Policy</extracomment>
        <translation>YouTube Privacy Policy</translation>
    </message>
    <message>
        <source>dsgvoYoutubeText</source>
        <extracomment>Youtube Dsgvo Text</extracomment>
        <translation>The tutorial videos come from YouTube (Google). They are loaded from YouTube's privacy-enhanced embed pages (youtube-nocookie.com). Loading them sends YouTube your IP address, the video shown and your device's browser details; when you play a video, YouTube may store data on your device.

Nothing is loaded until you accept. The lock button covers the videos again.</translation>
    </message>
    <message>
        <source>dsgvoAccept</source>
        <extracomment>Accept</extracomment>
        <translation>Accept</translation>
    </message>
    <message>
        <source>dsgvoDecline</source>
        <extracomment>Decline</extracomment>
        <translation>Decline</translation>
    </message>
    <message>
        <source>noInternet</source>
        <extracomment>No internet</extracomment>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>onboardingA</source>
        <extracomment>onboardingA</extracomment>
        <translation>Welcome to §appname! Solve any percentage problem step by step.</translation>
    </message>
    <message>
        <source>onboardingB</source>
        <extracomment>onboardingB</extracomment>
        <translation>Fill in two of the values part, whole and percentage with the keypad. Fractions, decimals, π and e are welcome.</translation>
    </message>
    <message>
        <source>onboardingC</source>
        <extracomment>onboardingC</extracomment>
        <translation>Tap calculate: §appname finds the missing value and explains every step of the way.</translation>
    </message>
    <message>
        <source>onboardingD</source>
        <extracomment>onboardingD</extracomment>
        <translation>Every calculation is kept in your history, so you can open it again at any time.</translation>
    </message>
    <message>
        <source>onboardingE</source>
        <extracomment>onboardingE</extracomment>
        <translation>Share your solution as a picture with friends and classmates.</translation>
    </message>
    <message>
        <source>onboardingYoutube1</source>
        <extracomment>onboardingYoutube1</extracomment>
        <translation>Below every solution §appname recommends tutorial videos on the topic.</translation>
    </message>
    <message>
        <source>onboardingYoutube2</source>
        <extracomment>onboardingYoutube2</extracomment>
        <translation>The videos are hosted on YouTube and load only after you allow video content.</translation>
    </message>
    <message>
        <source>onboardingYoutube3</source>
        <extracomment>onboardingYoutube3</extracomment>
        <translation>Touch the covered video row to read the YouTube privacy notice and decide.</translation>
    </message>
    <message>
        <source>onboardingYoutube4</source>
        <extracomment>onboardingYoutube4</extracomment>
        <translation>Once allowed, the videos play right inside the solution page.</translation>
    </message>
    <message>
        <source>onboardingYoutube5</source>
        <extracomment>onboardingYoutube5</extracomment>
        <translation>Changed your mind? The lock button of the video row covers the videos again.</translation>
    </message>
    <message>
        <source>next</source>
        <extracomment>Next</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>letsStart</source>
        <extracomment>Let&apos;s start</extracomment>
        <translation>Let&apos;s start</translation>
    </message>
    <message>
        <source>notEnoughInputValues</source>
        <extracomment>notEnoughInputValues</extracomment>
        <translation>Please fill in two of the three values.</translation>
    </message>
    <message>
        <source>inputParameterError</source>
        <extracomment>inputParameterError</extracomment>
        <translation>This value cannot be read. Please check your input.</translation>
    </message>
    <message>
        <source>fractionIncomplete</source>
        <extracomment>fractionIncomplete</extracomment>
        <translation>The fraction is incomplete: fill in both sides of the “/”.</translation>
    </message>
    <message>
        <source>inputZeroInDenominator</source>
        <extracomment>inputZeroInDenominator</extracomment>
        <translation>The denominator must not be zero.</translation>
    </message>
    <message>
        <source>toManyNaturalConstantsInSubstring</source>
        <extracomment>toManyNaturalConstantsInSubstring</extracomment>
        <translation>Use at most one natural constant (π or e) per term.</translation>
    </message>
    <message>
        <source>naturalConstantInWrongPositionOfSubstring</source>
        <extracomment>naturalConstantInWrongPositionOfSubstring</extracomment>
        <translation>A natural constant or variable must be the last character of its term.</translation>
    </message>
    <message>
        <source>toManyVariablesInSubstring</source>
        <extracomment>toManyVariablesInSubstring</extracomment>
        <translation>Use at most one variable per term.</translation>
    </message>
    <message>
        <source>tooManyInputValues</source>
        <extracomment>tooManyInputValues</extracomment>
        <translation>Please leave one of the three fields empty: it is the value to find.</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Accessible name of the keypad&apos;s delete key</extracomment>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fraction bar</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;/&quot; key</extracomment>
        <translation>Fraction bar</translation>
    </message>
    <message>
        <source>Pi</source>
        <extracomment>Accessible name of the keypad&apos;s π key</extracomment>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Sign</source>
        <extracomment>Accessible name of the keypad&apos;s sign key</extracomment>
        <translation>Sign</translation>
    </message>
    <message>
        <source>Decimal point</source>
        <extracomment>Accessible name of the keypad&apos;s &quot;.&quot; key</extracomment>
        <translation>Decimal point</translation>
    </message>
    <message>
        <source>Euler&apos;s number</source>
        <extracomment>Accessible name of the keypad&apos;s e key</extracomment>
        <translation>Euler&apos;s number</translation>
    </message>
    <message>
        <source>Calculate</source>
        <extracomment>Accessible name of the keypad&apos;s calculate key</extracomment>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Share</source>
        <extracomment>Accessible name of the solution&apos;s share button</extracomment>
        <translation>Share</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button of an alert that has no actions of its own</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save as PNG…</source>
        <extracomment>Share choices: save the solution picture as a PNG file</extracomment>
        <translation>Save as PNG…</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Share choices: copy the solution picture to the clipboard</extracomment>
        <translation>Copy</translation>
    </message>
    <message>
        <source>The picture could not be saved there.</source>
        <extracomment>Share choices: the picture could not be written to the chosen file</extracomment>
        <translation>The picture could not be saved there.</translation>
    </message>
    <message>
        <source>storedDataDamagedTitle</source>
        <extracomment>Alert title: stored history or settings were found damaged at start-up</extracomment>
        <translation>Some saved data was damaged</translation>
    </message>
    <message>
        <source>storedDataDamagedMessage</source>
        <extracomment>Alert message: what was kept of damaged stored data; the damaged files&apos; paths follow it, one per line</extracomment>
        <translation>Part of your saved history or settings could not be read. Everything that could be read has been kept. The damaged file is kept here:</translation>
    </message>
    <message>
        <source>storedDataNotSaved</source>
        <extracomment>Toast: a change could not be written to the device; it is tried again with the next change</extracomment>
        <translation>Your changes could not be saved on this device. They will be saved with your next change.</translation>
    </message>
    <message>
        <source>historyResetTitle</source>
        <extracomment>Alert title: the history of an earlier version was emptied at start-up and kept in a file</extracomment>
        <translation>Your history was reset</translation>
    </message>
    <message>
        <source>historyResetMessage</source>
        <extracomment>Alert message: the history was emptied for this version; the path of the file that keeps the old one follows it</extracomment>
        <translation>This version starts with an empty history. Your earlier history is kept in this file:</translation>
    </message>
    <message>
        <source>Change sign</source>
        <extracomment>Accessible name of the keypad&apos;s ± key, which adds or removes the minus sign</extracomment>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>Accessible name of the top bar&apos;s button that opens the side menu</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Loading</source>
        <extracomment>Accessible name of the overlay shown while the app is busy</extracomment>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Accessible name of the history&apos;s button that starts editing (deleting and moving rows)</extracomment>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Accessible name of the history&apos;s button that ends editing</extracomment>
        <translation>Done</translation>
    </message>
    <message>
        <source>Reorder</source>
        <extracomment>Accessible name of the handle that moves a history row up or down</extracomment>
        <translation>Reorder</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>Left Menu: choose the app&apos;s language</extracomment>
        <translation>Language</translation>
    </message>
    <message>
        <source>quotedAppTitle</source>
        <extracomment>The application title in the language&apos;s quotation marks, inside onboarding texts; %0 is the title</extracomment>
        <translation>“%0”</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Onboarding: leave the introduction pages before the last one</extracomment>
        <translation>Skip</translation>
    </message>
</context>
</TS>
