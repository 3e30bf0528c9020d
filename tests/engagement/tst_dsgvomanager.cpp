// The privacy prompts over the app's pages in a real window.
#include "AppWindow.h"
#include "../platform/OpenPopups.h"
#include "QmlPlugins.h"
#include "engagement/DsgvoManager.h"
#include "localization/LocalizedText.h"
#include "platform/MainBundle.h"
#include "preferences/PreferencesStore.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

// Drives one AppWindow shared by every slot. It is created once in initTestCase, with its
// preferences kept in a temporary folder. cleanup restores the window size and the bundle
// identifier after each test, so one row cannot leak into the next.
class tst_DsgvoManager : public QObject
{
    Q_OBJECT

private:
    // Declared before m_app, so the folder is destroyed after the window that uses it.
    QTemporaryDir m_folder;
    std::unique_ptr<AppWindow> m_app;

    OpenPopups popups() const { return OpenPopups(m_app->window()); }

    // QTRY_VERIFY can only return from a void function, so it runs inside a lambda that is called
    // on the spot, while the outer function returns the alert it found.
    QObject *waitForAlert() const
    {
        QObject *alert = nullptr;
        [&] { QTRY_VERIFY((alert = popups().topAlert())); }();
        return alert;
    }

    // Clicks the button at the given index, then waits until no alert is open.
    void answer(QObject *alert, int button)
    {
        const QList<QQuickItem *> buttons = OpenPopups::buttons(alert);
        QVERIFY(button < buttons.size());
        m_app->click(buttons[button]);
        QTRY_VERIFY(popups().alerts().isEmpty());
    }

    static bool stored(const PreferenceKey<bool> &key) { return PreferencesStore::standard().value(key); }

private slots:
    void initTestCase()
    {
        // Must run before the window is created; the app starts in English.
        AppWindow::prepareProcess(m_folder.path(), QStringLiteral("en"));
        m_app = std::make_unique<AppWindow>();
        QVERIFY(m_app->window());
    }

    void cleanup()
    {
        m_app->resize(QSize(420, 760));
        MainBundle::setBundleIdentifier(MainBundle::defaultBundleIdentifier);
    }

    void generalPromptOnlyClosesByAccepting_data()
    {
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");

        // The bundle identifier chooses which title and message keys the general prompt uses.
        QTest::newRow("free edition") << MainBundle::defaultBundleIdentifier << "dsgvoTitleLite" << "dsgvoTextLite";
        QTest::newRow("the family's main app") << "com.ovra.main" << "dsgvoTitlePro" << "dsgvoTextPro";
    }

    void generalPromptOnlyClosesByAccepting()
    {
        QFETCH(QString, bundleIdentifier);
        QFETCH(QString, title);
        QFETCH(QString, message);
        MainBundle::setBundleIdentifier(bundleIdentifier);
        // Clears the stored answer so the prompt starts unanswered.
        PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, false);

        // Stays empty until the completion callback runs. The callback records the stored flag at
        // that moment, which proves the acceptance is stored before it is called.
        std::optional<bool> storedWhenCompleted;
        DsgvoManager::showDsgvoAlert([&] { storedWhenCompleted = stored(PreferenceKeys::isDsgvoAccepted); });
        QVERIFY(popups().alerts().isEmpty()); // built later, from the main loop

        QObject *alert = waitForAlert();
        QCOMPARE(alert->property("title").toString(), localizedText(title));
        QCOMPARE(alert->property("message").toString(), localizedText(message));
        QVERIFY(localizedText(message) != message); // a real text, not the key
        QCOMPARE(OpenPopups::buttonTitles(alert), QStringList{localizedText(QStringLiteral("dsgvoAccept"))});

        // Neither Escape nor a click beside the prompt closes it.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        // A click at (3, 3), outside the prompt.
        QTest::mouseClick(m_app->window(), Qt::LeftButton, {}, QPoint(3, 3));
        // Gives a close animation time to finish, so a prompt that did close would be gone by the
        // check.
        QTest::qWait(300);
        QCOMPARE(popups().alerts(), QList<QObject *>{alert});
        QVERIFY(!stored(PreferenceKeys::isDsgvoAccepted));
        QVERIFY(!storedWhenCompleted);

        answer(alert, 0);
        QCOMPARE(storedWhenCompleted, std::optional<bool>(true));
        QVERIFY(stored(PreferenceKeys::isDsgvoAccepted));
    }

    void acceptingAgainKeepsTheAnswer()
    {
        // Showing the prompt again when it was already accepted must not clear the stored answer.
        PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, true);
        DsgvoManager::showDsgvoAlert();
        answer(waitForAlert(), 0);
        QVERIFY(stored(PreferenceKeys::isDsgvoAccepted));
    }

    void videoPromptStoresTheAnswerBeforeTheFollowUp_data()
    {
        // before is the stored answer at the start, button is 0 for accept and 1 for decline, and
        // after is the answer expected to be stored.
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("after");

        QTest::newRow("accept") << false << 0 << true;
        QTest::newRow("accept again") << true << 0 << true;
        QTest::newRow("decline after an earlier accept") << true << 1 << false;
        QTest::newRow("decline") << false << 1 << false;
    }

    void videoPromptStoresTheAnswerBeforeTheFollowUp()
    {
        QFETCH(bool, before);
        QFETCH(int, button);
        QFETCH(bool, after);
        PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, before);

        QStringList ran;
        // Each callback appends its name and the stored flag at the time it is called. ran must
        // hold exactly one entry, so only the matching callback runs, and only after the
        // preference is written.
        const auto record = [&](const QString &name) {
            return [&, name] {
                ran << name + (stored(PreferenceKeys::isYoutubeDsgvoAccepted) ? QStringLiteral(":true")
                                                                                : QStringLiteral(":false"));
            };
        };
        DsgvoManager::showYoutubeDsgvoAlert(record(QStringLiteral("accept")), record(QStringLiteral("decline")));
        QObject *alert = waitForAlert();
        QCOMPARE(alert->property("title").toString(), localizedText(QStringLiteral("dsgvoYoutubeTitle")));
        QCOMPARE(alert->property("message").toString(), localizedText(QStringLiteral("dsgvoYoutubeText")));
        QCOMPARE(OpenPopups::buttonTitles(alert), (QStringList{localizedText(QStringLiteral("dsgvoAccept")),
                                                               localizedText(QStringLiteral("dsgvoDecline"))}));

        answer(alert, button);
        QCOMPARE(stored(PreferenceKeys::isYoutubeDsgvoAccepted), after);
        const QString expected = (button == 0 ? QStringLiteral("accept:") : QStringLiteral("decline:"))
                                 + (after ? QStringLiteral("true") : QStringLiteral("false"));
        QCOMPARE(ran, QStringList{expected});
    }

    void videoPromptWithoutFollowUps()
    {
        // The prompt also works without callbacks; declining still stores false.
        DsgvoManager::showYoutubeDsgvoAlert();
        answer(waitForAlert(), 1);
        QVERIFY(!stored(PreferenceKeys::isYoutubeDsgvoAccepted));
    }

    void promptsFitTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("video");

        QTest::newRow("small phone") << QSize(320, 568) << false;
        QTest::newRow("small phone sideways") << QSize(568, 320) << false;
        QTest::newRow("small phone sideways, video") << QSize(568, 320) << true;
        QTest::newRow("tablet") << QSize(1366, 1024) << true;
    }

    // A text taller than the window scrolls inside the prompt; the button stays reachable.
    void promptsFitTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, video);
        m_app->resize(size);
        if (video)
            DsgvoManager::showYoutubeDsgvoAlert();
        else
            DsgvoManager::showDsgvoAlert();
        QObject *popup = waitForAlert();
        auto *messageArea = popup->property("contentItem").value<QQuickItem *>();
        QVERIFY(messageArea);
        // Waits for full opacity so the geometry is read after the opening animation has finished.
        QTRY_COMPARE(popup->property("opacity").toReal(), 1.0);
        const QRectF frame(popup->property("x").toReal(), popup->property("y").toReal(),
                           popup->property("width").toReal(), popup->property("height").toReal());
        QVERIFY2(QRectF(QPointF(), size).contains(frame), qPrintable(QStringLiteral("alert at %1,%2 %3x%4")
                                                                         .arg(frame.x()).arg(frame.y())
                                                                         .arg(frame.width()).arg(frame.height())));
        const qreal area = messageArea->height();
        const qreal text = messageArea->property("contentHeight").toReal();
        QVERIFY(area > 0);
        // A message taller than its area must scroll; a shorter one must fill exactly its own
        // height.
        if (text > area)
            QVERIFY(messageArea->property("interactive").toBool());
        else
            QCOMPARE(area, text);
        // Saves a screenshot per window size into the working folder.
        QVERIFY(m_app->window()->grabWindow().save(
            QStringLiteral("privacy-%1x%2.png").arg(size.width()).arg(size.height())));
        // Each button must lie inside the window, so it can be reached at every tested size.
        for (QQuickItem *button : OpenPopups::buttons(popup)) {
            const QRectF inWindow = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            QVERIFY(QRectF(QPointF(), size).contains(inWindow));
        }
        answer(popup, 0);
    }
};

QTEST_MAIN(tst_DsgvoManager)
#include "tst_dsgvomanager.moc"
