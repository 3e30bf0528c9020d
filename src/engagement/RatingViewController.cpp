/*
 * Counts down how often the input page appears, using a counter kept in preferences. At zero it
 * shows the rating card through the shared Presenter, at most once per process and not at all once
 * the done flag is stored. The card's QML sets the rating and calls the tapped methods. Both
 * buttons close the card and act only after the card object is destroyed. A good rating checks the
 * connection before opening the store link. A lower rating is only thanked for. Cancelling, or
 * having no connection, sets the counter back to the initial value.
 */
#include "RatingViewController.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "localization/LocalizedText.h"
#include "platform/CheckInternetConnection.h"
#include "platform/Presenter.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigManager.h"

#include <QCoreApplication>
#include <QJSEngine>

#include <algorithm>
#include <cmath>

RatingViewController &RatingViewController::shared()
{
    // A function-local static, built on the first call; the language makes that first construction
    // thread-safe.
    static RatingViewController controller;
    return controller;
}

void RatingViewController::setRating(double rating)
{
    // NaN would pass through round and clamp, and it never compares equal, so it would be stored
    // and signalled on every call.
    if (!std::isfinite(rating))
        return;
    // Half stars only, within the five.
    const double value = std::clamp(std::round(rating * 2) / 2, 0.0, 5.0);
    // Rounding makes nearby inputs equal, for example 3.3 and 3.6 both become 3.5. Only a real
    // change emits, so bindings are not woken for nothing.
    if (value == m_rating)
        return;
    m_rating = value;
    emit ratingChanged();
}

QString RatingViewController::ratingText() const
{
    return localizedText(QStringLiteral("Rate"), QStringLiteral("Rate"));
}

QString RatingViewController::cancelTitle() const
{
    return localizedText(QStringLiteral("Cancel"), QStringLiteral("Cancel"));
}

QString RatingViewController::sendTitle() const
{
    return localizedText(QStringLiteral("Send"), QStringLiteral("Send"));
}

qint64 RatingViewController::counterForRating()
{
    PreferencesStore &preferences = PreferencesStore::standard();
    // The stored value wins over memory. On the very first call the in-memory 5 is stored.
    if (const auto stored = preferences.value(PreferenceKeys::counterForRating))
        m_counterForRating = *stored;
    else
        preferences.setValue(PreferenceKeys::counterForRating, m_counterForRating);
    return m_counterForRating;
}

void RatingViewController::setCounter(qint64 counter)
{
    m_counterForRating = counter;
    PreferencesStore::standard().setValue(PreferenceKeys::counterForRating, counter);
}

void RatingViewController::showRatingIfNeeded()
{
    if (PreferencesStore::standard().value(PreferenceKeys::isRatingAlreadyDone) || m_isShownInSession)
        return;
    // The decrement comes before the test. With 5 stored, calls one to four leave 4, 3, 2 and 1,
    // and the fifth call reaches 0 and presents.
    setCounter(counterForRating() - 1);
    if (counterForRating() > 0)
        return;
    // Queued, so presenting happens from the main loop after the caller has returned.
    QMetaObject::invokeMethod(this, &RatingViewController::present, Qt::QueuedConnection);
}

void RatingViewController::present()
{
    // m_prompt is a QPointer, so it becomes null once the presentation is destroyed, and a later
    // present can show the card again.
    if (m_prompt) // asked twice before it loaded
        return;
    // The singleton is handed to QML as "controller"; C++ ownership keeps the engine from deleting
    // it.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    m_prompt = Presenter::shared().present(QStringLiteral("Ovra"), QStringLiteral("RatingViewController"),
                                           {{QStringLiteral("controller"), QVariant::fromValue(this)}},
                                           Presenter::PresentationStyle::OverCurrentContext, true);
}

void RatingViewController::viewDidLoad()
{
    // From here on, showRatingIfNeeded returns at once for the rest of the process, whatever
    // button is pressed.
    m_isShownInSession = true;
}

void RatingViewController::dismiss(std::function<void()> then)
{
    if (!m_prompt) {
        // Still queued without a prompt, so then always runs after dismiss has returned, as on the
        // destroyed path.
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
        return;
    }
    // A closed presentation is deleted once its closing animation is over.
    connect(m_prompt, &QObject::destroyed, this, std::move(then), Qt::SingleShotConnection);
    // The connection is made before close so the destruction cannot be missed. It fires once, and
    // it is tied to this, so then never runs on a destroyed controller.
    QMetaObject::invokeMethod(m_prompt, "close");
}

void RatingViewController::tappedSendRatingButton()
{
    if (!canSend())
        return;
    // Captured by value, so a later setRating cannot change which branch runs after the card is
    // gone.
    const double rating = m_rating;
    AnalyticsLogger::logEvent(QLatin1String(AnalyticsManager::tappedRatedApp),
                              {{QLatin1String(AnalyticsManager::appKey), QStringLiteral("py")},
                               {QLatin1String(AnalyticsManager::ratingKey), rating}});
    dismiss([this, rating] {
        // For example, 3.5 is below 4.0, so it is marked done and thanked; 4.0 goes on to the
        // store.
        if (rating < goodRating) {
            ratingDone();
            return;
        }
        // Offline, the counter returns to 5 and the done flag stays unset. The card can come back
        // only in a later process, because the view has already loaded.
        checkInternetConnection(
            [this] {
                openRatingPage();
                ratingDone();
            },
            [this] { setCounter(initialCounter); });
    });
}

void RatingViewController::tappedCancelRatingButton()
{
    AnalyticsLogger::logEvent(QLatin1String(AnalyticsManager::tappedRatedAppCancel));
    dismiss([this] { setCounter(initialCounter); });
}

void RatingViewController::ratingDone()
{
    // Stored before the thanks alert, so no later call of showRatingIfNeeded can bring the card
    // back.
    PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);
    showThanks();
}

void RatingViewController::showThanks()
{
    Presenter::shared().showAlert(localizedText(QStringLiteral("Thanks"), QStringLiteral("Thanks")), {},
                                  {{localizedText(QStringLiteral("Close"), QStringLiteral("Close")),
                                    AlertAction::Style::Default, {}}});
}

void RatingViewController::openRatingPage()
{
    RemoteConfigManager &remote = RemoteConfigManager::shared();
    const std::optional<AppMetaData> app = remote.currentAppMetaData();
    if (!app) {
        Presenter::shared().showAlert(localizedText(QStringLiteral("noInternet"), QStringLiteral("No internet")), {},
                                      {});
        return;
    }
    // The Pro edition uses its own store link from the same record.
    const QString link = remote.isProEdition() ? app->ratingURLPro : app->ratingURL;
    // The event is logged only when the link really opened. The caller marks the rating done
    // either way.
    if (!UrlOpener::canOpen(link) || !UrlOpener::open(link))
        return;
    AnalyticsLogger::logEvent(QLatin1String(AnalyticsManager::tappedRatingInMenu),
                              {{QLatin1String(AnalyticsManager::ovraAppKey), app->appName.value(QStringLiteral("en"))}});
}
