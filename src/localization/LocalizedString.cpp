/*
 * Caches each translated constant in its own static slot and looks it up again only after
 * lookUpAgain raises the shared generation counter. Each slot records the generation it was filled
 * under. Its start value of -1 forces a lookup on first use, since the counter starts at 0 and
 * this file only ever increments it.
 */
#include "localization/LocalizedString.h"

#include "localization/LocalizedText.h"

namespace {

// Raised when the user chooses another language; a constant looked up under
// an older one is looked up again on its next use.
int languageGeneration = 0;

struct Constant
{
    QString text;
    int generation = -1;
};

const QString &lookUp(Constant &constant, const QString &key, const QString &comment)
{
    // Example: a constant read at generation 0 and read again after one lookUpAgain sees 1 ≠ 0 and
    // looks up anew; later reads at 1 return the kept text.
    if (constant.generation != languageGeneration) {
        constant.text = localizedText(key, comment);
        constant.generation = languageGeneration;
    }
    // Callers get a reference into the static slot, so a reference kept across a language switch
    // shows the new text once a later call has refreshed it.
    return constant.text;
}

} // namespace

void LocalizedString::lookUpAgain()
{
    // Nothing is looked up here; each constant refreshes lazily on its next use.
    ++languageGeneration;
}

// Function-local statics: looked up on first use, then kept until the user
// chooses another language.
#define OVRA_LOCALIZED_CONSTANT(name, key, comment) \
    const QString &LocalizedString::name() \
    { \
        static Constant constant; \
        return lookUp(constant, QStringLiteral(key), QStringLiteral(comment)); \
    }

// Each line defines one accessor with its own static slot; its key and comment go to localizedText
// on every refresh.
OVRA_LOCALIZED_CONSTANT(fillInYourGivenNumbers, "Fill in your given numbers:", "Fill in your given numbers:")
OVRA_LOCALIZED_CONSTANT(yourInput, "Your Input", "The input title in solution view")
OVRA_LOCALIZED_CONSTANT(modifiedInput, "Modified Input", "Modified Input")
OVRA_LOCALIZED_CONSTANT(expand, "Expand", "Expand")
OVRA_LOCALIZED_CONSTANT(cancelMath, "Cancel (math)", "Cancel (math)")
OVRA_LOCALIZED_CONSTANT(step, "Step", "The input title in solution view")
OVRA_LOCALIZED_CONSTANT(convert, "Convert", "to convert the formula")
OVRA_LOCALIZED_CONSTANT(multiplication, "Multiplication", "to multiply")
OVRA_LOCALIZED_CONSTANT(division, "Division", "to devide")
OVRA_LOCALIZED_CONSTANT(result, "Result", "The final result in solution view")
OVRA_LOCALIZED_CONSTANT(kzPart, "KZpart", "")
OVRA_LOCALIZED_CONSTANT(kzWhole, "KZwhole", "")
OVRA_LOCALIZED_CONSTANT(kzPercent, "KZpercent", "")
OVRA_LOCALIZED_CONSTANT(kzFull, "KZfull", "")
OVRA_LOCALIZED_CONSTANT(uiKzPart, "UIKZpart", "")
OVRA_LOCALIZED_CONSTANT(uiKzWhole, "UIKZwhole", "")
OVRA_LOCALIZED_CONSTANT(uiKzPercent, "UIKZpercent", "")
OVRA_LOCALIZED_CONSTANT(uiKzFull, "UIKZfull", "")
OVRA_LOCALIZED_CONSTANT(recommendedVideoIfUnclear, "recommendedVideoIfUnclear", "Recommended video if unclear")
OVRA_LOCALIZED_CONSTANT(touchToUnlock, "touchTounlock", "Touch to unlock")
OVRA_LOCALIZED_CONSTANT(rate, "Rate", "Rate")
OVRA_LOCALIZED_CONSTANT(cancel, "Cancel", "Cancel")
OVRA_LOCALIZED_CONSTANT(send, "Send", "Send")
OVRA_LOCALIZED_CONSTANT(thanks, "Thanks", "Thanks")
OVRA_LOCALIZED_CONSTANT(close, "Close", "Close")

const QString &LocalizedString::appTitle()
{
    static Constant constant;
    // appTitleKey is converted from Latin-1 and passed both as the key and as the comment.
    return lookUp(constant, QString::fromLatin1(appTitleKey), QString::fromLatin1(appTitleKey));
}
