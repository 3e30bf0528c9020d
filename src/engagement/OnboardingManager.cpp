/*
 * Builds the fixed onboarding page lists and turns a list into a presenter with localized texts
 * and button titles. Each page list is a function-local static, built on first call and shared by
 * reference. The presenter's completion stores the finished flag before running the caller's
 * completion. The presentation style depends on the bundle identifier.
 */
#include "OnboardingManager.h"

#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "platform/MainBundle.h"
#include "preferences/PreferencesStore.h"

namespace {

OnboardingPage page(const char *imageName, const char *textKey)
{
    // Title and second text stay empty; only the image name and text key are set.
    return {{}, QString::fromLatin1(imageName), {}, QString::fromLatin1(textKey)};
}

// The title in the language's quotation marks („…“, « … », 「…」); straight
// ones when no table says which.
QString quotedAppTitle()
{
    const QString quoted = localizedText(QStringLiteral("quotedAppTitle"),
                                         QStringLiteral("The application title in quotation marks"));
    // A translation without the "%0" placeholder, including an untranslated key, falls back to
    // straight quotes around the title.
    if (!quoted.contains(QLatin1String("%0")))
        return u'"' + LocalizedString::appTitle() + u'"';
    return QString(quoted).replace(QLatin1String("%0"), LocalizedString::appTitle());
}

} // namespace

const OnboardingPages &OnboardingManager::mainPages()
{
    static const OnboardingPages pages{
        page("main_onboarding_1", "onboardingA"),   page("single_onboarding_2", "onboardingB"),
        page("single_onboarding_3", "onboardingC"), page("single_onboarding_4", "onboardingD"),
        page("main_onboarding_4", "onboardingE")};
    return pages;
}

const OnboardingPages &OnboardingManager::videoPages()
{
    static const OnboardingPages pages{
        page("onboarding_youtube_1", "onboardingYoutube1"), page("onboarding_youtube_2", "onboardingYoutube2"),
        page("onboarding_youtube_3", "onboardingYoutube3"), page("onboarding_youtube_4", "onboardingYoutube4"),
        page("onboarding_youtube_5", "onboardingYoutube5")};
    return pages;
}

QString OnboardingManager::pageText(const OnboardingPage &page)
{
    // The key is its own comment, and the app-title marker is replaced only where it occurs.
    QString text = localizedText(page.textKey, page.textKey);
    const QString marker = QStringLiteral("§appname");
    if (text.contains(marker))
        text.replace(marker, quotedAppTitle());
    return text;
}

std::unique_ptr<OnboardingPresenter> OnboardingManager::makeOnboardingPresenter(const OnboardingPages &pages,
                                                                                 std::function<void()> completion)
{
    QList<OnboardingPresenter::Page> shown;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Only the last page gets the starting title. A single page is both first and last, and an
        // empty list gives no pages.
        const bool last = i == pages.size() - 1;
        shown.append({pages[i].title, pages[i].imageName, pages[i].secondText, pageText(pages[i]),
                      last ? localizedText(QStringLiteral("letsStart"), QStringLiteral("Let's start"))
                           : localizedText(QStringLiteral("next"), QStringLiteral("Next"))});
    }
    // Only an exact match gives full screen; every other bundle gets a form sheet.
    const auto style = MainBundle::bundleIdentifier() == mainAppBundleIdentifier
                           ? Presenter::PresentationStyle::OverFullScreen
                           : Presenter::PresentationStyle::FormSheet;
    return std::make_unique<OnboardingPresenter>(shown, style, [completion = std::move(completion)] {
        PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, true);
        if (completion)
            completion();
    });
}
