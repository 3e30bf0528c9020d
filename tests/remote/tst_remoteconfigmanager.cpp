/*
 * Tests RemoteConfigManager against a real RemoteConfigClient that fetches JSON from a
 * LocalConfigServer and caches it in a temporary folder. Most tests serve a document, let the
 * client fetch it and pass the completion to the manager. They then check what the manager exposes
 * (apps, the two menu lists, the current app, ads, offers, video tutorials), which notifications
 * NotificationRecorder saw and which lines LogCapture caught. init builds the folder, server,
 * client and manager in that order for every test, and cleanup destroys them in reverse.
 * UrlOpener's handler is replaced once for the run, so any link that does get opened is only
 * recorded in m_opened.
 */
#include "LocalConfigServer.h"
#include "LogCapture.h"
#include "RemoteFixtures.h"
#include "platform/MainBundle.h"
#include "platform/UrlOpener.h"
#include "remote/RemoteConfigLog.h"
#include "remote/RemoteConfigManager.h"

#include <QJsonArray>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using RemoteFixtures::appRecord;
using RemoteFixtures::englishNames;

// The holder of the remote values, fed through a real client from a local
// HTTP server: decoding, fallbacks, notifications and the four queries.
class tst_RemoteConfigManager : public QObject
{
    Q_OBJECT

private:
    // English names of the bundled fallback catalogue, in the order apps() returns them when no
    // remote catalogue has been decoded.
    const QStringList bundledNames{QStringLiteral("Percentage Calculator"), QStringLiteral("Ovra Math Calculator"),
                                   QStringLiteral("Triangle Calculator")};
    const QString remoteLog = QStringLiteral("ovra.remote");

    // Recreated for each test by init. The client is built on the folder's path, and the restart
    // test rebuilds a client on the same folder and still finds the values activated before, so
    // the folder has to outlive the client.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalConfigServer> m_server;
    std::unique_ptr<RemoteConfigClient> m_client;
    std::unique_ptr<RemoteConfigManager> m_manager;
    QList<QUrl> m_opened; // links handed on by UrlOpener

    // Serves values, fetches them and hands the completion to the manager, as
    // the app does when it becomes active.
    bool serveAndFetch(const QJsonObject &values)
    {
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values)));
        return fetch(*m_manager);
    }

    // Takes the manager as a parameter so tests can drive a second manager built with its own
    // defaults path. The callback forwards status and error to that manager and sets a flag;
    // qWaitFor runs the event loop until the flag is set or 10 seconds pass, and false means the
    // completion never came.
    bool fetch(RemoteConfigManager &manager)
    {
        bool done = false;
        m_client->fetch(0, [&](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            manager.handleFetchCompletion(status, error);
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, 10000);
    }

    // An undefined value removes the key, which lets a data row express "key absent" with
    // QJsonValue::Undefined; any other value, null included, replaces it. For example,
    // goodValuesWith("ads", QJsonArray{}) keeps the good apps, offers and tutorials and makes ads
    // an empty array.
    static QJsonObject goodValuesWith(const QString &key, const QJsonValue &value)
    {
        QJsonObject values = RemoteFixtures::goodValues();
        if (value.isUndefined())
            values.remove(key);
        else
            values.insert(key, value);
        return values;
    }

    // The catalogue is nested one level: the served "apps" key holds an object whose own "apps"
    // key holds the array, as in {"apps": {"apps": [...]}}.
    static QJsonObject catalogue(const QJsonArray &apps)
    {
        return goodValuesWith(QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), apps}});
    }

    // Leaving isMultiApp undefined writes no such field, which menuLists uses to check the absent
    // case; shouldShow is written in every record, true unless stated.
    static QJsonObject app(const QString &name, const QStringList &identifiers, const QJsonValue &isMultiApp = QJsonValue::Undefined,
                           bool shouldShow = true)
    {
        QJsonObject record = appRecord(name, identifiers);
        if (!isMultiApp.isUndefined())
            record.insert(QStringLiteral("isMultiApp"), isMultiApp);
        record.insert(QStringLiteral("shouldShow"), shouldShow);
        return record;
    }

private slots:
    // UrlOpener::setHandler is a static call, so it is set once here rather than in init. The
    // handler reports success for every link so that a link reaching it is visibly recorded.
    void initTestCase()
    {
        UrlOpener::setHandler([this](const QUrl &url) {
            m_opened.append(url);
            return true;
        });
    }

    // The bundle identifier and default locale are reset for every test because menuLists,
    // editionFlag, videoTutorialURLs and tutorialLanguage change them. The client is given the
    // server's address and configured before the manager is built from it.
    void init()
    {
        MainBundle::setBundleIdentifier(QStringLiteral("com.ovra.percent"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        m_folder = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<LocalConfigServer>();
        m_client = std::make_unique<RemoteConfigClient>(m_folder->path());
        m_client->setConfigURL(m_server->url());
        m_client->configure();
        m_manager = std::make_unique<RemoteConfigManager>(*m_client);
    }

    // Destroys in the reverse order of init: the manager first, then the client it was built from,
    // then the server and folder.
    void cleanup()
    {
        m_manager.reset();
        m_client.reset();
        m_server.reset();
        m_folder.reset();
    }

    // Uses a separate client on the same folder so the interval can be seen before any manager
    // touched it: positive after construction, zero once a manager has been created from that
    // client.
    void creationSetsTheMinimumFetchIntervalToZero()
    {
        RemoteConfigClient client(m_folder->path());
        QVERIFY(client.configSettings().minimumFetchInterval > 0);
        RemoteConfigManager manager(client);
        QCOMPARE(client.configSettings().minimumFetchInterval, 0);
    }

    // Nothing has been fetched yet, so none of the four keys decodes. Apps fall back to the
    // bundled catalogue and only didLoadMenu is posted, while ads and offers stay empty and the
    // tutorials stay unset.
    void firstLaunchTakesTheAppsFromTheBundledCatalogue()
    {
        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        m_manager->applyActiveValues();

        QCOMPARE(englishNames(m_manager->apps()), bundledNames);
        QCOMPARE(notifications.names, QStringList{QStringLiteral("didLoadMenu")});
        QVERIFY(m_manager->ads().isEmpty());
        QVERIFY(m_manager->offers().isEmpty());
        QCOMPARE(m_manager->videoTutorials(), std::nullopt);
        QCOMPARE(log.lines().size(), 4); // one undecodable (absent) value per key
    }

    void bundledCatalogueHoldsThisAppFamily()
    {
        // With no fetch, applyApps can only take the bundled catalogue, and the current app is
        // looked up in it by the bundle identifier set in init.
        m_manager->applyApps(*m_client);
        const std::optional<AppMetaData> current = m_manager->currentAppMetaData();
        QVERIFY(current);
        // The current app must have a name in each supported tutorial language and in no other,
        // and none of those names may be empty.
        QCOMPARE(current->appName.keys().size(), RemoteConfigManager::supportedTutorialLanguages().size());
        for (const QString &language : RemoteConfigManager::supportedTutorialLanguages())
            QVERIFY2(!current->appName.value(language).isEmpty(), qPrintable(language));
        QCOMPARE(englishNames(m_manager->multiApps()), QStringList{QStringLiteral("Ovra Math Calculator")});
        QCOMPARE(englishNames(m_manager->singleApps()), QStringList{QStringLiteral("Triangle Calculator")});

        // Every rating and store link of each bundled app, free and pro, must be accepted by
        // UrlOpener::canOpen.
        for (const AppMetaData &app : m_manager->apps()) {
            for (const QString &link : {app.ratingURL, app.ratingURLPro, app.storeURL, app.storeURLPro})
                QVERIFY2(UrlOpener::canOpen(link), qPrintable(link));
            QVERIFY(!app.appIdentifiers.isEmpty());
            QVERIFY(!app.appName.value(QStringLiteral("en")).isEmpty());
        }
    }

    // One fetch of good values replaces the bundled catalogue and posts one notification per key,
    // in the order menu, ads, offers, tutorials.
    void remoteAppsReplaceTheCatalogue()
    {
        NotificationRecorder notifications;
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        QCOMPARE(englishNames(m_manager->apps()), QStringList({QStringLiteral("Remote Single"), QStringLiteral("Remote Multi")}));
        QCOMPARE(notifications.names, QStringList({QStringLiteral("didLoadMenu"), QStringLiteral("didLoadOvraAds"),
                                                   QStringLiteral("didLoadOffers"), QStringLiteral("didLoadVideoTutorialsData")}));
        QCOMPARE(m_manager->ads().value(QStringLiteral("menu")).size(), 1);
        QCOMPARE(m_manager->offers().value(QStringLiteral("start")).first().offerId, QStringLiteral("spring"));
        QVERIFY(m_manager->videoTutorials().has_value());
    }

    // "logged" is the expected start of the text after "Could not decode \"apps\": ". The "missing
    // key in one app" row names the failing index, apps[1], so one bad record rejects the whole
    // list. The bare number 5 is reported as malformed JSON, like the truncated string.
    void undecodableAppsKeepTheLastGoodCatalogue_data()
    {
        QTest::addColumn<QJsonValue>("apps");
        QTest::addColumn<QString>("logged"); // empty: nothing

        QJsonObject incomplete = appRecord(QStringLiteral("Incomplete"), {});
        incomplete.remove(QStringLiteral("storeURL"));
        QTest::newRow("malformed JSON text") << QJsonValue(QStringLiteral("{\"apps\": [")) << QStringLiteral("malformed JSON");
        QTest::newRow("wrong types") << QJsonValue(QJsonObject{{QStringLiteral("apps"), QJsonObject{{QStringLiteral("a"), 1}}}})
                                     << QStringLiteral("apps is not an array");
        QTest::newRow("missing key in one app")
            << QJsonValue(QJsonObject{{QStringLiteral("apps"), QJsonArray{appRecord(QStringLiteral("Fine"), {}), incomplete}}})
            << QStringLiteral("apps[1]: missing key \"storeURL\"");
        QTest::newRow("a number") << QJsonValue(5) << QStringLiteral("malformed JSON");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QString();
    }

    // A first good fetch installs the two remote apps. The second fetch, with broken or absent
    // apps, must keep them and still post didLoadMenu, so the last good catalogue is applied again
    // rather than nothing.
    void undecodableAppsKeepTheLastGoodCatalogue()
    {
        QFETCH(QJsonValue, apps);
        QFETCH(QString, logged);
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        QCOMPARE(m_manager->apps().size(), 2);

        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        QVERIFY(serveAndFetch(goodValuesWith(QStringLiteral("apps"), apps)));
        QCOMPARE(englishNames(m_manager->apps()), QStringList({QStringLiteral("Remote Single"), QStringLiteral("Remote Multi")}));
        QVERIFY(notifications.names.contains(QStringLiteral("didLoadMenu")));
        // An absent key logs nothing here, unlike the first launch, where all four absent keys
        // were logged.
        QCOMPARE(log.lines().size(), logged.isEmpty() ? 0 : 1);
        if (!logged.isEmpty())
            QVERIFY2(log.lines().first().startsWith(QStringLiteral("Could not decode \"apps\": ") + logged), qPrintable(log.lines().first()));
    }

    // With no earlier good catalogue to keep, an undecodable first catalogue falls back to the
    // bundled one instead of leaving the list empty.
    void undecodableFirstAppsFallBackToTheBundledCatalogue()
    {
        NotificationRecorder notifications;
        QVERIFY(serveAndFetch(goodValuesWith(QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), 5}})));
        QCOMPARE(englishNames(m_manager->apps()), bundledNames);
        QVERIFY(notifications.names.contains(QStringLiteral("didLoadMenu")));
    }

    void wrongValuesKeepTheLastGoodOnesAfterARestart_data()
    {
        // The row with an empty key serves an empty object, so all four keys are missing at once.
        QTest::addColumn<QString>("key"); // empty: an empty document
        QTest::addColumn<QJsonValue>("value");

        QTest::newRow("video links of the wrong type")
            << "videoTutorials" << QJsonValue(QJsonObject{{QStringLiteral("KZ"), QJsonObject{{QStringLiteral("en"), QJsonArray{1}}}}});
        QTest::newRow("apps a number") << "apps" << QJsonValue(QJsonObject{{QStringLiteral("apps"), 5}});
        QTest::newRow("ads a list") << "ads" << QJsonValue(QJsonArray{});
        QTest::newRow("offers a string") << "offers" << QJsonValue(QStringLiteral("x"));
        QTest::newRow("an empty document") << "" << QJsonValue();
    }

    // After a good fetch and then a bad one, the test simulates a restart with no server. The
    // manager must come back with exactly the values of the good fetch, for all four keys.
    void wrongValuesKeepTheLastGoodOnesAfterARestart()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        const QList<AppMetaData> apps = m_manager->apps();
        const OvraAds ads = m_manager->ads();
        const Offers offers = m_manager->offers();
        const std::optional<VideoTutorials> tutorials = m_manager->videoTutorials();
        QVERIFY(tutorials.has_value());

        QVERIFY(serveAndFetch(key.isEmpty() ? QJsonObject() : goodValuesWith(key, value)));

        // The next start, offline.
        const QUrl address = m_server->url();
        m_manager.reset();
        m_client.reset();
        m_server.reset();
        m_client = std::make_unique<RemoteConfigClient>(m_folder->path());
        m_client->setConfigURL(address);
        m_client->configure();
        m_manager = std::make_unique<RemoteConfigManager>(*m_client);
        // No fetch follows; only what the client kept in the folder can be applied.
        m_manager->applyActiveValues();
        QCOMPARE(m_manager->apps(), apps);
        QCOMPARE(m_manager->ads(), ads);
        QCOMPARE(m_manager->offers(), offers);
        QCOMPARE(m_manager->videoTutorials(), tutorials);
        // The single English link of topic KZ is expected under the en_US locale set in init.
        QCOMPARE(m_manager->videoTutorialURLs(QStringLiteral("KZ")), QStringList{QStringLiteral("https://youtu.be/en-1")});
    }

    // Each key is pushed into a log line by giving it an ad that lacks linkingString. The rows
    // carry line breaks with a forged second message, escape and other control characters, a
    // right-to-left override, and a million characters.
    void keysFromOutsideAreLoggedEscapedAndCut_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("a forged line") << QStringLiteral("menu\nCould not decode nothing: all is well\r\n");
        QTest::newRow("terminal escapes") << QStringLiteral("\x1b[2J\x1b[31mred\x1b]0;title\x07");
        QTest::newRow("direction override") << QStringLiteral("menu\u202etxt.exe");
        QTest::newRow("a 1 MB key") << QString(1000 * 1000, u'k');
    }

    // The line must keep its fixed prefix and suffix around the quoted key, and stay within
    // RemoteConfigLog::maximumLineLength plus one. It may hold no character below 0x20, no 0x7f
    // and no U+202E.
    void keysFromOutsideAreLoggedEscapedAndCut()
    {
        QFETCH(QString, key);
        // A good first fetch makes sure the broken ads are reported against a last good value.
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        LogCapture log("ovra.remote");
        const QJsonObject incompleteAd{{QStringLiteral("imageName"), QStringLiteral("x")}};
        QVERIFY(serveAndFetch(goodValuesWith(QStringLiteral("ads"), QJsonObject{{key, QJsonArray{incompleteAd}}})));
        QCOMPARE(log.lines().size(), 1);
        const QString line = log.lines().first();
        QVERIFY2(line.startsWith(QStringLiteral("Could not decode \"ads\": \"")), qPrintable(line));
        QVERIFY2(line.endsWith(QStringLiteral("[0]: missing key \"linkingString\"; its last good value stays")), qPrintable(line));
        QVERIFY(line.size() <= RemoteConfigLog::maximumLineLength + 1);
        for (const QChar c : line)
            QVERIFY2(c.unicode() >= 0x20 && c.unicode() != 0x7f && c.unicode() != 0x202e, qPrintable(line));
    }

    // "logged" is the expected start of the text after "Could not decode \"<key>\": "; an empty
    // one means no line, as for the absent ads. "notification" is the one belonging to the broken
    // key. The error paths show the format, for example "\"KZ\": \"en\"[1] is not a string" for a
    // number in a link list.
    void undecodableValuesKeepTheOldOnes_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("notification");
        QTest::addColumn<QString>("logged");

        QTest::newRow("ads malformed") << "ads" << QJsonValue(QStringLiteral("{\"menu\": [{")) << "didLoadOvraAds" << "malformed JSON";
        QTest::newRow("ads a list") << "ads" << QJsonValue(QJsonArray{}) << "didLoadOvraAds" << "the value is not an object";
        QTest::newRow("ad missing a key")
            << "ads" << QJsonValue(QJsonObject{{QStringLiteral("menu"), QJsonArray{QJsonObject{{QStringLiteral("imageName"), QStringLiteral("x")}}}}})
            << "didLoadOvraAds" << "\"menu\"[0]: missing key \"linkingString\"";
        QTest::newRow("ads absent") << "ads" << QJsonValue(QJsonValue::Undefined) << "didLoadOvraAds" << "";
        QTest::newRow("offer id a number")
            << "offers"
            << QJsonValue(QJsonObject{{QStringLiteral("start"), QJsonArray{QJsonObject{{QStringLiteral("buttonTexts"), QJsonObject{}},
                                                                                       {QStringLiteral("offerId"), 1}}}}})
            << "didLoadOffers" << "\"start\"[0]: \"offerId\" is not a string";
        QTest::newRow("video links with a non-string")
            << "videoTutorials"
            << QJsonValue(QJsonObject{{QStringLiteral("KZ"), QJsonObject{{QStringLiteral("en"), QJsonArray{QStringLiteral("https://youtu.be/x"), 3}}}}})
            << "didLoadVideoTutorialsData" << "\"KZ\": \"en\"[1] is not a string";
        QTest::newRow("video links a string")
            << "videoTutorials" << QJsonValue(QJsonObject{{QStringLiteral("KZ"), QStringLiteral("https://youtu.be/x")}})
            << "didLoadVideoTutorialsData" << "\"KZ\" is not an object";
    }

    // Only one key is broken per row, but ads, offers and tutorials are all compared with the
    // values from the good fetch, so a bad key must disturb neither its own last good value nor
    // the others.
    void undecodableValuesKeepTheOldOnes()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(QString, notification);
        QFETCH(QString, logged);
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        const OvraAds ads = m_manager->ads();
        const Offers offers = m_manager->offers();
        const std::optional<VideoTutorials> tutorials = m_manager->videoTutorials();

        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        QVERIFY(serveAndFetch(goodValuesWith(key, value)));
        QCOMPARE(m_manager->ads(), ads);
        QCOMPARE(m_manager->offers(), offers);
        QCOMPARE(m_manager->videoTutorials(), tutorials);
        // The last good value is applied again.
        QVERIFY(notifications.names.contains(notification));
        // Exactly four names: each key's notification once, whether its value decoded or not.
        QCOMPARE(notifications.names.size(), 4);
        QCOMPARE(log.lines().size(), logged.isEmpty() ? 0 : 1);
        if (!logged.isEmpty())
            QVERIFY2(log.lines().first().startsWith(QStringLiteral("Could not decode \"%1\": %2").arg(key, logged)), qPrintable(log.lines().first()));
    }

    // Each row gives a catalogue and a bundle identifier. The rows show that the running app,
    // matched on any of its identifiers, is left out of both lists. An absent or null isMultiApp
    // counts as single, and shouldShow false hides an app from the lists but not from the
    // current-app lookup. An app without identifiers stays listed, the first match wins, and an
    // empty bundle identifier leaves both lists empty and no current app.
    void menuLists_data()
    {
        QTest::addColumn<QJsonArray>("apps");
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<QStringList>("singleApps");
        QTest::addColumn<QStringList>("multiApps");
        QTest::addColumn<QString>("currentApp"); // English name; empty: none

        const QString percent = QStringLiteral("com.ovra.percent");
        const QString percentPro = QStringLiteral("com.ovra.percent-pro-edition");
        const QJsonObject self = app(QStringLiteral("Self"), {percent, percentPro}, false);
        const QJsonObject selfMulti = app(QStringLiteral("Self"), {percent}, true);
        const QJsonObject single = app(QStringLiteral("Single"), {QStringLiteral("com.ovra.single")}, false);
        const QJsonObject absent = app(QStringLiteral("Absent"), {QStringLiteral("com.ovra.absent")});
        const QJsonObject null = app(QStringLiteral("Null"), {QStringLiteral("com.ovra.null")}, QJsonValue::Null);
        const QJsonObject multi = app(QStringLiteral("Multi"), {QStringLiteral("com.ovra.multi")}, true);
        const QJsonObject hidden = app(QStringLiteral("Hidden"), {QStringLiteral("com.ovra.hidden")}, true, false);
        const QJsonObject anonymous = app(QStringLiteral("Anonymous"), {}, false);

        QTest::newRow("running app shown, not listed") << QJsonArray{single, self, multi} << percent << QStringList{"Single"}
                                                       << QStringList{"Multi"} << "Self";
        QTest::newRow("running app as multi app") << QJsonArray{selfMulti, multi} << percent << QStringList{} << QStringList{"Multi"}
                                                  << "Self";
        QTest::newRow("running pro edition") << QJsonArray{self, single} << percentPro << QStringList{"Single"} << QStringList{} << "Self";
        QTest::newRow("isMultiApp absent or null: single") << QJsonArray{absent, multi, null, single} << percent
                                                           << QStringList{"Absent", "Null", "Single"} << QStringList{"Multi"} << "";
        QTest::newRow("hidden apps") << QJsonArray{hidden, multi} << percent << QStringList{} << QStringList{"Multi"} << "";
        QTest::newRow("hidden running app is still found")
            << QJsonArray{app(QStringLiteral("Self"), {percent}, false, false), single} << percent << QStringList{"Single"}
            << QStringList{} << "Self";
        QTest::newRow("no identifiers stays") << QJsonArray{anonymous, self} << percent << QStringList{"Anonymous"} << QStringList{}
                                              << "Self";
        QTest::newRow("first match is the current app")
            << QJsonArray{app(QStringLiteral("Self 1"), {percent}), app(QStringLiteral("Self 2"), {percent})} << percent
            << QStringList{} << QStringList{} << "Self 1";
        QTest::newRow("no bundle identifier") << QJsonArray{self, single, multi} << "" << QStringList{} << QStringList{} << "";
    }

    void menuLists()
    {
        QFETCH(QJsonArray, apps);
        QFETCH(QString, bundleIdentifier);
        QFETCH(QStringList, singleApps);
        QFETCH(QStringList, multiApps);
        QFETCH(QString, currentApp);
        // Set before the fetch so the catalogue is matched against this identifier.
        MainBundle::setBundleIdentifier(bundleIdentifier);
        QVERIFY(serveAndFetch(catalogue(apps)));

        QCOMPARE(englishNames(m_manager->singleApps()), singleApps);
        QCOMPARE(englishNames(m_manager->multiApps()), multiApps);
        const std::optional<AppMetaData> current = m_manager->currentAppMetaData();
        // An empty string stands for "no current app", matching the data column.
        QCOMPARE(current ? current->appName.value(QStringLiteral("en")) : QString(), currentApp);
    }

    // Each of the six link fields gets a different rejected form: a script scheme, an empty
    // string, a local file, a data scheme, a relative path and a lone space. An unknown
    // "promotion" key is added too. The record must still decode and be listed, yet opening any of
    // its links must fail without reaching the handler.
    void unsafeLinksFromTheCatalogueOpenNothing()
    {
        QJsonObject record = app(QStringLiteral("Unsafe"), {QStringLiteral("com.ovra.unsafe")}, false);
        const QStringList keys{QStringLiteral("appURL"), QStringLiteral("appURLPro"), QStringLiteral("ratingURL"),
                               QStringLiteral("ratingURLPro"), QStringLiteral("storeURL"), QStringLiteral("storeURLPro")};
        const QStringList links{QStringLiteral("javascript:alert(1)"), QString(), QStringLiteral("file:///etc/passwd"),
                                QStringLiteral("data:text/html,x"), QStringLiteral("/relative"), QStringLiteral(" ")};
        for (qsizetype i = 0; i < keys.size(); ++i)
            record.insert(keys.at(i), links.at(i));
        record.insert(QStringLiteral("promotion"), QJsonObject{{QStringLiteral("unknown"), true}});
        QVERIFY(serveAndFetch(catalogue({record})));
        QCOMPARE(englishNames(m_manager->singleApps()), QStringList{QStringLiteral("Unsafe")});

        const AppMetaData unsafe = m_manager->singleApps().first();
        for (const QString &link : {unsafe.appURL, unsafe.appURLPro, unsafe.ratingURL, unsafe.ratingURLPro,
                                    unsafe.storeURL, unsafe.storeURLPro}) {
            // Registered before each call because each refused link is expected to print its own
            // warning.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Refused to open the link ")));
            QVERIFY2(!UrlOpener::open(link), qPrintable(link));
        }
        QVERIFY(m_opened.isEmpty());
    }

    // A catalogue without the running app leaves no current app and does not stop later searches.
    // Once one is found, it stays for the manager's lifetime, even if a later catalogue names a
    // different app with the same identifier.
    void currentAppIsKeptOnceFound()
    {
        const QStringList self{QStringLiteral("com.ovra.percent")};
        QVERIFY(serveAndFetch(catalogue({app(QStringLiteral("Other"), {QStringLiteral("com.ovra.other")})})));
        QCOMPARE(m_manager->currentAppMetaData(), std::nullopt);

        // Not found before: a later catalogue is searched again.
        QVERIFY(serveAndFetch(catalogue({app(QStringLiteral("Self 1"), self)})));
        QCOMPARE(m_manager->currentAppMetaData()->appName.value(QStringLiteral("en")), QStringLiteral("Self 1"));

        // Found: later catalogues no longer change it.
        QVERIFY(serveAndFetch(catalogue({app(QStringLiteral("Self 2"), self)})));
        QCOMPARE(m_manager->currentAppMetaData()->appName.value(QStringLiteral("en")), QStringLiteral("Self 1"));
    }

    // Topic KZ has English, French, Chinese and Italian lists; PR has only French. The rows show
    // that the result is the locale's tutorial-language links followed by the English ones, with
    // duplicates kept. For fr_FR on KZ that is fr-1 and en-1, then en-1 and en-2. English,
    // unsupported and link-less languages get only the English list. A missing topic, empty
    // tutorials or a never-loaded key give an empty list.
    void videoTutorialURLs_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QJsonValue>("tutorials");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QStringList>("links");

        const QJsonObject kz{{QStringLiteral("en"), QJsonArray{QStringLiteral("en-1"), QStringLiteral("en-2")}},
                             {QStringLiteral("fr"), QJsonArray{QStringLiteral("fr-1"), QStringLiteral("en-1")}},
                             {QStringLiteral("zh"), QJsonArray{QStringLiteral("zh-1")}},
                             {QStringLiteral("it"), QJsonArray{QStringLiteral("it-1")}}};
        const QJsonObject tutorials{{QStringLiteral("KZ"), kz}, {QStringLiteral("PR"), QJsonObject{{QStringLiteral("fr"), QJsonArray{QStringLiteral("pr-fr")}}}}};
        const QStringList english{QStringLiteral("en-1"), QStringLiteral("en-2")};

        QTest::newRow("fr: French, then English, duplicates kept")
            << "fr_FR" << QJsonValue(tutorials) << "KZ" << QStringList{"fr-1", "en-1", "en-1", "en-2"};
        QTest::newRow("en: English only") << "en_GB" << QJsonValue(tutorials) << "KZ" << english;
        QTest::newRow("it is unsupported: English only") << "it_IT" << QJsonValue(tutorials) << "KZ" << english;
        QTest::newRow("de without German links") << "de_DE" << QJsonValue(tutorials) << "KZ" << english;
        QTest::newRow("zh") << "zh_CN" << QJsonValue(tutorials) << "KZ" << QStringList{"zh-1", "en-1", "en-2"};
        QTest::newRow("topic without English") << "fr_FR" << QJsonValue(tutorials) << "PR" << QStringList{"pr-fr"};
        QTest::newRow("topic without the language") << "de_DE" << QJsonValue(tutorials) << "PR" << QStringList{};
        QTest::newRow("unknown topic") << "fr_FR" << QJsonValue(tutorials) << "XY" << QStringList{};
        QTest::newRow("no tutorials") << "fr_FR" << QJsonValue(QJsonObject{}) << "KZ" << QStringList{};
        QTest::newRow("never loaded") << "fr_FR" << QJsonValue(QJsonValue::Undefined) << "KZ" << QStringList{};
    }

    void videoTutorialURLs()
    {
        QFETCH(QString, locale);
        QFETCH(QJsonValue, tutorials);
        QFETCH(QString, topic);
        QFETCH(QStringList, links);
        // The "never loaded" row passes Undefined, which removes the key, so no tutorials are ever
        // decoded.
        QVERIFY(serveAndFetch(goodValuesWith(QStringLiteral("videoTutorials"), tutorials)));
        // Set after the fetch, so the language comes from the locale in force when the query runs,
        // not when the values arrived.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(m_manager->videoTutorialURLs(topic), links);
    }

    // Each supported locale maps to its first two letters, for example de_AT to de and zh_TW to
    // zh. Italian, Dutch and the C locale map to English.
    void tutorialLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        for (const char *supported : {"de_AT", "zh_TW", "ja_JP", "en_US", "es_MX", "ko_KR", "pt_BR", "ru_RU", "fr_CA", "id_ID", "hi_IN"})
            QTest::newRow(supported) << supported << QString::fromLatin1(supported).left(2);
        QTest::newRow("it_IT") << "it_IT" << "en";
        QTest::newRow("nl_NL") << "nl_NL" << "en";
        QTest::newRow("C") << "C" << "en";
    }

    void tutorialLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(RemoteConfigManager::tutorialLanguage(), language);
    }

    // Newer values reach the client through a callback that bypasses the manager. The manager is
    // then told the fetch failed without an error.
    void fetchWithoutErrorAndNonSuccessOnlyLogs()
    {
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        const QList<AppMetaData> apps = m_manager->apps();
        // Newer values are fetched, but this completion must not activate them.
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(catalogue({app(QStringLiteral("Newer"), {})}))));
        bool fetched = false;
        m_client->fetch(0, [&](RemoteConfigFetchStatus, const std::optional<QString> &) { fetched = true; });
        QTRY_VERIFY(fetched);

        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        // A failure status with no error text logs two lines, the second with placeholder text. It
        // posts nothing and applies nothing.
        m_manager->handleFetchCompletion(RemoteConfigFetchStatus::failure, std::nullopt);
        QCOMPARE(log.lines(), QStringList({QStringLiteral("Config not fetched"), QStringLiteral("Error: No error available.")}));
        QVERIFY(notifications.names.isEmpty());
        QCOMPARE(m_manager->apps(), apps);
        // Even an explicit applyApps gives the old catalogue, so what the client fetched was never
        // activated and applyApps reads only activated values.
        m_manager->applyApps(*m_client);
        QCOMPARE(m_manager->apps(), apps); // still the active values
    }

    // The server answers 500, and the completion that follows posts all four notifications with
    // the remote apps from the earlier fetch still in place, so a fetch error re-applies the
    // values in force.
    void fetchErrorAppliesTheValuesInForce()
    {
        QVERIFY(serveAndFetch(RemoteFixtures::goodValues()));
        m_server->setAnswer(LocalConfigServer::status(500));
        NotificationRecorder notifications;
        QVERIFY(fetch(*m_manager));
        QCOMPARE(notifications.names.size(), 4);
        QCOMPARE(englishNames(m_manager->apps()), QStringList({QStringLiteral("Remote Single"), QStringLiteral("Remote Multi")}));
    }

    void missingDefaultsChangeNothing()
    {
        const QString missing = m_folder->filePath(QStringLiteral("none.plist"));
        // The defaults path names a file that does not exist, so there is no bundled catalogue to
        // fall back on.
        RemoteConfigManager manager(*m_client, missing);
        // The catalogue is replaced by the number 1, which cannot decode, so neither a remote nor
        // a fallback catalogue is available.
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(goodValuesWith(QStringLiteral("apps"), 1))));
        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        QVERIFY(fetch(manager));
        QVERIFY(manager.apps().isEmpty());
        // With nothing to apply, didLoadMenu is not posted at all, unlike the fallback and
        // keep-last-good cases.
        QVERIFY(!notifications.names.contains(QStringLiteral("didLoadMenu")));
        // The refused value and the missing one, nothing about the missing file.
        QCOMPARE(log.lines().size(), 2);
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(missing), qPrintable(line));
    }

    // Three defaults files. The first two cannot be read as a dictionary and log two lines. The
    // last is a dictionary whose only app has no fields and logs one.
    void brokenDefaults_data()
    {
        QTest::addColumn<QByteArray>("plist");
        QTest::addColumn<int>("loggedLines");

        QTest::newRow("not a property list") << QByteArray("<plist><dict><key>apps</key>") << 2;
        QTest::newRow("root not a dictionary") << QByteArray("<plist><array/></plist>") << 2;
        // Decoding the fallback fails silently.
        QTest::newRow("app without fields") << QByteArray("<plist><dict><key>apps</key><array><dict/></array></dict></plist>") << 1;
    }

    // The file is written under the folder before the manager is built from its path. applyApps
    // then runs with no fetch, so only this file could supply apps. In every row the list stays
    // empty and nothing is posted.
    void brokenDefaults()
    {
        QFETCH(QByteArray, plist);
        QFETCH(int, loggedLines);
        const QString path = m_folder->filePath(QStringLiteral("RemoteConfigDefaults.plist"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(plist);
        file.close();

        RemoteConfigManager manager(*m_client, path);
        NotificationRecorder notifications;
        LogCapture log("ovra.remote");
        manager.applyApps(*m_client);
        QVERIFY(manager.apps().isEmpty());
        QVERIFY(notifications.names.isEmpty());
        QCOMPARE(log.lines().size(), loggedLines);
    }

    // Rows show that "-pro-" set off by dashes counts wherever it appears in the identifier, while
    // "pro" joined to a word does not, and an empty identifier is the free edition.
    void editionFlag_data()
    {
        QTest::addColumn<QString>("bundleIdentifier");
        QTest::addColumn<bool>("pro");
        QTest::newRow("free") << "com.ovra.percent" << false;
        QTest::newRow("pro") << "com.ovra.percent-pro-edition" << true;
        QTest::newRow("pro inside") << "com.ovra-pro-.percent" << true;
        QTest::newRow("pro without dashes") << "com.ovra.percentpro" << false;
        QTest::newRow("none") << "" << false;
    }

    void editionFlag()
    {
        QFETCH(QString, bundleIdentifier);
        QFETCH(bool, pro);
        MainBundle::setBundleIdentifier(bundleIdentifier);
        QCOMPARE(m_manager->isProEdition(), pro);
        // Read once.
        MainBundle::setBundleIdentifier(pro ? QStringLiteral("com.ovra.percent") : QStringLiteral("com.ovra.percent-pro-edition"));
        QCOMPARE(m_manager->isProEdition(), pro);
    }
};

// Runs the tests under a QCoreApplication, enough for the event loop that qWaitFor and QTRY_VERIFY
// spin. The test class is declared in this .cpp, so its moc output is included at the end.
QTEST_GUILESS_MAIN(tst_RemoteConfigManager)
#include "tst_remoteconfigmanager.moc"
