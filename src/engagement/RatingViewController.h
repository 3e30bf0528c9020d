#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The rating prompt: after the input page has appeared a number of times, a
// card asks for a star rating. Good ratings go on to the store's rating page;
// once handled, the prompt is not shown again. RatingViewController.qml draws
// it. Main thread only.
class RatingViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the rating prompt is RatingViewController::shared()")
    // The stars given, 0 to 5 in half stars.
    Q_PROPERTY(double rating READ rating WRITE setRating NOTIFY ratingChanged)
    // Send needs at least half a star: a rating of none is no answer.
    Q_PROPERTY(bool canSend READ canSend NOTIFY ratingChanged)
    Q_PROPERTY(QString ratingText READ ratingText CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString sendTitle READ sendTitle CONSTANT)

public:
    static constexpr qint64 initialCounter = 5;
    // Ratings from here on are sent on to the store.
    static constexpr double goodRating = 4.0;
    static constexpr double lowestRating = 0.5;

    // The app's prompt, made on first use.
    static RatingViewController &shared();
    // A prompt of its own, with its own state for this process (tests).
    RatingViewController() = default;

    double rating() const { return m_rating; }
    void setRating(double rating);
    bool canSend() const { return m_rating >= lowestRating; }
    QString ratingText() const;
    QString cancelTitle() const;
    QString sendTitle() const;

    // true once the prompt's view has loaded in this process.
    bool isShownInSession() const { return m_isShownInSession; }

    // The countdown to the next prompt: the stored one, else the one in
    // memory (5 at first), which is then stored.
    qint64 counterForRating();

    // Called each time the input page has appeared: counts down, and at 0
    // shows the prompt (later, from the main loop). Nothing once the rating
    // is done or the prompt has been shown in this process.
    void showRatingIfNeeded();

    // The prompt's view has loaded.
    Q_INVOKABLE void viewDidLoad();
    // Without a star, nothing. Otherwise logs the rating and closes the
    // prompt; then a good rating opens the store's rating page when the
    // internet can be reached (else the countdown starts again), and any
    // other one is simply thanked for.
    Q_INVOKABLE void tappedSendRatingButton();
    // Logs the cancel and closes the prompt; the countdown starts again.
    Q_INVOKABLE void tappedCancelRatingButton();

    // Opens the running app's rating page from the remote catalogue and logs
    // "Tapped Rating in Menu"; without a record for the app, the "noInternet"
    // alert instead. A link that cannot be opened opens and logs nothing.
    Q_INVOKABLE static void openRatingPage();

signals:
    void ratingChanged();

private:
    void setCounter(qint64 counter);
    void present();
    // Closes the prompt and runs then once it is gone.
    void dismiss(std::function<void()> then);
    void ratingDone();
    static void showThanks();

    double m_rating = 0;
    bool m_isShownInSession = false;
    qint64 m_counterForRating = initialCounter;
    QPointer<QObject> m_prompt;
};
