/*
 * Shows the privacy prompts and records each answer in the preferences. Each prompt is queued onto
 * the application's main loop, so it is built after the caller returns. Each button comes from
 * answer, which writes the preference first and then runs the optional follow-up. The pro or lite
 * texts are chosen when the prompt is built, not when it is requested.
 */
#include "DsgvoManager.h"

#include "localization/LocalizedText.h"
#include "platform/MainBundle.h"
#include "platform/Presenter.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigManager.h"

#include <QCoreApplication>

namespace {

// Runs on the main loop, after the caller has returned.
void onMainLoop(std::function<void()> work)
{
    // A queued call on the application object defers the work even when the caller is already on
    // the main thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

AlertAction answer(const QString &key, const QString &comment, bool accepted,
                   const PreferenceKey<bool> &preference, std::function<void()> followUp)
{
    // The flag, preference and follow-up are captured by value, so the action still works after
    // the caller's values are gone; an empty follow-up is skipped.
    return {localizedText(key, comment), AlertAction::Style::Default,
            [accepted, preference, followUp = std::move(followUp)] {
                PreferencesStore::standard().setValue(preference, accepted);
                if (followUp)
                    followUp();
            }};
}

} // namespace

bool DsgvoManager::usesProTexts()
{
    // Either condition is enough, and the bundle check is a substring test, so any identifier
    // containing "main" qualifies.
    return RemoteConfigManager::shared().isProEdition() || MainBundle::bundleIdentifier().contains(QLatin1String("main"));
}

void DsgvoManager::showDsgvoAlert(std::function<void()> completion, AlertClosing closing)
{
    onMainLoop([completion = std::move(completion), closing] {
        const bool pro = usesProTexts();
        const QString title = pro ? localizedText(QStringLiteral("dsgvoTitlePro"), QStringLiteral("Privacy Policy"))
                                  : localizedText(QStringLiteral("dsgvoTitleLite"), QStringLiteral("Privacy Policy"));
        const QString message = pro ? localizedText(QStringLiteral("dsgvoTextPro"), QStringLiteral("dsgvoTextPro"))
                                    : localizedText(QStringLiteral("dsgvoTextLite"), QStringLiteral("dsgvoTextLite"));
        Presenter::shared().showAlert(title, message,
                                      {answer(QStringLiteral("dsgvoAccept"), QStringLiteral("Accept"), true,
                                              PreferenceKeys::isDsgvoAccepted, completion)},
                                      AlertStyle::Alert, closing);
    });
}

void DsgvoManager::showYoutubeDsgvoAlert(std::function<void()> onAccept, std::function<void()> onDecline)
{
    onMainLoop([onAccept = std::move(onAccept), onDecline = std::move(onDecline)] {
        // Both buttons write the same preference, true or false, so the last answer given is the
        // one kept.
        Presenter::shared().showAlert(
            localizedText(QStringLiteral("dsgvoYoutubeTitle"), QStringLiteral("Youtube Privacy Policy")),
            localizedText(QStringLiteral("dsgvoYoutubeText"), QStringLiteral("Youtube Dsgvo Text")),
            {answer(QStringLiteral("dsgvoAccept"), QStringLiteral("Accept"), true,
                    PreferenceKeys::isYoutubeDsgvoAccepted, onAccept),
             answer(QStringLiteral("dsgvoDecline"), QStringLiteral("Decline"), false,
                    PreferenceKeys::isYoutubeDsgvoAccepted, onDecline)});
    });
}
