// The row of recommended videos under a solution, in a real window: the
// consent overlay, the players behind it, the padlock, and the link offered
// where no web view can start. The players load their pages from a local
// server; nothing reaches the video site.
#include "AppWindow.h"
#include "QmlPlugins.h"
#include "VideoTutorials.h"
#include "calculate/CalculateViewController.h"
#include "history/CalcManager.h"
#include "look/ColorManager.h"
#include "look/SizeClass.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "solution/SolutionViewController.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Prefix of the watch links the row is served.
const QString watch = QStringLiteral("https://www.youtube.com/watch?v=");

// There are three cards, but only the first two links are usable. The third id has 8 characters,
// so it gets no player and no link button.
QStringList tutorialLinks()
{
    return {watch + QStringLiteral("abcdefghijk&t=42s"), QStringLiteral("https:www.youtube.com/shorts/ABCDEFGHIJK"),
            watch + QStringLiteral("tooShort")};
}

// Depth-first search that includes the root and returns matches in pre-order. A null root gives an
// empty list, so the search is safe before the row exists.
QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    if (root->objectName() == objectName)
        found.append(root);
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        found += itemsNamed(child, objectName);
    return found;
}

} // namespace

class TestVideoRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void noLinksNoVideoRow();
    void coveredUntilAccepted();
    void acceptingUncoversAndCreatesPlayers();
    void decliningOnThePadlockRemovesThePlayers();
    void withoutWebViewTheLinkOpensInTheBrowser();
    void manualButtonShowsTheVideoOnboarding();
    void buttonsAreThemed();
    void rowFitsEverySize_data();
    void rowFitsEverySize();

private:
    // Shows a one-step solution; waits for the video row when there should be one.
    void showSolution(bool withVideoRow = true);
    // Returns null while the solution page shows no video row. Tests use this to check that the
    // row is absent.
    QQuickItem *row() const { return app->item(QStringLiteral("videoCollectionTableViewCell")); }
    // Searches the whole window, not just the row, so players cannot escape the count by being
    // placed elsewhere.
    QList<QQuickItem *> players() const { return itemsNamed(app->window()->contentItem(), QStringLiteral("videoPlayerView")); }
    QList<QByteArray> embedRequests() const;
    void answerConsent(bool accept);
    void saveScreenshot(const QString &name) const;

    // Serves the tutorial links that the app reads.
    LocalConfigServer configServer;
    // Serves the embed pages the players load. It is a member of the test object, so it lives
    // across all tests and its recorded requests build up between them.
    LocalConfigServer embedPages;
    // Filled by the UrlOpener handler and cleared in init.
    QList<QUrl> openedLinks;
    // Rebuilt in init and destroyed in cleanup, so every test starts with a fresh window.
    std::unique_ptr<AppWindow> app;
};

void TestVideoRow::initTestCase()
{
    // Points every player at the local server. With no setting, the standard host would be used
    // and requests would leave the machine.
    PreferencesStore::standard().setValue(PreferenceKeys::videoEmbedURL, embedPages.url(QStringLiteral("/embed/")).toString());
    embedPages.setAnswer(LocalConfigServer::Answer{LocalConfigServer::Answer::Kind::Complete, 200,
                                                   "<html><body>player</body></html>",
                                                   {{"Content-Type", "text/html"}}, 0, true});
    // Records links instead of opening a browser. Returning true reports that the link was opened.
    UrlOpener::setHandler([this](const QUrl &url) {
        openedLinks.append(url);
        return true;
    });
}

void TestVideoRow::init()
{
    // Consent starts as never asked, and the web view plugin is the default. Only one test sets
    // the plugin variable to "none", and it is unset again here.
    PreferencesStore::standard().remove(PreferenceKeys::isYoutubeDsgvoAccepted);
    qunsetenv("QT_WEBVIEW_PLUGIN");
    openedLinks.clear();
    // The links are served before the window is built, so the app has them when the solution first
    // appears.
    QVERIFY(serveVideoTutorials(configServer, tutorialLinks()));
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    app = std::make_unique<AppWindow>();
    QVERIFY(app->window());
}

void TestVideoRow::cleanup()
{
    app.reset();
}

// Page 1 is where the app shows the solution. When no row is expected, the helper returns as soon
// as that page shows.
void TestVideoRow::showSolution(bool withVideoRow)
{
    app->calculate()->showSolution({{{QStringLiteral("title"), QStringLiteral("Result#bold")},
                                     {QStringLiteral("latexStr"), QStringLiteral("x = 5")}}},
                                   {}, QString());
    QTRY_VERIFY(app->showsPage(1));
    if (!withVideoRow)
        return;
    QTRY_VERIFY(row());
    // A row with zero height has not been laid out yet. The later geometry checks need its real
    // size.
    QTRY_VERIFY(row()->height() > 0);
    // The row sits below the steps: scroll its top to the top of the table.
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    // The row is the table's footer item, so setting contentY to the footer's y brings the row's
    // top to the table's top.
    table->setProperty("contentY", table->property("footerItem").value<QQuickItem *>()->y());
}

// Keeps only paths under "/embed/", which are the embed pages the players ask for.
QList<QByteArray> TestVideoRow::embedRequests() const
{
    QList<QByteArray> pages;
    const QList<QByteArray> paths = embedPages.requestPaths();
    for (const QByteArray &path : paths) {
        if (path.startsWith("/embed/"))
            pages.append(path);
    }
    return pages;
}

// alertAction0 accepts and alertAction1 declines. The helper waits for the alert to appear and
// then to close, so the answer has been handled before the test goes on.
void TestVideoRow::answerConsent(bool accept)
{
    const QString button = accept ? QStringLiteral("alertAction0") : QStringLiteral("alertAction1");
    QTRY_VERIFY(app->item(button));
    app->click(button);
    QTRY_VERIFY(!app->item(button));
}

// The file name gets the current appearance as a suffix and is saved relative to the working
// directory.
void TestVideoRow::saveScreenshot(const QString &name) const
{
    const QString look = ColorManager::isDarkMode() ? QStringLiteral("dark") : QStringLiteral("light");
    QVERIFY(app->window()->grabWindow().save(QStringLiteral("%1-%2.png").arg(name, look)));
}

void TestVideoRow::noLinksNoVideoRow()
{
    // With an empty list, the solution shows without a row, so showSolution must not wait for one.
    QVERIFY(serveVideoTutorials(configServer, {}));
    showSolution(false);
    QVERIFY(app->solution()->solutionSteps().size() == 1);
    QVERIFY(!row());
    // Links that arrive while the solution is shown bring the row.
    QVERIFY(serveVideoTutorials(configServer, tutorialLinks()));
    QTRY_VERIFY(row());
}

void TestVideoRow::coveredUntilAccepted()
{
    showSolution();
    QQuickItem *lockingView = app->item(QStringLiteral("lockingView"));
    QVERIFY(lockingView && lockingView->isVisible());
    QCOMPARE(app->item(QStringLiteral("unlockButton"))->property("text").toString(), QStringLiteral("Touch to unlock"));
    QCOMPARE(app->item(QStringLiteral("videoTitleLabel"))->property("text").toString(),
             QStringLiteral("Recommended videos if anything is unclear"));
    // All three links get a card, including the unusable one.
    QTRY_COMPARE(itemsNamed(row(), QStringLiteral("videoCollectionViewCell")).size(), 3);
    saveScreenshot(QStringLiteral("video-row"));
    // Before consent, no player exists and no embed page has been requested.
    QVERIFY(players().isEmpty());
    QVERIFY(embedRequests().isEmpty());

    // Declining on the overlay changes nothing.
    app->click(QStringLiteral("unlockButton"));
    answerConsent(false);
    QVERIFY(lockingView->isVisible());
    QVERIFY(players().isEmpty());
    // Declining from the overlay leaves the stored consent false or unset.
    QVERIFY(!PreferencesStore::standard().value(PreferenceKeys::isYoutubeDsgvoAccepted));
}

void TestVideoRow::acceptingUncoversAndCreatesPlayers()
{
    showSolution();
    app->click(QStringLiteral("unlockButton"));
    answerConsent(true);

    QVERIFY(PreferencesStore::standard().value(PreferenceKeys::isYoutubeDsgvoAccepted));
    // Accepting stores the consent, hides the overlay and opens the video onboarding pages.
    QTRY_VERIFY(!app->item(QStringLiteral("lockingView"))->isVisible());
    // The video onboarding pages follow.
    QTRY_VERIFY(app->item(QStringLiteral("onboardingPagePresenter")));
    const QList<QQuickItem *> pictures = itemsNamed(app->item(QStringLiteral("onboardingPages")), QStringLiteral("onboardingImage"));
    QVERIFY(!pictures.isEmpty());
    for (QQuickItem *picture : pictures)
        QVERIFY(picture->property("source").toUrl().fileName().startsWith(QLatin1String("onboarding_youtube_")));
    QCOMPARE(row()->property("controller").value<QObject *>()->property("privacyButtonSymbol").toString(),
             QStringLiteral("lock.open.fill"));
    // One player per usable link, each loading the embed page of its video.
    QTRY_COMPARE(players().size(), 2);
    QTRY_COMPARE(embedRequests().size(), 2);
    const QList<QByteArray> requests = embedRequests();
    // Players load in no fixed order, so the paths are compared as a set. The 42 comes from the
    // link's t=42s.
    QCOMPARE(QSet<QByteArray>(requests.cbegin(), requests.cend()),
             QSet<QByteArray>({"/embed/abcdefghijk?iv_load_policy=1&start=42", "/embed/ABCDEFGHIJK?iv_load_policy=1"}));
}

void TestVideoRow::decliningOnThePadlockRemovesThePlayers()
{
    // Consent is stored as true before the window is built, so the row starts uncovered and with
    // players.
    PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, true);
    showSolution();
    QVERIFY(!app->item(QStringLiteral("lockingView"))->isVisible());
    QTRY_COMPARE(players().size(), 2);

    // Accepting on the padlock keeps what is shown.
    app->click(QStringLiteral("privacyButton"));
    answerConsent(true);
    // Compared right away: accepting again removes nothing.
    QCOMPARE(players().size(), 2);

    app->click(QStringLiteral("privacyButton"));
    // Declining on the padlock clears the consent, brings the overlay back, removes every player
    // and switches the symbol to the closed lock.
    answerConsent(false);
    QVERIFY(!PreferencesStore::standard().value(PreferenceKeys::isYoutubeDsgvoAccepted));
    QTRY_VERIFY(app->item(QStringLiteral("lockingView"))->isVisible());
    QTRY_VERIFY(players().isEmpty());
    QCOMPARE(row()->property("controller").value<QObject *>()->property("privacyButtonSymbol").toString(),
             QStringLiteral("lock.fill"));
}

void TestVideoRow::withoutWebViewTheLinkOpensInTheBrowser()
{
    // Set before showSolution, so the row is built without a web view. Each card then offers its
    // link in place of a player.
    qputenv("QT_WEBVIEW_PLUGIN", "none");
    PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, true);
    // embedPages holds requests from earlier tests, so the count after the click is compared with
    // the count taken before.
    const int requestsBefore = embedRequests().size();
    showSolution();
    const QList<QQuickItem *> links = itemsNamed(row(), QStringLiteral("videoLinkButton"));
    QCOMPARE(links.size(), 3);
    QTRY_VERIFY(links[0]->isVisible());
    QVERIFY(links[1]->isVisible());
    QVERIFY(!links[2]->isVisible()); // the unusable link has nothing to offer
    QVERIFY(players().isEmpty());
    saveScreenshot(QStringLiteral("video-links"));

    app->click(links[0]);
    // The link opens unchanged, keeping its start.
    QCOMPARE(openedLinks, QList<QUrl>{QUrl(watch + QStringLiteral("abcdefghijk&t=42s"))});
    QCOMPARE(embedRequests().size(), requestsBefore);
}

void TestVideoRow::manualButtonShowsTheVideoOnboarding()
{
    showSolution();
    QVERIFY(!app->item(QStringLiteral("onboardingPagePresenter")));
    app->click(QStringLiteral("videoManualButton"));
    // The onboarding pages open even without consent, while the overlay stays and no player is
    // created.
    QTRY_VERIFY(app->item(QStringLiteral("onboardingPagePresenter")));
    // Without the consent: the pages, but still no player.
    QVERIFY(app->item(QStringLiteral("lockingView"))->isVisible());
    QVERIFY(players().isEmpty());
}

void TestVideoRow::buttonsAreThemed()
{
    showSolution();
    // The dark brand colour: its light icons and titles read at 4.5:1.
    const QColor tagColour = ColorManager::themeColor(101);
    for (const QString &name : {QStringLiteral("privacyButton"), QStringLiteral("videoManualButton"), QStringLiteral("unlockButton")}) {
        QQuickItem *button = app->item(name);
        QVERIFY2(button, qPrintable(name));
        QCOMPARE(button->property("background").value<QQuickItem *>()->property("color").value<QColor>(), tagColour);
        QCOMPARE(button->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>(),
                 ColorManager::barTextColor());
        // The light look casts a shadow, the dark one none.
        QCOMPARE(button->property("shadow").isNull() || !button->property("shadow").isValid(), ColorManager::isDarkMode());
    }
}

void TestVideoRow::rowFitsEverySize_data()
{
    QTest::addColumn<QSize>("size");
    // Phone and tablet sizes, each in portrait and landscape.
    for (const QSize &size : {QSize(320, 568), QSize(568, 320), QSize(740, 360), QSize(768, 1024), QSize(1024, 768),
                              QSize(1366, 1024), QSize(1024, 1366)})
        QTest::addRow("%dx%d", size.width(), size.height()) << size;
}

void TestVideoRow::rowFitsEverySize()
{
    QFETCH(QSize, size);
    // The window is resized before the solution is shown, so the row gets its height at this size.
    app->resize(size);
    showSolution();
    // Gives the layout time to settle before geometry is read.
    QTest::qWait(100);

    // Maps an item's own rectangle into scene coordinates, so parts in different parents can be
    // compared.
    const auto sceneRect = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
    QQuickItem *table = app->item(QStringLiteral("tableView"));
    const QRectF visible = sceneRect(table);
    const QRectF title = sceneRect(app->item(QStringLiteral("videoTitleLabel")));
    const QRectF padlock = sceneRect(app->item(QStringLiteral("privacyButton")));
    const QRectF manual = sceneRect(app->item(QStringLiteral("videoManualButton")));
    const QRectF strip = sceneRect(app->item(QStringLiteral("videoCollectionView")));
    const QRectF unlock = sceneRect(app->item(QStringLiteral("unlockButton")));
    // The title, the two buttons and the unlock button must lie inside the table's visible area.
    // They must not overlap each other, and the padlock must meet the minimum touch target.
    for (const QRectF &part : {title, padlock, manual, unlock})
        QVERIFY2(visible.contains(part), qPrintable(QStringLiteral("cut off: %1 %2 %3 %4").arg(part.x()).arg(part.y()).arg(part.width()).arg(part.height())));
    QVERIFY(!title.intersects(padlock) && !padlock.intersects(manual));
    QVERIFY(padlock.width() >= SizeClass::minimumTouchTarget() && padlock.height() >= SizeClass::minimumTouchTarget());
    QVERIFY(strip.contains(unlock));
    // The whole row fits the table's height, so a card is seen whole.
    QVERIFY(row()->height() <= table->height());
    QQuickItem *card = itemsNamed(row(), QStringLiteral("videoCollectionViewCell")).first();
    QCOMPARE(card->width(), card->height());
    QCOMPARE(card->height(), qreal(0.95 * strip.height()));
    // One screenshot per size and appearance, named after the data tag.
    QVERIFY(app->window()->grabWindow().save(QStringLiteral("video-row-%1-%2.png").arg(QString::fromLatin1(QTest::currentDataTag()),
                                                                                         ColorManager::isDarkMode() ? QStringLiteral("dark") : QStringLiteral("light"))));
}

int main(int argc, char *argv[])
{
    // The web engine as tests run it: as root only without its sandbox.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Must be set before QGuiApplication is created, as the web view needs a shared OpenGL
    // context.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    // Called before any window is built, with a temporary folder that is removed when main
    // returns.
    AppWindow::prepareProcess(settings.path());
    // Selects the appearance for the whole run. Anything other than "dark" gives the light look,
    // so each appearance needs its own run.
    if (qEnvironmentVariable("OVRA_TEST_APPEARANCE") == QLatin1String("dark"))
        ColorManager::setAppearance(ColorManager::Appearance::Dark);
    else
        ColorManager::setAppearance(ColorManager::Appearance::Light);
    TestVideoRow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videorow.moc"
