/*
 * Keeps the video row in step with the stored video consent. The overlay and the padlock start
 * from that consent, and the accept or decline callbacks of the consent alert flip both. The
 * onboarding pages follow an acceptance and a tap on the manual button. playersAllowed needs both
 * an uncovered strip and the stored consent, which is re-read on each call.
 */
#include "solution/VideoCollectionTableViewCell.h"

#include "engagement/DsgvoManager.h"
#include "engagement/OnboardingManager.h"
#include "localization/LocalizedText.h"
#include "look/ColorManager.h"
#include "preferences/PreferencesStore.h"

#include <QPointer>

namespace {

bool isConsentStored()
{
    // Read from the store on every call and never cached, so arePlayersAllowed sees the latest
    // stored answer.
    return PreferencesStore::standard().value(PreferenceKeys::isYoutubeDsgvoAccepted);
}

} // namespace


void VideoCollectionTableViewCell::awakeFromNib(QQuickItem *privacyButton, QQuickItem *manualButton,
                                                QQuickItem *unlockButton)
{
    const bool accepted = isConsentStored();
    // The overlay starts shown, so a stored consent flips it and emits once.
    setLockingViewHidden(accepted);
    setPrivacyButtonSymbol(accepted ? unlockedSymbol : lockedSymbol);
    for (QQuickItem *button : {privacyButton, manualButton, unlockButton})
        ColorManager::applyTheme(button);
}

void VideoCollectionTableViewCell::tappedLockingViewButton()
{
    // Only the acceptance callback is given; a decline here leaves the overlay and the padlock as
    // they are.
    DsgvoManager::showYoutubeDsgvoAlert(
        [self = QPointer(this)] {
            if (!self)
                return;
            self->setLockingViewHidden(true);
            self->setPrivacyButtonSymbol(unlockedSymbol);
            presentVideoOnboarding();
        },
        {});
}

void VideoCollectionTableViewCell::tappedPrivacyButton()
{
    // Only the decline callback is given; an acceptance leaves the row as it is.
    DsgvoManager::showYoutubeDsgvoAlert({}, [self = QPointer(this)] {
        if (!self)
            return;
        self->setLockingViewHidden(false);
        self->setPrivacyButtonSymbol(lockedSymbol);
    });
}

void VideoCollectionTableViewCell::tappedManualButton()
{
    presentVideoOnboarding();
}

void VideoCollectionTableViewCell::setVideoUrlStringArray(const QStringList &links)
{
    if (links == m_videoUrlStringArray)
        return;
    m_videoUrlStringArray = links;
    emit videoUrlStringArrayChanged();
}

bool VideoCollectionTableViewCell::arePlayersAllowed() const
{
    return m_lockingViewHidden && isConsentStored();
}

QString VideoCollectionTableViewCell::titleText() const
{
    return localizedText(QStringLiteral("recommendedVideoIfUnclear"), QStringLiteral("Recommended video if unclear"));
}

QString VideoCollectionTableViewCell::unlockButtonTitle() const
{
    return localizedText(QStringLiteral("touchTounlock"), QStringLiteral("Touch to unlock"));
}

// Over the window, as a form sheet, whatever style the app's own onboarding uses.
void VideoCollectionTableViewCell::presentVideoOnboarding()
{
    std::unique_ptr<OnboardingPresenter> onboarding
        = OnboardingManager::makeOnboardingPresenter(OnboardingManager::videoPages());
    // The style is set before the presenter is handed over; present takes ownership of it.
    onboarding->setPresentationStyle(Presenter::PresentationStyle::FormSheet);
    OnboardingPresenter::present(std::move(onboarding), true);
}

void VideoCollectionTableViewCell::setLockingViewHidden(bool hidden)
{
    if (hidden == m_lockingViewHidden)
        return;
    m_lockingViewHidden = hidden;
    emit lockingViewHiddenChanged();
}

void VideoCollectionTableViewCell::setPrivacyButtonSymbol(const QString &symbol)
{
    if (symbol == m_privacyButtonSymbol)
        return;
    m_privacyButtonSymbol = symbol;
    emit privacyButtonSymbolChanged();
}
