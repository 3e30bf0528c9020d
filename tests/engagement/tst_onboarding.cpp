// The onboarding pages: what makeOnboardingPresenter makes of a page list,
// and the pages shown in a real window, driven by touch and keyboard.
#include "AppWindow.h"
#include "../platform/OpenPopups.h"
#include "QmlPlugins.h"
#include "engagement/OnboardingManager.h"
#include "localization/LocalizedString.h"
#include "localization/LocalizedText.h"
#include "platform/MainBundle.h"
#include "preferences/PreferencesStore.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one page per key, all with the same image and with the first and third fields left empty,
// so only the text key differs between the pages. makeOnboardingPresenter can then be checked on
// texts alone.
OnboardingPages pagesWithTexts(const QStringList &textKeys)
{
    OnboardingPages pages;
    for (const QString &key : textKeys)
        pages.append({{}, QStringLiteral("main_onboarding_1"), {}, key});
    return pages;
}

// The flag that completing the pages stores. cleanup sets it back to false after each test
// function, so every test starts with it unset.
bool onboardingFinished()
{
    return PreferencesStore::standard().value(PreferenceKeys::isOnboardingFinished);
}

// The application title in the quotation marks of the language in use.
QString quotedTitle()
{
    // Fills the localized quotedAppTitle template by replacing each %0 with the app title.
    // QString::replace changes the returned temporary in place and returns it.
    return localizedText(QStringLiteral("quotedAppTitle")).replace(QStringLiteral("%0"), LocalizedString::appTitle());
}

} // namespace

// One AppWindow serves every test function. Each test that opens the pages waits for their popup
// to close before it ends, so the next test finds no popup left over.
class tst_Onboarding : public QObject
{
    Q_OBJECT

private:
    // Passed to prepareProcess as the process's folder. It lives as long as the test object, which
    // is as long as the window built over it.
    QTemporaryDir m_folder;
    // Created only after prepareProcess has run, in initTestCase.
    std::unique_ptr<AppWindow> m_app;

    // A fresh view of the popups over the window on every call, so it reflects what is open at
    // that moment.
    OpenPopups popups() const { return OpenPopups(m_app->window()); }

    // The shown pages' root item, once their popup is open.
    QQuickItem *shownPages() const
    {
        QQuickItem *pages = nullptr;
        // QTRY_VERIFY returns from the function it is in when it fails, which needs a void
        // function. Calling it in an immediately invoked lambda lets this pointer-returning helper
        // use it. On failure the lambda returns early and pages stays null.
        [&] { QTRY_VERIFY((pages = m_app->item(QStringLiteral("onboardingPagePresenter")))); }();
        // Also waits for a popup to be open, so callers search for children only once the pages
        // sit inside their popup.
        [&] { QTRY_VERIFY(!popups().all().isEmpty()); }();
        return pages;
    }

    // Finds page N by the object name onboardingPage<N>, then that page's text item. Gives an
    // empty string when no text item is found.
    static QString shownText(QQuickItem *pages, int index)
    {
        QQuickItem *page = OpenPopups::find(pages, QStringLiteral("onboardingPage%1").arg(index));
        QQuickItem *text = OpenPopups::find(page, QStringLiteral("onboardingText"));
        return text ? text->property("text").toString() : QString();
    }

private slots:
    void initTestCase()
    {
        // Must run before the AppWindow is constructed. The language code en is the one the
        // localizedText comparisons below are made in.
        AppWindow::prepareProcess(m_folder.path(), QStringLiteral("en"));
        m_app = std::make_unique<AppWindow>();
        QVERIFY(m_app->window());
    }

    // Runs after every test function. It undoes the three things tests change: the bundle
    // identifier (presentationStyle), the finished flag (the completion tests) and the window size
    // (pagesFitTheWindow).
    void cleanup()
    {
        MainBundle::setBundleIdentifier(MainBundle::defaultBundleIdentifier);
        PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, false);
        m_app->resize(QSize(420, 760));
    }

    // One row per page of the main list followed by the video list, each row named after the
    // page's image.
    void everyPageHasPicturesAndAText_data()
    {
        QTest::addColumn<OnboardingPage>("page");
        for (const OnboardingPage &page : OnboardingManager::mainPages())
            QTest::newRow(qPrintable(page.imageName)) << page;
        for (const OnboardingPage &page : OnboardingManager::videoPages())
            QTest::newRow(qPrintable(page.imageName)) << page;
    }

    void everyPageHasPicturesAndAText()
    {
        QFETCH(OnboardingPage, page);
        // Pages in both lists carry only an image and a text key. Title and second text must stay
        // empty.
        QVERIFY(page.title.isEmpty() && page.secondText.isEmpty());
        // Each image needs both a light and a -dark SVG in the resources.
        QVERIFY(QFile::exists(QStringLiteral(":/onboarding/%1.svg").arg(page.imageName)));
        QVERIFY(QFile::exists(QStringLiteral(":/onboarding/%1-dark.svg").arg(page.imageName)));
        // A result equal to the key itself counts as a missing translation.
        QVERIFY(localizedText(page.textKey) != page.textKey);
        // pageText must leave no § marker behind; appNameMarker shows the substitution of
        // §appname.
        QVERIFY(!OnboardingManager::pageText(page).contains(QStringLiteral("§")));
    }

    // Pins both the order and the image-to-text pairing: five main pages, then five video pages.
    void listsInOrder()
    {
        QStringList images;
        for (const OnboardingPage &page : OnboardingManager::mainPages() + OnboardingManager::videoPages())
            images << page.imageName + u'=' + page.textKey;
        QCOMPARE(images, (QStringList{"main_onboarding_1=onboardingA", "single_onboarding_2=onboardingB",
                                      "single_onboarding_3=onboardingC", "single_onboarding_4=onboardingD",
                                      "main_onboarding_4=onboardingE", "onboarding_youtube_1=onboardingYoutube1",
                                      "onboarding_youtube_2=onboardingYoutube2",
                                      "onboarding_youtube_3=onboardingYoutube3",
                                      "onboarding_youtube_4=onboardingYoutube4",
                                      "onboarding_youtube_5=onboardingYoutube5"}));
    }

    // In shown, %1 stands for the quoted title. Rows without %1 must come out unchanged.
    void appNameMarker_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // %1: the quoted app title

        QTest::newRow("none") << "Plain text, \"quoted\"." << "Plain text, \"quoted\".";
        QTest::newRow("once") << "Welcome to §appname!" << "Welcome to %1!";
        QTest::newRow("twice") << "§appname and §appname" << "%1 and %1";
        // Two markers with nothing between them are both replaced: "§appname§appname." gives the
        // title twice, then the full stop.
        QTest::newRow("touching") << "§appname§appname." << "%1%1.";
        // Only the full §appname is a marker; the shortened forms stay as written.
        QTest::newRow("marker cut short") << "§appnam §app" << "§appnam §app";
    }

    void appNameMarker()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString title = quotedTitle();
        // Rules out an empty or near-empty title, under which a wrong replacement could still
        // compare equal.
        QVERIFY(title.size() > 2);
        const auto onboarding = OnboardingManager::makeOnboardingPresenter(pagesWithTexts({text}));
        // arg is applied only when %1 is present, and then replaces every %1. "%1 and %1" becomes
        // the title, " and ", the title.
        QCOMPARE(onboarding->pageList().constFirst().text, shown.contains(QStringLiteral("%1")) ? shown.arg(title) : shown);
    }

    void advanceTitles_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::newRow("one page") << 1;
        QTest::newRow("two pages") << 2;
        QTest::newRow("five pages") << 5;
    }

    // Every page but the last advances with next, and the last with letsStart.
    void advanceTitles()
    {
        QFETCH(int, pageCount);
        QStringList keys;
        for (int i = 0; i < pageCount; ++i)
            keys << QStringLiteral("page %1").arg(i);
        const auto onboarding = OnboardingManager::makeOnboardingPresenter(pagesWithTexts(keys));
        QStringList titles;
        for (const OnboardingPresenter::Page &page : onboarding->pageList())
            titles << page.advanceTitle;
        // QStringList(n, value) holds n copies. For one page n is 0, so the list is just
        // ["letsStart"]. For five pages it is four next titles, then letsStart.
        QStringList expected(pageCount - 1, localizedText(QStringLiteral("next")));
        expected << localizedText(QStringLiteral("letsStart"));
        QCOMPARE(titles, expected);
    }

    // The callback records the flag as it is while it runs. A single true entry shows that the
    // flag is stored before the callback runs, and that a second finish calls nothing.
    void completionStoresFirstAndRunsOnce()
    {
        QList<bool> storedWhenRun;
        const auto onboarding = OnboardingManager::makeOnboardingPresenter(
            OnboardingManager::videoPages(), [&] { storedWhenRun << onboardingFinished(); });
        QVERIFY(!onboardingFinished());
        onboarding->finish();
        onboarding->finish();
        QCOMPARE(storedWhenRun, QList<bool>{true});
    }

    void presentationStyle_data()
    {
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<Presenter::PresentationStyle>("style");

        // Only the main app's identifier gives OverFullScreen. Both this app and a third
        // identifier named as another app of the family get FormSheet.
        QTest::newRow("this app") << MainBundle::defaultBundleIdentifier << Presenter::PresentationStyle::FormSheet;
        QTest::newRow("the family's main app")
            << OnboardingManager::mainAppBundleIdentifier << Presenter::PresentationStyle::OverFullScreen;
        QTest::newRow("another app of the family") << "com.ovra.main.extra" << Presenter::PresentationStyle::FormSheet;
    }

    void presentationStyle()
    {
        QFETCH(QString, bundleIdentifier);
        QFETCH(Presenter::PresentationStyle, style);
        // Global setting; cleanup puts the default back.
        MainBundle::setBundleIdentifier(bundleIdentifier);
        QCOMPARE(OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages())->presentationStyle(), style);
    }

    void walkingThroughThePages_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("touch") << false;
        QTest::newRow("keyboard") << true;
    }

    // Page by page to the last one, whose button completes the onboarding.
    void walkingThroughThePages()
    {
        QFETCH(bool, byKeyboard);
        int completions = 0;
        // The QPointer becomes null once the popup object is destroyed, which is how the end of
        // the test sees the pages close.
        QPointer<QObject> popup = OnboardingPresenter::present(
            OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages(), [&] { ++completions; }),
            false);
        QVERIFY(popup);
        QQuickItem *pages = shownPages();
        QQuickItem *advance = OpenPopups::find(pages, QStringLiteral("onboardingAdvanceButton"));
        QQuickItem *dots = OpenPopups::find(pages, QStringLiteral("onboardingDots"));
        // Five main pages, so five dots.
        QCOMPARE(dots->property("count").toInt(), 5);
        // The §appname marker on the first page reaches the text shown in the window, not just the
        // page list.
        QVERIFY(shownText(pages, 0).contains(quotedTitle()));

        for (int page = 0; page < 5; ++page) {
            // The page index can lag the press that changes it, so it is polled. The dots then
            // must already agree.
            QTRY_COMPARE(pages->property("currentIndex").toInt(), page);
            QCOMPARE(dots->property("currentIndex").toInt(), page);
            QCOMPARE(advance->property("text").toString(),
                     localizedText(page == 4 ? QStringLiteral("letsStart") : QStringLiteral("next")));
            // Checked before every press, so none of the first four presses may complete the
            // onboarding.
            QCOMPARE(onboardingFinished(), false);
            if (byKeyboard) {
                // On each page the advance button must hold focus for Return to act on it.
                QVERIFY(advance->hasActiveFocus());
                QTest::keyClick(m_app->window(), Qt::Key_Return);
            } else {
                m_app->click(advance);
            }
        }
        // Five presses in all, and only the fifth, on letsStart, completes, exactly once.
        QCOMPARE(completions, 1);
        QVERIFY(onboardingFinished());
        QTRY_VERIFY(!popup);
    }

    // Skip on every page but the last leaves the pages and counts as
    // finishing them; the last page has only its own button.
    void skipFinishesTheOnboarding_data()
    {
        // Rows reach their page with Right arrow presses before skipping. The keyboard row focuses
        // Skip and presses Return.
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("first page") << 0 << false;
        QTest::newRow("fourth page") << 3 << false;
        QTest::newRow("second page, keyboard") << 1 << true;
    }

    void skipFinishesTheOnboarding()
    {
        QFETCH(int, page);
        QFETCH(bool, byKeyboard);
        int completions = 0;
        QPointer<QObject> popup = OnboardingPresenter::present(
            OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages(), [&] { ++completions; }),
            false);
        QQuickItem *pages = shownPages();
        QQuickItem *skip = OpenPopups::find(pages, QStringLiteral("onboardingSkipButton"));
        QVERIFY(skip);
        QCOMPARE(skip->property("text").toString(), localizedText(QStringLiteral("Skip")));
        // One Right press moves one page, as arrowKeysMoveBetweenPages checks.
        for (int i = 0; i < page; ++i)
            QTest::keyClick(m_app->window(), Qt::Key_Right);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), page);
        QVERIFY(skip->isVisible());
        if (byKeyboard) {
            // Gives Skip focus with the reason Tab navigation would give.
            skip->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(m_app->window(), Qt::Key_Return);
        } else {
            m_app->click(skip);
        }
        // Skipping runs the completion callback once and stores the flag, just like the last
        // page's button.
        QCOMPARE(completions, 1);
        QVERIFY(onboardingFinished());
        QTRY_VERIFY(!popup);
    }

    void noSkipOnTheLastPage()
    {
        QPointer<QObject> popup = OnboardingPresenter::present(
            OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages()), false);
        QQuickItem *pages = shownPages();
        // Four presses from page 0 reach index 4, the last of the five main pages.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(m_app->window(), Qt::Key_Right);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 4);
        // The skip button still exists on the last page, only hidden, so find's result is used
        // without a null check.
        QVERIFY(!OpenPopups::find(pages, QStringLiteral("onboardingSkipButton"))->isVisible());
        // Escape closes the pages without completing them.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup);
        QVERIFY(!onboardingFinished());
    }

    void arrowKeysMoveBetweenPages()
    {
        // Runs on the video pages, so the arrow keys are checked on the second list as well.
        QPointer<QObject> popup = OnboardingPresenter::present(
            OnboardingManager::makeOnboardingPresenter(OnboardingManager::videoPages()), false);
        QQuickItem *pages = shownPages();
        QTest::keyClick(m_app->window(), Qt::Key_Right);
        QTest::keyClick(m_app->window(), Qt::Key_Right);
        // Two Right presses give index 2; one Left then goes back to 1.
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 2);
        QTest::keyClick(m_app->window(), Qt::Key_Left);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 1);
        QVERIFY(!onboardingFinished());
        // Closing without finishing leaves the onboarding to be shown again.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup);
        QVERIFY(!onboardingFinished());
    }

    void pagesFitTheWindow_data()
    {
        QTest::addColumn<QSize>("size");

        QTest::newRow("small phone") << QSize(320, 568);
        QTest::newRow("small phone sideways") << QSize(568, 320);
        QTest::newRow("phone") << QSize(390, 844);
        QTest::newRow("phone sideways") << QSize(844, 390);
        QTest::newRow("tablet upright") << QSize(1024, 1366);
        QTest::newRow("tablet") << QSize(1366, 1024);
    }

    // Picture, text and button lie inside the window and do not overlap.
    void pagesFitTheWindow()
    {
        QFETCH(QSize, size);
        // Resized before the popup opens, so the pages lay out at this size from the start.
        m_app->resize(size);
        QPointer<QObject> popup = OnboardingPresenter::present(
            OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages()), false);
        QQuickItem *pages = shownPages();
        QTest::keyClick(m_app->window(), Qt::Key_Right);
        QTRY_COMPARE(pages->property("currentIndex").toInt(), 1);
        // Waits a fixed 400 ms after the index changes, so the geometry below is read once the
        // page has stopped moving.
        QTest::qWait(400);

        const QRectF window(QPointF(), size);
        // Maps an item's own bounds into window coordinates, so items inside different parents can
        // be compared.
        const auto frame = [](QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); };
        QQuickItem *page = OpenPopups::find(pages, QStringLiteral("onboardingPage1"));
        QQuickItem *image = OpenPopups::find(page, QStringLiteral("onboardingImage"));
        QQuickItem *text = OpenPopups::find(page, QStringLiteral("onboardingText"));
        QQuickItem *advance = OpenPopups::find(pages, QStringLiteral("onboardingAdvanceButton"));
        QQuickItem *skip = OpenPopups::find(pages, QStringLiteral("onboardingSkipButton"));
        QQuickItem *dots = OpenPopups::find(pages, QStringLiteral("onboardingDots"));
        // A phone, upright or sideways, shows the pages as a full page; a tablet as a card.
        const bool phone = size.width() < 600 || size.height() < 480;
        QCOMPARE(frame(pages) == window, phone);
        // The image item can be larger than what it paints. The picture is taken as a paintedWidth
        // x paintedHeight rectangle centred on the item, clipped to it. An item 300x200 painting
        // 200x200 gives the middle 200x200.
        const QRectF picture = frame(image).intersected(
            QRectF(frame(image).center() - QPointF(image->property("paintedWidth").toReal() / 2,
                                                   image->property("paintedHeight").toReal() / 2),
                   QSizeF(image->property("paintedWidth").toReal(), image->property("paintedHeight").toReal())));
        // Uses the text's content height rather than the item's height, so only the lines actually
        // laid out count.
        const QRectF words(frame(text).topLeft(), QSizeF(text->width(), text->property("contentHeight").toReal()));
        // The picture must keep at least 100 px of height even at 568x320.
        QVERIFY(image->property("paintedHeight").toReal() >= 100);
        // On failure the message gives the offending rectangle as x,y WxH.
        for (const QRectF &part : {picture, words, frame(advance)})
            QVERIFY2(window.contains(part), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(part.x()).arg(part.y())
                                                           .arg(part.width()).arg(part.height())));
        QVERIFY(!picture.intersects(words));
        QVERIFY(!words.intersects(frame(advance)));
        // Skip need only lie inside the window and clear of the advance button and the dots; its
        // overlap with picture or text is not checked.
        QVERIFY(window.contains(frame(skip)));
        for (QQuickItem *other : {advance, dots})
            QVERIFY(!frame(skip).intersects(frame(other)));
        QVERIFY(!frame(dots).intersects(frame(advance)));
        // Saves a screenshot named after the size into the working directory. A failed save fails
        // the test.
        QVERIFY(m_app->window()->grabWindow().save(
            QStringLiteral("onboarding-%1x%2.png").arg(size.width()).arg(size.height())));

        // Closes without finishing, so the next row opens on a clean window.
        QTest::keyClick(m_app->window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup);
    }
};

QTEST_MAIN(tst_Onboarding)
#include "tst_onboarding.moc"
