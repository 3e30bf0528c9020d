/*
 * Tests the shared NotificationCenter, where observers register a callback for a notification
 * name, tied to a receiver QObject. Posting a name delivers its optional QVariantMap only to
 * observers of that name. An observation ends when its receiver is destroyed or passed to
 * removeObserver. Because the center is shared, each test uses its own receivers, so observations
 * left by earlier tests cannot add calls.
 */
#include "platform/NotificationCenter.h"

#include <QtTest>

class tst_NotificationCenter : public QObject
{
    Q_OBJECT

private slots:
    void observersGetOnlyTheirName()
    {
        QObject receiver;
        QStringList received;
        NotificationCenter &center = NotificationCenter::shared();
        center.observe(QStringLiteral("didLoadMenu"), &receiver, [&](const QVariantMap &) {
            received.append(QStringLiteral("menu"));
        });
        center.observe(QStringLiteral("ClearCurrentCalculationNotification"), &receiver,
                       [&](const QVariantMap &info) { received.append(info.value(QStringLiteral("why")).toString()); });

        center.post(QStringLiteral("ClearCurrentCalculationNotification"), {{QStringLiteral("why"), QStringLiteral("clear")}});
        // No observer is registered for this name, so posting it must call nothing.
        center.post(QStringLiteral("didLoadOffers"));
        center.post(QStringLiteral("didLoadMenu"));

        // The order follows the posts, and the info map reaches the second callback as "clear".
        QCOMPARE(received, QStringList({QStringLiteral("clear"), QStringLiteral("menu")}));
    }

    void observationEndsWithItsReceiver()
    {
        int calls = 0;
        {
            QObject receiver;
            NotificationCenter::shared().observe(QStringLiteral("didLoadOvraAds"), &receiver, [&](const QVariantMap &) { ++calls; });
            NotificationCenter::shared().post(QStringLiteral("didLoadOvraAds"));
        }
        // receiver was destroyed when its scope ended, so this post must not reach the lambda,
        // even though the captured counter is still alive.
        NotificationCenter::shared().post(QStringLiteral("didLoadOvraAds"));
        QCOMPARE(calls, 1);
    }

    void removeObserverStopsEveryObservation()
    {
        QObject receiver;
        QObject other;
        int calls = 0;
        int otherCalls = 0;
        NotificationCenter &center = NotificationCenter::shared();
        center.observe(QStringLiteral("didLoadVideoTutorialsData"), &receiver, [&](const QVariantMap &) { ++calls; });
        center.observe(QStringLiteral("didLoadMenu"), &receiver, [&](const QVariantMap &) { ++calls; });
        center.observe(QStringLiteral("didLoadMenu"), &other, [&](const QVariantMap &) { ++otherCalls; });

        // Removal covers every name the receiver observed, and leaves another receiver's
        // observation of the same name in place.
        center.removeObserver(&receiver);
        center.post(QStringLiteral("didLoadVideoTutorialsData"));
        center.post(QStringLiteral("didLoadMenu"));

        QCOMPARE(calls, 0);
        QCOMPARE(otherCalls, 1);
    }
};

QTEST_GUILESS_MAIN(tst_NotificationCenter)
#include "tst_notificationcenter.moc"
