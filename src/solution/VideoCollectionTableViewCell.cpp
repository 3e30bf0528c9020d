#include "solution/VideoCollectionTableViewCell.h"

#include "localization/LocalizedText.h"
#include "look/ColorManager.h"
#include "preferences/PreferencesStore.h"

#include <QPointer>

namespace {

bool isConsentStored()
{
    return PreferencesStore::standard().value(PreferenceKeys::isYoutubeDsgvoAccepted);
}

} // namespace

// TEMP until the consent prompt is merged
#include "platform/Presenter.h"
namespace DsgvoManager {
void showYoutubeDsgvoAlert(std::function<void()> onAccept, std::function<void()> onDecline)
{
    QMetaObject::invokeMethod(&Presenter::shared(), [onAccept, onDecline] {
        Presenter::shared().showAlert(QStringLiteral("dsgvoYoutubeTitle"), QStringLiteral("dsgvoYoutubeText"),
            {AlertAction{QStringLiteral("dsgvoAccept"), AlertAction::Style::Default, [onAccept] {
                 PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, true);
                 if (onAccept) onAccept(); }},
             AlertAction{QStringLiteral("dsgvoDecline"), AlertAction::Style::Default, [onDecline] {
                 PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, false);
                 if (onDecline) onDecline(); }}});
    }, Qt::QueuedConnection);
}
}
void VideoCollectionTableViewCell::presentVideoOnboarding() {}

void VideoCollectionTableViewCell::awakeFromNib(QQuickItem *privacyButton, QQuickItem *manualButton,
                                                QQuickItem *unlockButton)
{
    const bool accepted = isConsentStored();
    setLockingViewHidden(accepted);
    setPrivacyButtonSymbol(accepted ? unlockedSymbol : lockedSymbol);
    for (QQuickItem *button : {privacyButton, manualButton, unlockButton})
        ColorManager::applyTheme(button);
}

void VideoCollectionTableViewCell::tappedLockingViewButton()
{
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
