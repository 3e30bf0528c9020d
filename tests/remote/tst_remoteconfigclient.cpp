#include "LocalConfigServer.h"
#include "LogCapture.h"
#include "RemoteFixtures.h"
#include "platform/MainBundle.h"
#include "remote/RemoteConfigClient.h"
#include "remote/RemoteConfigDownload.h"
#include "remote/RemoteConfigManager.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(LocalConfigServer::Answer)

// The configuration client against a real local HTTP server: whatever the
// server does, a fetch completes, nothing blocks, and the values in force stay.
class tst_RemoteConfigClient : public QObject
{
    Q_OBJECT

private:
    struct Outcome {
        bool completed = false;
        RemoteConfigFetchStatus status = RemoteConfigFetchStatus::failure;
        std::optional<QString> error;
    };

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalConfigServer> m_server;

    std::unique_ptr<RemoteConfigClient> newClient() const
    {
        auto client = std::make_unique<RemoteConfigClient>(m_folder->path());
        client->setConfigURL(m_server->url());
        client->setTimeout(2s);
        client->configure();
        return client;
    }

    static Outcome fetch(RemoteConfigClient &client, qint64 expiration = 0)
    {
        auto outcome = std::make_shared<Outcome>();
        client.fetch(expiration, [outcome](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            *outcome = {true, status, error};
        });
        // A fetch that never completes shows as completed == false.
        (void)QTest::qWaitFor([&] { return outcome->completed; }, 20000);
        return *outcome;
    }

    static bool activate(RemoteConfigClient &client)
    {
        bool changed = false;
        client.activate([&](bool hasChanged, const std::optional<QString> &) { changed = hasChanged; });
        return changed;
    }

    // Fetches and activates values from the server.
    void establish(RemoteConfigClient &client, const QJsonObject &values)
    {
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values)));
        const Outcome outcome = fetch(client);
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.status, RemoteConfigFetchStatus::success);
        QVERIFY(activate(client));
    }

    static QJsonObject values(const QString &appName)
    {
        QJsonObject values = RemoteFixtures::goodValues();
        values.insert(QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), QJsonArray{RemoteFixtures::appRecord(appName, {})}}});
        return values;
    }

    static QString activeAppName(const RemoteConfigClient &client)
    {
        QString error;
        const auto apps = RemoteConfigDecoding::apps(client.configValue(QStringLiteral("apps")), &error);
        return apps && !apps->apps.isEmpty() ? apps->apps.first().appName.value(QStringLiteral("en")) : QString();
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<LocalConfigServer>();
    }

    void cleanup()
    {
        m_server.reset();
        m_folder.reset();
    }

    void badAnswersKeepTheValuesInForce_data()
    {
        using Answer = LocalConfigServer::Answer;
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("error");

        const qint64 fiftyMegabytes = 50LL * 1024 * 1024;
        QTest::newRow("malformed JSON") << LocalConfigServer::json("{\"apps\": {\"apps\": [") << "malformed JSON";
        QTest::newRow("not an object") << LocalConfigServer::json("[{\"apps\": {}}]") << "the document is not a JSON object";
        QTest::newRow("empty body") << LocalConfigServer::json("") << "malformed JSON";
        QTest::newRow("HTTP 500") << LocalConfigServer::status(500) << "HTTP status 500";
        QTest::newRow("HTTP 404") << LocalConfigServer::status(404) << "HTTP status 404";
        QTest::newRow("never answers") << Answer{Answer::Kind::Silent} << "the server did not answer in time";
        QTest::newRow("50 MB, declared") << Answer{Answer::Kind::Streamed, 200, {}, {}, fiftyMegabytes, true}
                                         << "the document is larger than 1048576 bytes";
        QTest::newRow("50 MB, undeclared") << Answer{Answer::Kind::Streamed, 200, {}, {}, fiftyMegabytes, false}
                                           << "the document is larger than 1048576 bytes";
        // Qt refuses it before asking us.
        QTest::newRow("redirect to file:") << LocalConfigServer::redirect("file:///etc/passwd") << "";
        // 192.0.2.0/24 is never routed: a fault here cannot reach the internet.
        QTest::newRow("redirect to plain http elsewhere") << LocalConfigServer::redirect("http://192.0.2.1/config.json")
                                                          << "refusing the redirect to http://192.0.2.1/config.json";
        QTest::newRow("redirect loop") << LocalConfigServer::redirect("/config.json") << "HTTP status";
    }

    void badAnswersKeepTheValuesInForce()
    {
        QFETCH(LocalConfigServer::Answer, answer);
        QFETCH(QString, error);
        auto client = newClient();
        establish(*client, values(QStringLiteral("Good")));
        const int requestsBefore = m_server->requestCount();

        m_server->setAnswer(answer);
        const Outcome outcome = fetch(*client);
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.status, RemoteConfigFetchStatus::failure);
        QVERIFY(outcome.error);
        QVERIFY2(outcome.error->startsWith(error), qPrintable(*outcome.error));
        QVERIFY(m_server->requestCount() > requestsBefore);
        QVERIFY(m_server->requestCount() - requestsBefore <= 1 + RemoteConfigDownload::maximumRedirects);
        if (answer.kind == LocalConfigServer::Answer::Kind::Streamed)
            QVERIFY(m_server->streamedBytesSent() < answer.streamedSize);

        // Neither the active nor the fetched values changed, in memory or on disk.
        QVERIFY(!activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Good"));
        auto restarted = newClient();
        QCOMPARE(activeAppName(*restarted), QStringLiteral("Good"));
    }

    void unusableAddressesFailWithoutARequest_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("error");
        QTest::newRow("none") << QUrl() << "no configuration address is set";
        QTest::newRow("plain http elsewhere") << QUrl(QStringLiteral("http://192.0.2.1/config.json")) << "refusing the address";
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/passwd")) << "refusing the address";
        QTest::newRow("data") << QUrl(QStringLiteral("data:application/json,{}")) << "refusing the address";
        QTest::newRow("relative") << QUrl(QStringLiteral("config.json")) << "refusing the address";
    }

    void unusableAddressesFailWithoutARequest()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, error);
        auto client = newClient();
        client->setConfigURL(url);
        const Outcome outcome = fetch(*client);
        QCOMPARE(outcome.status, RemoteConfigFetchStatus::failure);
        QVERIFY2(outcome.error && outcome.error->startsWith(error), qPrintable(outcome.error.value_or(QString())));
        QCOMPARE(m_server->requestCount(), 0);
    }

    void loopbackAddressesAreAllowed_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://config.ovra.app/v1" << true;
        QTest::newRow("http 127.0.0.1") << "http://127.0.0.1:8080/c" << true;
        QTest::newRow("http ::1") << "http://[::1]:8080/c" << true;
        QTest::newRow("http localhost") << "http://localhost/c" << true;
        QTest::newRow("http elsewhere") << "http://config.ovra.app/v1" << false;
        QTest::newRow("http localhost lookalike") << "http://localhost.ovra.app/c" << false;
        QTest::newRow("ftp") << "ftp://127.0.0.1/c" << false;
        QTest::newRow("https without host") << "https:///c" << false;
    }

    void loopbackAddressesAreAllowed()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(RemoteConfigDownload::isAllowedAddress(QUrl(url)), allowed);
    }

    void redirectsOnThisServerAreFollowed()
    {
        auto client = newClient();
        client->setConfigURL(m_server->url(QStringLiteral("/old")));
        m_server->setAnswer("/old", LocalConfigServer::redirect("/config.json"));
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Moved")))));
        QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestPaths(), QList<QByteArray>({"/old", "/config.json"}));
        QVERIFY(activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Moved"));
    }

    void youngFetchesSkipTheRequest()
    {
        auto client = newClient();
        establish(*client, values(QStringLiteral("First")));
        QCOMPARE(m_server->requestCount(), 1);

        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Second")))));
        const Outcome young = fetch(*client, 21600);
        QCOMPARE(young.status, RemoteConfigFetchStatus::success);
        QCOMPARE(young.error, std::nullopt);
        QCOMPARE(m_server->requestCount(), 1);

        // The time of the last fetch survives a restart.
        auto restarted = newClient();
        QCOMPARE(fetch(*restarted, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 1);

        // Expired: asked again.
        QCOMPARE(fetch(*restarted, 0).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 2);
        QVERIFY(activate(*restarted));
        QCOMPARE(activeAppName(*restarted), QStringLiteral("Second"));

        // Another address: what came from the old one is not young.
        restarted->setConfigURL(m_server->url(QStringLiteral("/other.json")));
        QCOMPARE(fetch(*restarted, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 3);
    }

    void fetchesFromTheFutureAreNotYoung()
    {
        // As left by a run whose clock was a day ahead.
        QFile fetched(QDir(m_folder->path()).filePath(QStringLiteral("fetched.json")));
        QVERIFY(fetched.open(QIODevice::WriteOnly));
        fetched.write(RemoteFixtures::json(
            {{QStringLiteral("values"), values(QStringLiteral("Future"))},
             {QStringLiteral("fetchTime"), QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODateWithMs)},
             {QStringLiteral("source"), m_server->url().toString()}}));
        fetched.close();

        auto client = newClient();
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Now")))));
        QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 1);
        QVERIFY(activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Now"));
    }

    void failedFetchesDoNotCountAsFetched()
    {
        auto client = newClient();
        m_server->setAnswer(LocalConfigServer::status(500));
        QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::failure);
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Later")))));
        QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 2);
    }

    void fetchesWhileOneRunsJoinIt()
    {
        auto client = newClient();
        m_server->setAnswer({LocalConfigServer::Answer::Kind::Held, 200, RemoteFixtures::json(values(QStringLiteral("Joined")))});
        QList<RemoteConfigFetchStatus> completions;
        for (int i = 0; i < 3; ++i)
            client->fetch(0, [&](RemoteConfigFetchStatus status, const std::optional<QString> &) { completions.append(status); });
        QTRY_COMPARE(m_server->requestCount(), 1);
        QVERIFY(completions.isEmpty()); // nothing completes before the answer
        m_server->releaseHeld();
        QTRY_COMPARE(completions.size(), 3);
        QCOMPARE(m_server->requestCount(), 1);
        QVERIFY(activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Joined"));
    }

    void activationWithoutNewValuesChangesNothing()
    {
        auto client = newClient();
        QVERIFY(!activate(*client));
        establish(*client, values(QStringLiteral("Same")));
        QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        QVERIFY(!activate(*client)); // fetched again, same values
    }

    void restartWithoutNetworkAppliesTheActivatedValues()
    {
        MainBundle::setBundleIdentifier(QStringLiteral("com.ovra.percent"));
        {
            auto client = newClient();
            establish(*client, values(QStringLiteral("Activated")));
            // Fetched later, never activated: not what the next run starts with.
            m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Only fetched")))));
            QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        }

        // No network: the configured address has nobody listening any more.
        const QUrl address = m_server->url();
        m_server.reset();
        auto client = std::make_unique<RemoteConfigClient>(m_folder->path());
        client->setConfigURL(address);
        client->configure();
        RemoteConfigManager manager(*client);
        NotificationRecorder notifications;
        manager.applyActiveValues();
        QCOMPARE(RemoteFixtures::englishNames(manager.apps()), QStringList{QStringLiteral("Activated")});
        QCOMPARE(notifications.names.size(), 4);

        bool done = false;
        client->fetch(0, [&](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            QVERIFY(error.has_value());
            manager.handleFetchCompletion(status, error);
            done = true;
        });
        QTRY_VERIFY(done);
        QCOMPARE(RemoteFixtures::englishNames(manager.apps()), QStringList{QStringLiteral("Activated")});
        QCOMPARE(manager.videoTutorialURLs(QStringLiteral("KZ")), QStringList{QStringLiteral("https://youtu.be/en-1")});
    }

    void damagedFilesOnDiskAreIgnored_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("active, truncated") << "active.json" << QByteArray("{\"apps\": {\"ap");
        QTest::newRow("active, an array") << "active.json" << QByteArray("[]");
        QTest::newRow("fetched, no time") << "fetched.json" << QByteArray("{\"values\": {}}");
        QTest::newRow("fetched, binary") << "fetched.json" << QByteArray("\x00\xff\x10", 3);
    }

    void damagedFilesOnDiskAreIgnored()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        {
            auto client = newClient();
            establish(*client, values(QStringLiteral("Stored")));
        }
        QFile target(QDir(m_folder->path()).filePath(file));
        QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(content);
        target.close();

        LogCapture log("ovra.remote");
        auto client = newClient();
        QCOMPARE(log.lines().size(), 1);
        if (file == QLatin1String("active.json")) {
            QVERIFY(client->configValue(QStringLiteral("apps")).isEmpty());
        } else {
            // Without a valid last fetch, a young expiration still asks the server.
            QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::success);
            QCOMPARE(m_server->requestCount(), 2);
        }
    }

    void valuesAreReadAsJsonText_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("object") << QJsonValue(QJsonObject{{QStringLiteral("a"), 1}}) << QByteArray("{\"a\":1}");
        QTest::newRow("JSON text in a string") << QJsonValue(QStringLiteral("{\"a\": 1}")) << QByteArray("{\"a\": 1}");
        QTest::newRow("array") << QJsonValue(QJsonArray{1, true}) << QByteArray("[1,true]");
        QTest::newRow("number") << QJsonValue(2.5) << QByteArray("2.5");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QByteArray("null");
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QByteArray();
    }

    void valuesAreReadAsJsonText()
    {
        QFETCH(QJsonValue, value);
        QFETCH(QByteArray, data);
        QJsonObject values;
        if (!value.isUndefined())
            values.insert(QStringLiteral("ads"), value);
        values.insert(QStringLiteral("other"), 1);
        auto client = newClient();
        establish(*client, values);
        QCOMPARE(client->configValue(QStringLiteral("ads")), data);
    }
};

QTEST_GUILESS_MAIN(tst_RemoteConfigClient)
#include "tst_remoteconfigclient.moc"
