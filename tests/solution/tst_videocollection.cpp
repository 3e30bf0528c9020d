// The video row's logic without a window: reading tutorial links, the embed
// page a player loads, the consent overlay at set-up, and the solution
// screen's video section.
#include "VideoTutorials.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "solution/SolutionViewController.h"
#include "solution/VideoCollectionTableViewCell.h"
#include "solution/VideoCollectionViewCell.h"
#include "../preferences/StoreLocation.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prefix of the watch links that the cell accepts; the video id follows directly after it.
const QString watch = QStringLiteral("https://www.youtube.com/watch?v=");
// Prefix of the shorts links, written exactly as the cell expects them, with no slashes after the
// scheme. The "shorts with slashes" row shows that the form with "//" is rejected.
const QString shorts = QStringLiteral("https:www.youtube.com/shorts/");

// Two usable links with 11-character ids, one of each accepted form. The page tests compare served
// and read lists against this.
QStringList solutionLinks()
{
    return {watch + QStringLiteral("abcdefghijk"), shorts + QStringLiteral("ABCDEFGHIJK")};
}

// A single solution step with a title and a formula. The page shows a video section only when it
// has at least one step.
SolutionStep step()
{
    return {{QStringLiteral("title"), QStringLiteral("t")}, {QStringLiteral("latexStr"), QStringLiteral("x")}};
}

} // namespace

class TestVideoCollection : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void setVideoLink_data();
    void setVideoLink();
    void coveringViewUntilThePlayerIsReady();
    void embedPagesFollowTheSetting_data();
    void embedPagesFollowTheSetting();
    void linkOpensTheVideoPage();

    void overlayFollowsTheStoredConsent_data();
    void overlayFollowsTheStoredConsent();
    void itemsAreSquaresBelowTheStrip();

    void videoSectionNeedsStepsAndLinks();
    void linksAreReadOnEveryAppearance();
    void videoRowHeightIsTakenOnce();

private:
    // Serves the tutorial links that SolutionViewController reads. serveVideoTutorials returns
    // whether the new list was served.
    LocalConfigServer server;
};

// Each test starts with no embed page setting, so the standard host is used. Consent starts as
// never asked, which the overlay test treats the same as declined.
void TestVideoCollection::init()
{
    PreferencesStore::standard().remove(PreferenceKeys::videoEmbedURL);
    PreferencesStore::standard().remove(PreferenceKeys::isYoutubeDsgvoAccepted);
}

// Accepted links have an id of exactly 11 characters. A start is passed on only when
// "&t=<digits>s" ends the link. For example, "&t=5s&feature=share" loses its start, while
// "&&feature=share&t=7s" gives start=7. Every rejected link clears the id, the embed URL and the
// player vars.
void TestVideoCollection::setVideoLink_data()
{
    QTest::addColumn<QString>("link");
    // A non-empty id means the player is shown and the embed URL is set. An empty id means
    // neither.
    QTest::addColumn<QString>("videoId"); // empty: the player is hidden
    QTest::addColumn<QString>("embedUrl");

    const QString embed = QStringLiteral("https://www.youtube-nocookie.com/embed/");
    QTest::newRow("watch, start 42 s") << watch + "abcdefghijk&t=42s" << "abcdefghijk"
                                       << embed + "abcdefghijk?iv_load_policy=1&start=42";
    QTest::newRow("watch, start not a number") << watch + "abcdefghijk&t=abcs" << "abcdefghijk"
                                               << embed + "abcdefghijk?iv_load_policy=1";
    QTest::newRow("watch, empty start") << watch + "abcdefghijk&t=s" << "abcdefghijk"
                                        << embed + "abcdefghijk?iv_load_policy=1";
    QTest::newRow("watch, start not last") << watch + "abcdefghijk&t=5s&feature=share" << "abcdefghijk"
                                           << embed + "abcdefghijk?iv_load_policy=1";
    QTest::newRow("watch, start after other options") << watch + "abcdefghijk&&feature=share&t=7s"
                                                      << "abcdefghijk" << embed + "abcdefghijk?iv_load_policy=1&start=7";
    // Ids one character short or long are rejected, as are watch pages without an id.
    QTest::newRow("watch, 10-character id") << watch + "abcdefghij&t=42s" << "" << "";
    QTest::newRow("watch, 12-character id") << watch + "abcdefghijkl" << "" << "";
    QTest::newRow("watch, no id") << watch << "" << "";
    QTest::newRow("shorts, 11 characters") << shorts + "ABCDEFGHIJK" << "ABCDEFGHIJK"
                                           << embed + "ABCDEFGHIJK?iv_load_policy=1";
    QTest::newRow("shorts, 12 characters") << shorts + "ABCDEFGHIJKL" << "" << "";
    QTest::newRow("shorts with slashes") << "https://www.youtube.com/shorts/ABCDEFGHIJK" << "" << "";
    // Short youtu.be links and plain-http watch pages are not among the accepted forms.
    QTest::newRow("short link") << "https://youtu.be/abcdefghijk" << "" << "";
    QTest::newRow("plain http watch page") << "http://www.youtube.com/watch?v=abcdefghijk" << "" << "";
    QTest::newRow("other site") << "https://example.org/watch?v=abcdefghijk" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
    // Whatever the id holds stays one path segment of the embed page.
    QTest::newRow("id with reserved characters") << watch + "ab/../?x#yz" << "ab/../?x#yz"
                                                 << embed + "ab%2F..%2F%3Fx%23yz?iv_load_policy=1";
}

// The rejected rows show that a new link replaces every value left by the previous one.
void TestVideoCollection::setVideoLink()
{
    QFETCH(QString, link);
    QFETCH(QString, videoId);
    VideoCollectionViewCell cell;
    // A reused item: the previous link had a usable video.
    cell.setVideoLink(watch + QStringLiteral("zzzzzzzzzzz&t=9s"));
    // The 9-second start of the earlier link must not carry over. The "start not a number" row
    // expects no start at all.
    cell.setVideoLink(link);

    QCOMPARE(cell.videoId(), videoId);
    QCOMPARE(cell.isVideoViewHidden(), videoId.isEmpty());
    // The expected URL is compared fully encoded, so a "/" in the id must appear as %2F and cannot
    // add a path segment.
    QTEST(cell.embedUrl().toString(QUrl::FullyEncoded), "embedUrl");
    if (videoId.isEmpty()) {
        QVERIFY(cell.playerVars().isEmpty());
        return;
    }
    // Every usable link sets iv_load_policy to the integer 1.
    QCOMPARE(cell.playerVars().value(QStringLiteral("iv_load_policy")), QVariant(1));
    // The start time is handed on as the text of the link.
    const QVariant start = cell.playerVars().value(QStringLiteral("start"));
    // For "t=42s", start holds the string "42", not an int. Links without a start leave the key
    // out.
    QVERIFY(!start.isValid() || start.typeId() == QMetaType::QString);
}

// The covering view stays up until playerViewDidBecomeReady is called for the current link. Each
// new link raises it again, whether or not the link is usable.
void TestVideoCollection::coveringViewUntilThePlayerIsReady()
{
    VideoCollectionViewCell cell;
    QVERIFY(!cell.isCoveringViewHidden());
    cell.setVideoLink(watch + QStringLiteral("abcdefghijk"));
    QVERIFY(!cell.isCoveringViewHidden());
    cell.playerViewDidBecomeReady();
    QVERIFY(cell.isCoveringViewHidden());
    // The next link is covered again until its player is ready.
    cell.setVideoLink(shorts + QStringLiteral("ABCDEFGHIJK"));
    QVERIFY(!cell.isCoveringViewHidden());
    // An unusable link keeps the cover over the empty place.
    cell.setVideoLink(QStringLiteral("https://example.org/"));
    QVERIFY(!cell.isCoveringViewHidden());
    QVERIFY(cell.isVideoViewHidden());
}

// An http embed base is accepted only for the loopback hosts. https works for any host. Other
// schemes, plain http elsewhere and unparsable text fall back to the standard page. A missing
// trailing slash is added, so ".../embed" becomes ".../embed/abcdefghijk".
void TestVideoCollection::embedPagesFollowTheSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("embedUrl");

    const QString standard = QStringLiteral("https://www.youtube-nocookie.com/embed/abcdefghijk?iv_load_policy=1");
    QTest::newRow("not set") << "" << standard;
    QTest::newRow("local server") << "http://127.0.0.1:8080/embed"
                                  << "http://127.0.0.1:8080/embed/abcdefghijk?iv_load_policy=1";
    QTest::newRow("local server by name") << "http://localhost:8080/v/"
                                          << "http://localhost:8080/v/abcdefghijk?iv_load_policy=1";
    QTest::newRow("another https host") << "https://example.org/e/" << "https://example.org/e/abcdefghijk?iv_load_policy=1";
    QTest::newRow("plain http elsewhere") << "http://example.org/e/" << standard;
    QTest::newRow("other scheme") << "file:///tmp/embed/" << standard;
    QTest::newRow("not a link") << "::not a link::" << standard;
}

void TestVideoCollection::embedPagesFollowTheSetting()
{
    QFETCH(QString, setting);
    // The setting is read when the cell builds its embed URL, so it is stored before the cell
    // exists.
    PreferencesStore::standard().setValue(PreferenceKeys::videoEmbedURL, setting);
    VideoCollectionViewCell cell;
    cell.setVideoLink(watch + QStringLiteral("abcdefghijk"));
    QTEST(cell.embedUrl().toString(QUrl::FullyEncoded), "embedUrl");
}

// The handler records each URL instead of opening a browser. Returning true makes openVideoLink
// report success.
void TestVideoCollection::linkOpensTheVideoPage()
{
    QList<QUrl> opened;
    UrlOpener::setHandler([&opened](const QUrl &url) {
        opened.append(url);
        return true;
    });
    VideoCollectionViewCell cell;
    // With no link set, there is nothing to open and the call returns false.
    QVERIFY(!cell.openVideoLink());
    cell.setVideoLink(watch + QStringLiteral("abcdefghijk&t=42s"));
    QVERIFY(cell.openVideoLink());
    cell.setVideoLink(shorts + QStringLiteral("ABCDEFGHIJK"));
    QVERIFY(cell.openVideoLink());
    // The handler is reset before the comparison, so later tests open links normally.
    UrlOpener::setHandler({});
    // A watch link opens unchanged, with its start. A shorts link opens as the watch page of its
    // id, which the second expected URL shows.
    QCOMPARE(opened, QList<QUrl>({QUrl(watch + QStringLiteral("abcdefghijk&t=42s")),
                                  QUrl(watch + QStringLiteral("ABCDEFGHIJK"))}));
}

// Any stored value wins. With nothing stored, the players are treated as declined.
void TestVideoCollection::overlayFollowsTheStoredConsent_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("never asked") << false << false;
    QTest::newRow("declined") << true << false;
    QTest::newRow("accepted") << true << true;
}

void TestVideoCollection::overlayFollowsTheStoredConsent()
{
    QFETCH(bool, stored);
    QFETCH(bool, accepted);
    if (stored)
        PreferencesStore::standard().setValue(PreferenceKeys::isYoutubeDsgvoAccepted, accepted);
    VideoCollectionTableViewCell cell;
    // awakeFromNib is called with three null arguments. The consent state under test must still be
    // read there.
    cell.awakeFromNib(nullptr, nullptr, nullptr);
    // The locking view is hidden and the players are allowed exactly when consent was stored as
    // true. The padlock symbol follows the same flag.
    QCOMPARE(cell.isLockingViewHidden(), accepted);
    QCOMPARE(cell.arePlayersAllowed(), accepted);
    QCOMPARE(cell.privacyButtonSymbol(), accepted ? QStringLiteral("lock.open.fill") : QStringLiteral("lock.fill"));
    // Title and button text come back as these keys here. The window test checks the displayed
    // wording.
    QCOMPARE(cell.titleText(), QStringLiteral("recommendedVideoIfUnclear"));
    QCOMPARE(cell.unlockButtonTitle(), QStringLiteral("touchTounlock"));
}

// Each item is a square whose side is 0.95 of the given height. For example, 200 × 0.95 = 190, and
// 0 gives 0.
void TestVideoCollection::itemsAreSquaresBelowTheStrip()
{
    QCOMPARE(VideoCollectionTableViewCell::itemSide(200), 190.0);
    QCOMPARE(VideoCollectionTableViewCell::itemSide(0), 0.0);
}

// The page had viewDidLoad called, so it observes the tutorial links while shown. An empty served
// list gives no section even with steps.
void TestVideoCollection::videoSectionNeedsStepsAndLinks()
{
    SolutionViewController page;
    page.viewDidLoad();
    QVERIFY(serveVideoTutorials(server, {}));
    page.setSolutionSteps({step()});
    page.viewWillAppear();
    QVERIFY(page.videoUrlStrings().isEmpty());
    QVERIFY(!page.hasVideoSection());

    QSignalSpy sectionChanges(&page, &SolutionViewController::hasVideoSectionChanged);
    // Links arriving while the page is shown bring the row at once.
    QVERIFY(serveVideoTutorials(server, solutionLinks()));
    QCOMPARE(page.videoUrlStrings(), solutionLinks());
    QVERIFY(page.hasVideoSection());
    QCOMPARE(sectionChanges.size(), 1);

    // Clearing removes the section and emits a second change.
    page.handleClearAllButton();
    QVERIFY(!page.hasVideoSection());
    QCOMPARE(sectionChanges.size(), 2);
}

// viewDidLoad is never called on this page, so it does not observe the server. Links are read only
// in viewWillAppear.
void TestVideoCollection::linksAreReadOnEveryAppearance()
{
    QVERIFY(serveVideoTutorials(server, solutionLinks()));
    SolutionViewController page;
    // A page that has not appeared yet holds no links, even though links are being served.
    QVERIFY(page.videoUrlStrings().isEmpty());
    page.setSolutionSteps({step()});
    page.viewWillAppear();
    QCOMPARE(page.videoUrlStrings(), solutionLinks());

    // Changed while the page was not observing: read at the next appearance.
    QVERIFY(serveVideoTutorials(server, {solutionLinks().first()}));
    QCOMPARE(page.videoUrlStrings(), solutionLinks());
    page.viewWillAppear();
    QCOMPARE(page.videoUrlStrings(), QStringList{solutionLinks().first()});
}

// The first call with a non-zero second value fixes the row height for the controller's lifetime.
// A zero second value returns 0 and fixes nothing, as the following 360 shows. The same (740, 250)
// gives 360 on the first page but 250 on a fresh one, and a fresh tablet-sized controller gets 640
// for (1366, 900).
void TestVideoCollection::videoRowHeightIsTakenOnce()
{
    SolutionViewController page;
    QCOMPARE(page.heightForVideoRow(400, 0), 0); // before the first layout
    QCOMPARE(page.heightForVideoRow(360, 500), 360);
    QCOMPARE(page.heightForVideoRow(740, 250), 360);

    SolutionViewController tablet;
    QCOMPARE(tablet.heightForVideoRow(1366, 900), 640);
    SolutionViewController sideways;
    QCOMPARE(sideways.heightForVideoRow(740, 250), 250);
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    // QTemporaryDir deletes its folder when main returns. The folder is handed to keepStoredDataIn
    // before any test runs.
    QTemporaryDir folder;
    keepStoredDataIn(folder.path());
    TestVideoCollection test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_videocollection.moc"
