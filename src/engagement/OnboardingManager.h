#pragma once

#include "OnboardingPage.h"
#include "OnboardingPresenter.h"

#include <functional>
#include <memory>

// The onboarding page lists and the presenter made from them.
class OnboardingManager
{
public:
    OnboardingManager() = delete;

    // The introduction of the app, shown at first start and from the menu.
    static const OnboardingPages &mainPages();
    // The introduction of the tutorial videos.
    static const OnboardingPages &videoPages();

    // Pages with their texts localized ("§appname" becomes the quoted app
    // title) and their advance buttons titled ("next", "letsStart" on the
    // last). Completing them stores "isOnboardingFinished" = true, then runs
    // completion. Shown over the full window in the family's main app, as a
    // form sheet otherwise.
    static std::unique_ptr<OnboardingPresenter> makeOnboardingPresenter(const OnboardingPages &pages,
                                                                         std::function<void()> completion = {});

    // The text of a page as shown.
    static QString pageText(const OnboardingPage &page);

    // The family's main app, which shows its onboarding over the full window.
    static inline const QString mainAppBundleIdentifier = QStringLiteral("com.ovra.main");
};
