/*
 * Drives a RemoteConfigClient against a LocalConfigServer that runs in the test process, with a
 * fresh temporary cache folder and server for every test function and data row. Each test sets the
 * server's answer, runs a fetch through the fetch helper, which processes events until the
 * completion callback fires, and then checks the status, the start of the error, the server's
 * request and byte counts, and what activate and configValue report. Many tests build a second
 * client on the same folder to see what the first left on disk, so the files fetched.json and
 * active.json are the state shared between clients. RemoteConfigDecoding::apps reads the active
 * apps back.
 */
#include "LocalConfigServer.h"
#include "LogCapture.h"
#include "RemoteFixtures.h"
#include "platform/MainBundle.h"
#include "remote/RemoteConfigClient.h"
#include "remote/RemoteConfigDownload.h"
#include "remote/RemoteConfigManager.h"
#include "remote/RemoteConfigStorage.h"

#include <QJsonArray>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace std::chrono_literals;

// Registers Answer with the meta-type system, which QTest::addColumn and QFETCH need before they
// can carry it as a data column in badAnswersKeepTheValuesInForce.
Q_DECLARE_METATYPE(LocalConfigServer::Answer)

// The configuration client against a real local HTTP server: whatever the
// server does, a fetch completes, nothing blocks, and the values in force stay.
class tst_RemoteConfigClient : public QObject
{
    Q_OBJECT

private:
    // What one fetch reported to its completion callback. completed stays false until the callback
    // runs, so a fetch that never completes shows up as completed false with the default failure
    // status and no error.
    struct Outcome {
        bool completed = false;
        RemoteConfigFetchStatus status = RemoteConfigFetchStatus::failure;
        std::optional<QString> error;
    };

    // Both are recreated in init and destroyed in cleanup, so each data row starts with an empty
    // cache folder and a server with no recorded requests, heads or byte counts.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<LocalConfigServer> m_server;

    // Builds a client that caches in the test folder and fetches from the local server; configure
    // is called after the address and timeout are set and before any fetch. The 2 s timeout is a
    // tenth of the 20 s that fetch waits, so a fetch ended by the timeout still completes inside
    // the wait. A second client built this way on the same folder shows what the first one stored.
    std::unique_ptr<RemoteConfigClient> newClient() const
    {
        auto client = std::make_unique<RemoteConfigClient>(m_folder->path());
        client->setConfigURL(m_server->url());
        client->setTimeout(2s);
        client->configure();
        return client;
    }

    // Starts a fetch and processes events until its callback has run or 20 s have passed. The
    // outcome sits in a shared_ptr that the callback captures by value: if the wait gives up, a
    // callback that fires later still writes into live memory instead of a finished stack frame.
    // An expiration of 0 makes the client ask the server; tests pass 21600 to see a recent fetch
    // reused instead.
    static Outcome fetch(RemoteConfigClient &client, qint64 expiration = 0)
    {
        auto outcome = std::make_shared<Outcome>();
        client.fetch(expiration, [outcome](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            *outcome = {true, status, error};
        });
        // QVERIFY2 returns from its enclosing function on failure, which compiles only in a void
        // function; the immediately called lambda provides one, so a timeout records a test
        // failure and the outcome is still returned, with completed false, for the caller's own
        // checks.
        [&] { QVERIFY2(QTest::qWaitFor([&] { return outcome->completed; }, 20000), "the fetch never completed"); }();
        return *outcome;
    }

    // Reports whether activation changed the values in force. changed is read right after the
    // call, so this relies on activate calling its callback before it returns; the error argument
    // is dropped.
    static bool activate(RemoteConfigClient &client)
    {
        bool changed = false;
        client.activate([&](bool hasChanged, const std::optional<QString> &) { changed = hasChanged; });
        return changed;
    }

    // Fetches and activates values from the server.
    void establish(RemoteConfigClient &client, const QJsonObject &values)
    {
        // Expiration 0 forces a request, and requiring activate to report a change makes sure the
        // answered values replaced different ones, so a caller starts from known values that are
        // both active and stored in the folder.
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values)));
        const Outcome outcome = fetch(client);
        QVERIFY(outcome.completed);
        QCOMPARE(outcome.status, RemoteConfigFetchStatus::success);
        QVERIFY(activate(client));
    }

    // Builds a full set of values whose "apps" entry is an object holding an "apps" array with one
    // record named appName, the root shape RemoteConfigDecoding::apps expects. Only the name
    // differs between calls, which is what lets activate report a change when one set follows
    // another.
    static QJsonObject values(const QString &appName)
    {
        QJsonObject values = RemoteFixtures::goodValues();
        values.insert(QStringLiteral("apps"), QJsonObject{{QStringLiteral("apps"), QJsonArray{RemoteFixtures::appRecord(appName, {})}}});
        return values;
    }

    // Decodes the active "apps" value and returns the English name of its first app. A value that
    // fails to decode or holds no apps yields an empty string rather than a test failure, so
    // callers simply compare the result.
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

    // Runs after every data row as well as every test function, so no row sees another row's cache
    // files, requests or server answers.
    void cleanup()
    {
        m_server.reset();
        m_folder.reset();
    }

    // Each row pairs a server misbehaviour with the text the fetch's error must begin with; the
    // test compares only that prefix.
    void badAnswersKeepTheValuesInForce_data()
    {
        using Answer = LocalConfigServer::Answer;
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QString>("error");

        // 50 × 1024 × 1024 bytes is fifty times the 1048576-byte document limit, so the client has
        // to stop reading long before the server could finish streaming.
        const qint64 fiftyMegabytes = 50LL * 1024 * 1024;
        QTest::newRow("malformed JSON") << LocalConfigServer::json("{\"apps\": {\"apps\": [") << "malformed JSON";
        QTest::newRow("not an object") << LocalConfigServer::json("[{\"apps\": {}}]") << "the document is not a JSON object";
        QTest::newRow("empty body") << LocalConfigServer::json("") << "malformed JSON";
        QTest::newRow("HTTP 500") << LocalConfigServer::status(500) << "HTTP status 500";
        QTest::newRow("HTTP 404") << LocalConfigServer::status(404) << "HTTP status 404";
        // The server accepts the request and sends nothing; only the client's own timeout can end
        // this fetch.
        QTest::newRow("never answers") << Answer{Answer::Kind::Silent} << "the server did not answer in time";
        // A head that keeps growing must be refused once it passes 65536 bytes, as the expected
        // message states.
        QTest::newRow("endless head") << LocalConfigServer::of(Answer::Kind::EndlessHead)
                                      << "the answer's head is larger than 65536 bytes";
        // Data keeps arriving, but the head is not complete before the deadline, so steady
        // progress alone must not extend the fetch.
        QTest::newRow("head trickled past the deadline") << LocalConfigServer::of(Answer::Kind::TrickledHead)
                                                         << "the server did not answer in time";
        // The declared and undeclared rows check that the size limit holds whether or not the
        // server announces the length up front.
        QTest::newRow("50 MB, declared") << Answer{Answer::Kind::Streamed, 200, {}, {}, fiftyMegabytes, true}
                                         << "the document is larger than 1048576 bytes";
        QTest::newRow("50 MB, undeclared") << Answer{Answer::Kind::Streamed, 200, {}, {}, fiftyMegabytes, false}
                                           << "the document is larger than 1048576 bytes";
        // The expected text is empty, so any error message passes; the row only requires that the
        // fetch fails and the values in force stay.
        QTest::newRow("redirect to file:") << LocalConfigServer::redirect("file:///etc/passwd") << "";
        // 192.0.2.0/24 is never routed: a fault here cannot reach the internet.
        QTest::newRow("redirect to plain http elsewhere") << LocalConfigServer::redirect("http://192.0.2.1/config.json")
                                                          << "refusing the redirect to http://192.0.2.1/config.json";
        // The redirect points back at the path just asked for, so it repeats until the client
        // stops following it; the request count check in the test bounds how often that is.
        QTest::newRow("redirect loop") << LocalConfigServer::redirect("/config.json") << "HTTP status";
    }

    // Establishes known values, then runs one fetch against the bad answer. It must fail with the
    // expected message, make at least one request and at most one plus the redirect limit, stop a
    // streamed body before the server sent it in full, close its connection within a second, and
    // leave both the active and the stored values as they were.
    void badAnswersKeepTheValuesInForce()
    {
        QFETCH(LocalConfigServer::Answer, answer);
        QFETCH(QString, error);
        auto client = newClient();
        establish(*client, values(QStringLiteral("Good")));
        // Counted after establish, so the checks below measure only the requests the bad fetch
        // made.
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
        // The connection is closed at once, and what the server could send
        // meanwhile is bounded by the system's socket buffers.
        QTRY_COMPARE_WITH_TIMEOUT(m_server->openConnections(), 0, 1000);
        // The bound works out to 16 × 1048576 = 16777216 bytes of head written by the server.
        QVERIFY(m_server->headBytesSent() < 16 * RemoteConfigDownload::maximumBodySize);

        // Neither the active nor the fetched values changed, in memory or on disk.
        QVERIFY(!activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Good"));
        // A second client on the same folder has only the files to go by, so it shows the failed
        // fetch stored nothing over the established values.
        auto restarted = newClient();
        QCOMPARE(activeAppName(*restarted), QStringLiteral("Good"));
    }

    // Rows at exactly RemoteConfigDownload::maximumBodySize and one byte over, each with and
    // without a declared length: the limit is inclusive, so 1048576 bytes pass and 1048577 do not,
    // whether or not the length is declared.
    void documentSizeLimitIsExact_data()
    {
        using Answer = LocalConfigServer::Answer;
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("declared");
        QTest::addColumn<bool>("accepted");
        const qint64 limit = RemoteConfigDownload::maximumBodySize;
        QTest::newRow("1 MiB, declared") << limit << true << true;
        QTest::newRow("1 MiB, undeclared") << limit << false << true;
        QTest::newRow("1 MiB and a byte, declared") << limit + 1 << true << false;
        QTest::newRow("1 MiB and a byte, undeclared") << limit + 1 << false << false;
    }

    // Nothing is established first, so activate reports a change exactly when the fetch was
    // accepted, and the third comparison agrees with the first.
    void documentSizeLimitIsExact()
    {
        QFETCH(qint64, size);
        QFETCH(bool, declared);
        QFETCH(bool, accepted);
        auto client = newClient();
        m_server->setAnswer({LocalConfigServer::Answer::Kind::Streamed, 200, {}, {}, size, declared});
        const Outcome outcome = fetch(*client);
        QCOMPARE(outcome.status, accepted ? RemoteConfigFetchStatus::success : RemoteConfigFetchStatus::failure);
        QCOMPARE(outcome.error, accepted ? std::nullopt : std::optional<QString>(QStringLiteral("the document is larger than 1048576 bytes")));
        QCOMPARE(activate(*client), accepted);
        // The 8 characters before the padding and the 2 after it make the 10 subtracted: a
        // 1048576-byte document carries 1048566 padding bytes, which configValue returns as the
        // string's contents.
        if (accepted)
            QCOMPARE(client->configValue(QStringLiteral("pad")).size(), size - 10); // {"pad":"…"}
    }

    // Setting chunked sends an ordinary JSON answer with chunked transfer encoding; the
    // 5000-character padding, compared byte for byte at the end, shows the chunks were joined in
    // order and without their framing.
    void chunkedAnswersAreRead()
    {
        auto client = newClient();
        QJsonObject chunked = values(QStringLiteral("Chunked"));
        chunked.insert(QStringLiteral("pad"), QString(5000, u'p'));
        LocalConfigServer::Answer answer = LocalConfigServer::json(RemoteFixtures::json(chunked));
        answer.chunked = true;
        // Guards the fixture itself: the encoded body must be longer than the padding it carries.
        QVERIFY(answer.body.size() > 5000);
        m_server->setAnswer(answer);
        const Outcome outcome = fetch(*client);
        QVERIFY2(!outcome.error, qPrintable(outcome.error.value_or(QString())));
        QVERIFY(activate(*client));
        QCOMPARE(activeAppName(*client), QStringLiteral("Chunked"));
        QCOMPARE(client->configValue(QStringLiteral("pad")), QByteArray(5000, 'p'));
    }

    // The server sets a cookie on every answer; two fetches from the same client, and the request
    // heads the server recorded for both, show the client neither keeps the cookie nor sends it
    // back.
    void cookiesAreNeitherKeptNorSent()
    {
        auto client = newClient();
        LocalConfigServer::Answer answer = LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Cookie"))));
        answer.headers = {{"Set-Cookie", "session=tracking-id; Path=/; Max-Age=3600"}};
        m_server->setAnswer(answer);
        QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestHeads().size(), 2);
        // Each head is lowercased and searched for a line starting with cookie:, so a Cookie
        // header of any case is caught while header names that merely end in cookie are not.
        for (const QByteArray &head : m_server->requestHeads())
            QVERIFY2(!head.toLower().contains("\r\ncookie:"), head.constData());
    }

    // Rows put credentials into the user info, into the query, or into both; each carries the same
    // marker text that the test later searches the folder and the log for.
    void credentialsInTheAddressReachNoFile_data()
    {
        QTest::addColumn<QString>("userInfo");
        QTest::addColumn<QString>("query");
        QTest::newRow("user and password") << "reader:s3cr3t-pw@" << "";
        QTest::newRow("token in the query") << "" << "?token=s3cr3t-token&v=1";
        QTest::newRow("both") << "reader:s3cr3t-pw@" << "?key=s3cr3t-key";
    }

    // The address holds credentials. The server must receive them, the user info as a Basic
    // Authorization header and the query as part of the path, while neither a file in the cache
    // folder nor a logged line may contain the marker.
    void credentialsInTheAddressReachNoFile()
    {
        QFETCH(QString, userInfo);
        QFETCH(QString, query);
        const QUrl local = m_server->url();
        // Built from the local server's port, so the request reaches it; the host is a loopback
        // address, which the client accepts over plain http.
        const QUrl address(QStringLiteral("http://") + userInfo + QStringLiteral("127.0.0.1:%1/config.json").arg(local.port()) + query);
        // Created before the client, so every line logged while fetching and storing is captured.
        LogCapture log("ovra.remote");
        {
            // The inner scope destroys this client before the folder is scanned, so the scan sees
            // the folder as the client left it at the end of its life.
            auto client = newClient();
            client->setConfigURL(address);
            establish(*client, values(QStringLiteral("Secret")));
        }
        // The server was asked with them ...
        if (!userInfo.isEmpty())
            QVERIFY(m_server->requestHeads().first().contains("\r\nAuthorization: Basic " + QByteArray("reader:s3cr3t-pw").toBase64()));
        // The path the server received ends with the query, so query tokens are sent as given.
        QVERIFY(m_server->requestPaths().first().endsWith(query.toLatin1()));
        // ... and nothing on disk or in the log holds them.
        QDirIterator files(m_folder->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int count = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains("s3cr3t"), qPrintable(file.fileName()));
            ++count;
        }
        // At least two files must have been scanned, so the content check above cannot pass on an
        // empty folder.
        QVERIFY(count >= 2);
        QVERIFY2(!log.lines().join(u'\n').contains(QStringLiteral("s3cr3t")), qPrintable(log.lines().join(u'\n')));

        // The same address is still known as the source of the last fetch.
        auto restarted = newClient();
        restarted->setConfigURL(address);
        // The request count staying at 1 shows the young fetch matched the stored source to this
        // address, credentials and all, even though no file scanned above holds them.
        QCOMPARE(fetch(*restarted, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 1);
    }

    // After one established fetch, the folder must grant nothing to group or others, and
    // fetched.json and active.json must each be a regular file readable and writable by the owner
    // with every group and other bit cleared.
    void cacheFilesAreTheOwnersAlone()
    {
        auto client = newClient();
        establish(*client, values(QStringLiteral("Private")));
        const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                            | QFileDevice::WriteOther | QFileDevice::ExeOther;
        // Masking with the group and other bits leaves only those; the owner's bits are not
        // compared for the folder.
        QCOMPARE(QFileInfo(m_folder->path()).permissions() & others, QFileDevice::Permissions());
        for (const char *name : {"fetched.json", "active.json"}) {
            const QFileInfo file(QDir(m_folder->path()).filePath(QLatin1String(name)));
            QVERIFY(file.isFile());
            QCOMPARE(file.permissions() & (ownerOnly | others), ownerOnly);
        }
    }

    // Five kinds of replacement for each of the two cache files, ten rows in all.
    void oddThingsInTheCacheFolder_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        for (const char *file : {"active.json", "fetched.json"}) {
            QTest::addRow("%s: link to another file", file) << file << "link";
            QTest::addRow("%s: link to /dev/zero", file) << file << "zero";
            QTest::addRow("%s: a pipe", file) << file << "pipe";
            QTest::addRow("%s: a folder", file) << file << "folder";
            QTest::addRow("%s: larger than the limit", file) << file << "huge";
        }
    }

    // Nothing in the cache folder can stall or exhaust the start, and nothing
    // is written through a link.
    void oddThingsInTheCacheFolder()
    {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        {
            auto client = newClient();
            establish(*client, values(QStringLiteral("Before")));
        }
        // The first client left both cache files behind; the chosen one is removed here and
        // replaced by the row's kind of entry.
        const QString path = QDir(m_folder->path()).filePath(file);
        QVERIFY(QFile::remove(path));
        // The decoy lies outside the cache folder; its content is read back at the end, so a write
        // that followed the link would show there.
        QTemporaryDir elsewhere;
        const QString decoy = elsewhere.filePath(QStringLiteral("decoy.txt"));
        QFile decoyFile(decoy);
        QVERIFY(decoyFile.open(QIODevice::WriteOnly));
        decoyFile.write("decoy");
        decoyFile.close();
        if (kind == QLatin1String("link")) {
            // A symbolic link under the cache file's name, pointing at the decoy.
            QVERIFY(QFile::link(decoy, path));
        } else if (kind == QLatin1String("zero")) {
            // /dev/zero never ends, so a reader that followed the link and read to the end would
            // never finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("pipe")) {
            // Opening a FIFO for reading waits for a writer, so a start that opened it plainly
            // would hang; 0600 keeps it to the owner.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            // A folder where a file is expected.
            QVERIFY(QDir().mkdir(path));
        } else {
            // Well-formed, and large enough to cost the start dearly.
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // The payload alone is maximumFileSize bytes, and the 9 characters before it and the 2
            // after make the file 11 bytes over RemoteConfigStorage::maximumFileSize.
            huge.write("{\"apps\":\"" + QByteArray(RemoteConfigStorage::maximumFileSize, 'x') + "\"}");
        }

        // Created just before the client, so exactly the start is captured: the replaced file must
        // be reported in one log line, neither silently nor several times.
        LogCapture log("ovra.remote");
        auto client = newClient();
        QCOMPARE(log.lines().size(), 1);
        // A bad active.json must leave the start with no apps value, not with the values
        // established before.
        if (file == QLatin1String("active.json"))
            QVERIFY(client->configValue(QStringLiteral("apps")).isEmpty());

        // The next values go into a regular file of their own.
        establish(*client, values(QStringLiteral("After")));
        // The path is a regular file again, neither the link nor the folder or pipe that was
        // there, and the decoy still holds only what the test wrote.
        QCOMPARE(QFileInfo(path).isSymLink(), false);
        QVERIFY(QFileInfo(path).isFile());
        QFile decoyAfter(decoy);
        QVERIFY(decoyAfter.open(QIODevice::ReadOnly));
        QCOMPARE(decoyAfter.readAll(), QByteArray("decoy"));
        // A fresh client reading the folder shows the new regular file is the one the next start
        // uses.
        auto restarted = newClient();
        QCOMPARE(activeAppName(*restarted), QStringLiteral("After"));
    }

    // Each row names an address the client must refuse before it connects; the request count
    // staying at 0 shows nothing was sent. An empty QUrl has its own message.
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

    // Checks RemoteConfigDownload::isAllowedAddress directly: https passes for any host, plain
    // http only for loopback hosts written as the IPv4 or IPv6 loopback address or as localhost,
    // and a host that merely begins with localhost is refused. Other schemes and an https address
    // without a host are refused too.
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

    // setAnswer with a path answers only that path, and the answer without one serves every other
    // path, here /config.json. The path list shows exactly the two requests, in order, so the
    // redirect on the same server was followed once.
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

    // A fetch within the expiration of the last successful fetch reports success with no error and
    // makes no request. This survives a restart, ends with an expiration of 0, and does not hold
    // after the address changes.
    void youngFetchesSkipTheRequest()
    {
        auto client = newClient();
        establish(*client, values(QStringLiteral("First")));
        QCOMPARE(m_server->requestCount(), 1);

        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Second")))));
        // The server now answers Second, but with 21600 the fetch just made is recent enough, so
        // that answer is not requested.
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
        // The Second values arrived only through the expired request, so activating them shows
        // that request's answer was stored.
        QVERIFY(activate(*restarted));
        QCOMPARE(activeAppName(*restarted), QStringLiteral("Second"));

        // Another address: what came from the old one is not young.
        restarted->setConfigURL(m_server->url(QStringLiteral("/other.json")));
        QCOMPARE(fetch(*restarted, 21600).status, RemoteConfigFetchStatus::success);
        // Three requests: establish, the expired fetch, and this one for the new address.
        QCOMPARE(m_server->requestCount(), 3);
    }

    // Writes fetched.json by hand with the values, the fetch time in ISO 8601 with milliseconds,
    // and the source address. A fetch time one day ahead must not count as recent, so the fetch
    // with 21600 still asks the server and its answer, Now, is what activates.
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

    // A failed fetch records no fetch time: the second fetch, though given 21600, still makes a
    // request, two in all.
    void failedFetchesDoNotCountAsFetched()
    {
        auto client = newClient();
        m_server->setAnswer(LocalConfigServer::status(500));
        QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::failure);
        m_server->setAnswer(LocalConfigServer::json(RemoteFixtures::json(values(QStringLiteral("Later")))));
        QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::success);
        QCOMPARE(m_server->requestCount(), 2);
    }

    // The Held answer keeps the response back until releaseHeld. Three fetches started meanwhile
    // share one request: none completes before the release, all three complete after it, and the
    // count stays at 1. Their statuses are collected but not compared.
    void fetchesWhileOneRunsJoinIt()
    {
        auto client = newClient();
        m_server->setAnswer({LocalConfigServer::Answer::Kind::Held, 200, RemoteFixtures::json(values(QStringLiteral("Joined")))});
        QList<RemoteConfigFetchStatus> completions;
        // completions is captured by reference and lives to the end of the test, past the point
        // where QTRY_COMPARE has seen all three callbacks.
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

    // activate reports a change only when there are values that differ from those in force: with
    // nothing fetched it reports none, and after the same values are fetched again it reports none
    // either.
    void activationWithoutNewValuesChangesNothing()
    {
        auto client = newClient();
        QVERIFY(!activate(*client));
        establish(*client, values(QStringLiteral("Same")));
        QCOMPARE(fetch(*client).status, RemoteConfigFetchStatus::success);
        QVERIFY(!activate(*client)); // fetched again, same values
    }

    // Activates one set and fetches a second without activating it, then starts a new client and a
    // RemoteConfigManager with the server gone. The manager must apply only the activated values,
    // and a failed fetch passed to handleFetchCompletion must leave those apps and the video
    // tutorial links in place.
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
        // Built by hand because newClient reads the address from m_server, which was just
        // destroyed; no timeout is set on this client.
        auto client = std::make_unique<RemoteConfigClient>(m_folder->path());
        client->setConfigURL(address);
        client->configure();
        RemoteConfigManager manager(*client);
        NotificationRecorder notifications;
        manager.applyActiveValues();
        QCOMPARE(RemoteFixtures::englishNames(manager.apps()), QStringList{QStringLiteral("Activated")});
        // applyActiveValues must send four notifications, counted by the recorder created just
        // before it.
        QCOMPARE(notifications.names.size(), 4);

        bool done = false;
        // The callback must receive an error, hands the failure to the manager, and sets done for
        // QTRY_VERIFY.
        client->fetch(0, [&](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            QVERIFY(error.has_value());
            manager.handleFetchCompletion(status, error);
            done = true;
        });
        QTRY_VERIFY(done);
        QCOMPARE(RemoteFixtures::englishNames(manager.apps()), QStringList{QStringLiteral("Activated")});
        // The KZ tutorial link comes from the fixture values activated above and must survive the
        // failed fetch.
        QCOMPARE(manager.videoTutorialURLs(QStringLiteral("KZ")), QStringList{QStringLiteral("https://youtu.be/en-1")});
    }

    // Two damaged contents for each cache file: truncated JSON or a non-object root for
    // active.json, a record without a fetch time or raw bytes for fetched.json.
    void damagedFilesOnDiskAreIgnored_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("active, truncated") << "active.json" << QByteArray("{\"apps\": {\"ap");
        QTest::newRow("active, an array") << "active.json" << QByteArray("[]");
        QTest::newRow("fetched, no time") << "fetched.json" << QByteArray("{\"values\": {}}");
        // The explicit length 3 keeps the leading NUL byte, at which the const char* constructor
        // alone would stop.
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
        // Truncate replaces the whole file, so none of the valid content survives after the
        // damaged bytes.
        QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
        target.write(content);
        target.close();

        LogCapture log("ovra.remote");
        auto client = newClient();
        // The damaged file is reported in exactly one log line at start.
        QCOMPARE(log.lines().size(), 1);
        if (file == QLatin1String("active.json")) {
            QVERIFY(client->configValue(QStringLiteral("apps")).isEmpty());
        } else {
            // Without a valid last fetch, a young expiration still asks the server.
            QCOMPARE(fetch(*client, 21600).status, RemoteConfigFetchStatus::success);
            // Two requests: one from establish and one from this fetch.
            QCOMPARE(m_server->requestCount(), 2);
        }
    }

    // configValue returns a value as JSON text: objects and arrays compactly serialized, a number
    // and null as their text, and a string as its own contents without quotes, so a string holding
    // JSON reads the same as that JSON. An absent key gives an empty QByteArray.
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
        // other keeps the values non-empty in the absent row, where ads is not inserted.
        values.insert(QStringLiteral("other"), 1);
        auto client = newClient();
        establish(*client, values);
        QCOMPARE(client->configValue(QStringLiteral("ads")), data);
    }
};

// A main without a GUI application; the QCoreApplication it creates runs the events that qWaitFor
// and the QTRY macros process.
QTEST_GUILESS_MAIN(tst_RemoteConfigClient)
#include "tst_remoteconfigclient.moc"
