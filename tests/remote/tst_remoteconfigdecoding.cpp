/*
 * Feeds RemoteConfigDecoding's apps, ads, offers and videoTutorials decoders, and
 * PropertyList::read, with JSON or XML text and checks what they return. Data-driven tests pair
 * each input with the start of the expected error, empty meaning the text must decode, and compare
 * decoded results field by field or by their English names. The rows hold two kinds of rule: a
 * missing key or a wrong type rejects the whole text with a message naming the path, such as
 * apps[1], while a text or list over a size limit is cut or its record is left out and decoding
 * still succeeds. Records come from the RemoteFixtures helpers.
 */
#include "RemoteFixtures.h"
#include "remote/PropertyList.h"
#include "remote/RemoteConfigDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using RemoteFixtures::appRecord;
using RemoteFixtures::json;

// The strict decoders of the remote configuration's values and the property
// list reader, fed with good and broken text.
class tst_RemoteConfigDecoding : public QObject
{
    Q_OBJECT

private:
    // Wraps an array as the object {"apps": array}, the root shape RemoteConfigDecoding::apps
    // takes.
    static QByteArray appsDocument(const QJsonArray &apps)
    {
        return json(QJsonObject{{QStringLiteral("apps"), apps}});
    }

    // Two good apps, the second one changed by change.
    template <typename Change>
    static QByteArray withSecondApp(Change change)
    {
        QJsonObject second = appRecord(QStringLiteral("Second"), {QStringLiteral("com.ovra.second")});
        // Only the second record is changed, so every error a change causes is reported at index
        // 1, as apps[1], while the first record stays a known good one.
        change(second);
        return appsDocument({appRecord(QStringLiteral("First"), {QStringLiteral("com.ovra.first")}), second});
    }

    // insert replaces a key already present, so this sets any field of the second record to any
    // JSON value, a wrong type or null included.
    static QByteArray withSecondAppValue(const QString &key, const QJsonValue &value)
    {
        return withSecondApp([&](QJsonObject &app) { app.insert(key, value); });
    }

private slots:
    // Decodes one record holding every field, with two identifiers and with isMultiApp and
    // calculationsUntilInterstitial added to the fixture's record, and compares each decoded field
    // with what the fixture put in.
    void appRecordsDecodeEveryField()
    {
        QJsonObject record = appRecord(QStringLiteral("Percent"), {QStringLiteral("com.ovra.percent"), QStringLiteral("com.ovra.percent-pro-edition")});
        record.insert(QStringLiteral("isMultiApp"), true);
        record.insert(QStringLiteral("calculationsUntilInterstitial"), 7);
        QString error;
        const std::optional<AllAppMetaData> decoded = RemoteConfigDecoding::apps(appsDocument({record}), &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(decoded->apps.size(), 1);
        const AppMetaData &app = decoded->apps.first();
        QCOMPARE(app.appIdentifiers, QStringList({QStringLiteral("com.ovra.percent"), QStringLiteral("com.ovra.percent-pro-edition")}));
        QCOMPARE(app.appName.value(QStringLiteral("de")), QStringLiteral("Percent DE"));
        QCOMPARE(app.appURL, QStringLiteral("percent://"));
        QCOMPARE(app.appURLPro, QStringLiteral("percent-pro://"));
        QCOMPARE(app.ratingURL, QStringLiteral("https://ovra.app/percent/rate"));
        QCOMPARE(app.ratingURLPro, QStringLiteral("https://ovra.app/percent-pro/rate"));
        QCOMPARE(app.storeURL, QStringLiteral("https://ovra.app/percent"));
        QCOMPARE(app.storeURLPro, QStringLiteral("https://ovra.app/percent-pro"));
        QCOMPARE(app.isMultiApp, std::optional<bool>(true));
        QVERIFY(app.shouldShow);
        QCOMPARE(app.calculationsUntilInterstitial, 7);
    }

    // Each row has the text, the expected error prefix and the English names of the apps decoded;
    // an empty error means the text must decode, and with a non-empty one decoding fails and names
    // stays empty.
    void apps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // empty: decodes
        QTest::addColumn<QStringList>("names"); // of the apps decoded

        const QStringList both{QStringLiteral("First"), QStringLiteral("Second")};
        QTest::newRow("two good apps") << withSecondApp([](QJsonObject &) {}) << QString() << both;
        QTest::newRow("no apps") << appsDocument({}) << QString() << QStringList();
        // Unknown keys are ignored at both levels: inside a record and beside apps at the root.
        QTest::newRow("unknown keys are ignored")
            << json(QJsonObject{{QStringLiteral("apps"), QJsonArray{[] {
                                     QJsonObject app = appRecord(QStringLiteral("A"), {});
                                     app.insert(QStringLiteral("newField"), QJsonArray{1, 2});
                                     return app;
                                 }()}},
                                {QStringLiteral("version"), 2}})
            << QString() << QStringList{QStringLiteral("A")};
        // isMultiApp may be absent or null and the app still decodes; missingIsMultiAppIsNone
        // checks what it decodes to.
        QTest::newRow("isMultiApp absent") << withSecondApp([](QJsonObject &app) { app.remove(QStringLiteral("isMultiApp")); }) << QString() << both;
        QTest::newRow("isMultiApp null") << withSecondAppValue(QStringLiteral("isMultiApp"), QJsonValue::Null) << QString() << both;
        // Links are checked only for being strings: an empty one and a javascript: one both
        // decode.
        QTest::newRow("empty links are strings") << withSecondAppValue(QStringLiteral("storeURL"), QString()) << QString() << both;
        QTest::newRow("javascript links are strings")
            << withSecondAppValue(QStringLiteral("appURL"), QStringLiteral("javascript:alert(1)")) << QString() << both;

        // Each of these ten keys is required: removing any one from the second record rejects the
        // whole text, not just that app, so no names are expected.
        for (const char *key : {"appIdentifiers", "appName", "appURL", "appURLPro", "ratingURL", "ratingURLPro",
                                "storeURL", "storeURLPro", "shouldShow", "calculationsUntilInterstitial"}) {
            QTest::addRow("missing %s in one app", key)
                << withSecondApp([key](QJsonObject &app) { app.remove(QLatin1String(key)); })
                << QStringLiteral("apps[1]: missing key \"%1\"").arg(QLatin1String(key)) << QStringList();
        }

        QTest::newRow("identifiers a string") << withSecondAppValue(QStringLiteral("appIdentifiers"), QStringLiteral("com.ovra.second"))
                                              << QStringLiteral("apps[1]: \"appIdentifiers\" is not an array") << QStringList();
        // Array elements are reported by index: the number is the second element, so the path ends
        // in [1].
        QTest::newRow("identifier a number") << withSecondAppValue(QStringLiteral("appIdentifiers"), QJsonArray{QStringLiteral("a"), 5})
                                             << QStringLiteral("apps[1]: \"appIdentifiers\"[1] is not a string") << QStringList();
        // Values inside the name object are reported by key, as "appName"."en".
        QTest::newRow("name a number") << withSecondAppValue(QStringLiteral("appName"), QJsonObject{{QStringLiteral("en"), 1}})
                                       << QStringLiteral("apps[1]: \"appName\".\"en\" is not a string") << QStringList();
        QTest::newRow("names an array") << withSecondAppValue(QStringLiteral("appName"), QJsonArray{QStringLiteral("Second")})
                                        << QStringLiteral("apps[1]: \"appName\" is not an object") << QStringList();
        QTest::newRow("link a number") << withSecondAppValue(QStringLiteral("storeURL"), 42)
                                       << QStringLiteral("apps[1]: \"storeURL\" is not a string") << QStringList();
        // null is not a string, so a null link is refused, unlike isMultiApp, where null is
        // accepted.
        QTest::newRow("link null") << withSecondAppValue(QStringLiteral("ratingURL"), QJsonValue::Null)
                                   << QStringLiteral("apps[1]: \"ratingURL\" is not a string") << QStringList();
        QTest::newRow("isMultiApp a string") << withSecondAppValue(QStringLiteral("isMultiApp"), QStringLiteral("yes"))
                                             << QStringLiteral("apps[1]: \"isMultiApp\" is not a boolean") << QStringList();
        QTest::newRow("shouldShow a number") << withSecondAppValue(QStringLiteral("shouldShow"), 1)
                                             << QStringLiteral("apps[1]: \"shouldShow\" is not a boolean") << QStringList();
        // A count must be an integer: a fractional number gives "not an integer", while a string,
        // even "3", gives "not a number", so the two messages tell a wrong value from a wrong
        // type.
        QTest::newRow("count a fraction") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), 2.5)
                                          << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not an integer") << QStringList();
        // 1e300 has no fractional part but lies far beyond any integer type, and is refused with
        // the same message as 2.5.
        QTest::newRow("count beyond exact integers") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), 1e300)
                                                     << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not an integer") << QStringList();
        QTest::newRow("count a string") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), QStringLiteral("3"))
                                        << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not a number") << QStringList();
        // A non-object element fails with its own index, here apps[1] for the string B.
        QTest::newRow("an app not an object") << appsDocument({appRecord(QStringLiteral("A"), {}), QStringLiteral("B")})
                                              << QStringLiteral("apps[1] is not an object") << QStringList();
        QTest::newRow("apps an object") << json(QJsonObject{{QStringLiteral("apps"), QJsonObject{}}})
                                        << QStringLiteral("apps is not an array") << QStringList();
        // The root key must be exactly apps; a root with only app counts as missing it.
        QTest::newRow("no apps key") << QByteArray("{\"app\": []}") << QStringLiteral("missing key \"apps\"") << QStringList();
        QTest::newRow("root an array") << QByteArray("[]") << QStringLiteral("the value is not an object") << QStringList();
        // Only the prefix is compared, so the offset number itself is left to the parser.
        QTest::newRow("malformed") << QByteArray("{\"apps\": [") << QStringLiteral("malformed JSON at offset") << QStringList();
        // An empty text is reported as no value rather than as malformed JSON.
        QTest::newRow("no value") << QByteArray() << QStringLiteral("no value") << QStringList();
    }

    // On failure only the start of the message is compared, so whatever follows the expected text
    // may change freely.
    void apps()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QFETCH(QStringList, names);
        QString message;
        const std::optional<AllAppMetaData> decoded = RemoteConfigDecoding::apps(text, &message);
        if (error.isEmpty()) {
            QVERIFY2(decoded, qPrintable(message));
            QCOMPARE(RemoteFixtures::englishNames(decoded->apps), names);
        } else {
            QVERIFY(!decoded);
            QVERIFY2(message.startsWith(error), qPrintable(message));
        }
    }

    // The fixture record carries no isMultiApp, and the decoder maps the missing key to nullopt
    // rather than to false.
    void missingIsMultiAppIsNone()
    {
        QString error;
        const auto decoded = RemoteConfigDecoding::apps(withSecondApp([](QJsonObject &) {}), &error);
        QVERIFY(decoded);
        QCOMPARE(decoded->apps.at(1).isMultiApp, std::nullopt);
    }

    // Ads are an object mapping a placement, here menu, to a list of ads with imageName,
    // linkingString and discountNumber; offers map a placement, here start, to a list of offers
    // with buttonTexts and offerId. Each row names the decoder, the text and the expected error
    // prefix.
    void adsAndOffers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        const QJsonObject ad{{QStringLiteral("imageName"), QStringLiteral("banner")},
                             {QStringLiteral("linkingString"), QStringLiteral("https://ovra.app/sale")},
                             {QStringLiteral("discountNumber"), QStringLiteral("30")}};
        const auto ads = [](const QJsonValue &list) { return json(QJsonObject{{QStringLiteral("menu"), list}}); };
        // The complete ad goes first and the changed one second, so the missing-key error names
        // index [1].
        const auto adWithout = [&](const char *key) {
            QJsonObject changed = ad;
            changed.remove(QLatin1String(key));
            return ads(QJsonArray{ad, changed});
        };
        QTest::newRow("ads") << "ads" << ads(QJsonArray{ad, ad}) << QString();
        QJsonObject adWithNewKey = ad;
        adWithNewKey.insert(QStringLiteral("placement"), QStringLiteral("top"));
        QTest::newRow("ads, unknown keys") << "ads" << ads(QJsonArray{adWithNewKey}) << QString();
        // An object with no placements decodes.
        QTest::newRow("no ads") << "ads" << QByteArray("{}") << QString();
        for (const char *key : {"imageName", "linkingString", "discountNumber"})
            QTest::addRow("ad without %s", key) << "ads" << adWithout(key) << QStringLiteral("\"menu\"[1]: missing key \"%1\"").arg(QLatin1String(key));
        QJsonObject numericDiscount = ad;
        // discountNumber must be a string even when it holds digits; the number 30 is refused.
        numericDiscount.insert(QStringLiteral("discountNumber"), 30);
        QTest::newRow("discount a number") << "ads" << ads(QJsonArray{numericDiscount})
                                           << QStringLiteral("\"menu\"[0]: \"discountNumber\" is not a string");
        QTest::newRow("ads not a list") << "ads" << ads(ad) << QStringLiteral("\"menu\" is not an array");
        QTest::newRow("ads a list") << "ads" << QByteArray("[]") << QStringLiteral("the value is not an object");

        const QJsonObject offer{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Get it")}}},
                                {QStringLiteral("offerId"), QStringLiteral("spring")}};
        const auto offers = [](const QJsonValue &list) { return json(QJsonObject{{QStringLiteral("start"), list}}); };
        QTest::newRow("offers") << "offers" << offers(QJsonArray{offer}) << QString();
        // An offer whose buttonTexts is empty still needs offerId; the message names index [0].
        QTest::newRow("offer without id") << "offers" << offers(QJsonArray{QJsonObject{{QStringLiteral("buttonTexts"), QJsonObject{}}}})
                                          << QStringLiteral("\"start\"[0]: missing key \"offerId\"");
        QTest::newRow("button text a number") << "offers"
                                              << offers(QJsonArray{QJsonObject{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), 1}}},
                                                                               {QStringLiteral("offerId"), QStringLiteral("x")}}})
                                              << QStringLiteral("\"start\"[0]: \"buttonTexts\".\"en\" is not a string");
        QTest::newRow("offers malformed") << "offers" << QByteArray("{\"start\": [}") << QStringLiteral("malformed JSON");
    }

    // In success rows the error column is empty and every message starts with an empty string, so
    // the prefix check only bites in failure rows; decoded must match success exactly.
    void adsAndOffers()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QString message;
        const bool decoded = key == QLatin1String("ads") ? RemoteConfigDecoding::ads(text, &message).has_value()
                                                         : RemoteConfigDecoding::offers(text, &message).has_value();
        QCOMPARE(decoded, error.isEmpty());
        QVERIFY2(message.startsWith(error), qPrintable(message));
    }

    // Decodes the ads and offers from RemoteFixtures::goodValues and compares whole structures, so
    // every field must be carried over, not merely checked for type.
    void decodedAdsAndOffersKeepTheirValues()
    {
        const QJsonObject values = RemoteFixtures::goodValues();
        QString error;
        const std::optional<OvraAds> ads = RemoteConfigDecoding::ads(json(values.value(QStringLiteral("ads")).toObject()), &error);
        QVERIFY(ads);
        QCOMPARE(*ads, (OvraAds{{QStringLiteral("menu"), {OvraAdData{QStringLiteral("banner"), QStringLiteral("https://ovra.app/sale"), QStringLiteral("30")}}}}));
        const std::optional<Offers> offers = RemoteConfigDecoding::offers(json(values.value(QStringLiteral("offers")).toObject()), &error);
        QVERIFY(offers);
        QCOMPARE(*offers, (Offers{{QStringLiteral("start"), {OfferData{{{QStringLiteral("en"), QStringLiteral("Get it")}}, QStringLiteral("spring")}}}}));
    }

    // Tutorials map a topic to an object mapping a language code to a list of link strings; errors
    // name the topic and then the language, with an index for a bad link.
    void videoTutorials_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        // A language may map to an empty list; only the en links are compared below.
        QTest::newRow("links per language") << QByteArray("{\"KZ\": {\"en\": [\"https://youtu.be/a\", \"https://youtu.be/b\"], \"de\": []}}") << QString();
        QTest::newRow("no topics") << QByteArray("{}") << QString();
        QTest::newRow("a number among the links") << QByteArray("{\"KZ\": {\"en\": [\"https://youtu.be/a\", 7]}}")
                                                  << QStringLiteral("\"KZ\": \"en\"[1] is not a string");
        QTest::newRow("an object among the links") << QByteArray("{\"KZ\": {\"de\": [{\"url\": \"x\"}]}}")
                                                   << QStringLiteral("\"KZ\": \"de\"[0] is not a string");
        QTest::newRow("links a string") << QByteArray("{\"KZ\": {\"en\": \"https://youtu.be/a\"}}")
                                        << QStringLiteral("\"KZ\": \"en\" is not an array");
        QTest::newRow("topic a list") << QByteArray("{\"KZ\": [\"https://youtu.be/a\"]}") << QStringLiteral("\"KZ\" is not an object");
        QTest::newRow("malformed") << QByteArray("{\"KZ\": {\"en\": [\"a\"}") << QStringLiteral("malformed JSON");
    }

    // Only the first row decodes to something non-empty, so the comparison of KZ's en links runs
    // for that row alone.
    void videoTutorials()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QString message;
        const std::optional<VideoTutorials> decoded = RemoteConfigDecoding::videoTutorials(text, &message);
        QCOMPARE(decoded.has_value(), error.isEmpty());
        QVERIFY2(message.startsWith(error), qPrintable(message));
        if (decoded && !decoded->isEmpty())
            QCOMPARE(decoded->value(QStringLiteral("KZ")).value(QStringLiteral("en")),
                     QStringList({QStringLiteral("https://youtu.be/a"), QStringLiteral("https://youtu.be/b")}));
    }

    // nameLength is always 5 because the first app kept is either First or, in the last row, App
    // 0, and only later records are changed.
    void limitsCutTextsAndLeaveOutRecords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");    // English names of the apps kept
        QTest::addColumn<int>("nameLength");       // of the first app's English name

        // Returns a change for withSecondApp that sets appName to an object holding only an
        // English name.
        const auto longName = [](const QString &name) {
            return [name](QJsonObject &app) {
                app.insert(QStringLiteral("appName"), QJsonObject{{QStringLiteral("en"), name}});
            };
        };
        // A name of a million characters is cut to its first 100, and the app is kept.
        const QString million(1000 * 1000, u'm');
        QTest::newRow("a million-character name is cut") << withSecondApp(longName(million))
                                                         << QStringList{"First", million.left(100)} << 5;
        // U+1F600 as a surrogate pair across the cut: the pair goes whole.
        const QString smiley = QString(99, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("bc");
        // Traced: the 99 a's fill UTF-16 units 0 to 98 and the pair fills 99 and 100, so a cut at
        // 100 units would keep only the high surrogate; the decoder drops the pair entirely and
        // keeps 99 units, losing b and c with it.
        QTest::newRow("no half surrogate at the cut") << withSecondApp(longName(smiley)) << QStringList{"First", smiley.left(99)} << 5;
        // A name of exactly 100 characters stays whole, so the limit is inclusive.
        QTest::newRow("a name of exactly 100") << withSecondApp(longName(QString(100, u'n'))) << QStringList{"First", QString(100, u'n')} << 5;
        const QString link(2048, u'l');
        // Links are not cut: 2048 characters are kept, and 2049 leave the whole app out while
        // First remains.
        QTest::newRow("a link of 2048 stays") << withSecondAppValue(QStringLiteral("storeURL"), link) << QStringList{"First", "Second"} << 5;
        QTest::newRow("a link of 2049 leaves the app out") << withSecondAppValue(QStringLiteral("storeURL"), link + u'l')
                                                         << QStringList{"First"} << 5;
        // Identifiers are not cut either: one of 257 characters, or a list of 101, leaves the app
        // out.
        QTest::newRow("an identifier of 257 leaves the app out")
            << withSecondAppValue(QStringLiteral("appIdentifiers"), QJsonArray{QString(257, u'i')}) << QStringList{"First"} << 5;
        QJsonArray manyIdentifiers;
        for (int i = 0; i < 101; ++i)
            manyIdentifiers.append(QStringLiteral("com.ovra.%1").arg(i));
        QTest::newRow("101 identifiers leave the app out")
            << withSecondAppValue(QStringLiteral("appIdentifiers"), manyIdentifiers) << QStringList{"First"} << 5;
        // 150 records App 0 to App 149; the decoder keeps the first 100 in order, App 0 to App 99.
        QJsonArray apps;
        QStringList kept;
        for (int i = 0; i < 150; ++i) {
            apps.append(appRecord(QStringLiteral("App %1").arg(i), {}));
            if (i < 100)
                kept.append(QStringLiteral("App %1").arg(i));
        }
        QTest::newRow("the first 100 of 150 apps") << appsDocument(apps) << kept << 5;
    }

    // Every row decodes: hitting a limit cuts a text or leaves a record out but never becomes an
    // error.
    void limitsCutTextsAndLeaveOutRecords()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        QFETCH(int, nameLength);
        QString error;
        const std::optional<AllAppMetaData> decoded = RemoteConfigDecoding::apps(text, &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(RemoteFixtures::englishNames(decoded->apps), names);
        QCOMPARE(decoded->apps.first().appName.value(QStringLiteral("en")).size(), nameLength);
    }

    // 150 language codes l000 to l149 plus one of 257 characters. QJsonObject keeps keys sorted
    // and the zero-padding makes that order numeric, so the 100 kept are l000 to l099; the long
    // code of x's sorts after all of them.
    void limitsOfNamesPerLanguage()
    {
        QJsonObject names;
        for (int i = 0; i < 150; ++i)
            names.insert(QStringLiteral("l%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Name"));
        names.insert(QString(257, u'x'), QStringLiteral("Too long a code"));
        QString error;
        const auto decoded = RemoteConfigDecoding::apps(withSecondAppValue(QStringLiteral("appName"), names), &error);
        QVERIFY2(decoded, qPrintable(error));
        const QStringList codes = decoded->apps.at(1).appName.keys();
        QCOMPARE(codes.size(), 100);
        QCOMPARE(codes.first(), QStringLiteral("l000"));
        QCOMPARE(codes.last(), QStringLiteral("l099"));
    }

    // 150 English links, the one at index 3 made 2049 characters long. The long link is left out
    // alone and the rest are kept up to 100: indices 0 to 2 and 4 to 100. A language code of 257
    // characters is left out of KZ, and of the 152 topics, KZ, one of 257 characters and T000 to
    // T149, 100 remain.
    void limitsOfVideoLinks()
    {
        QJsonArray english;
        QStringList kept;
        for (int i = 0; i < 150; ++i) {
            const QString link = QStringLiteral("https://youtu.be/%1").arg(i);
            // Unlike an app with a long link, the topic keeps its other links: here the limit
            // drops the single link, not the record.
            english.append(i == 3 ? QString(2049, u'v') : link);
            if (i != 3 && kept.size() < 100)
                kept.append(link);
        }
        QJsonObject topics{{QStringLiteral("KZ"), QJsonObject{{QStringLiteral("en"), english}, {QString(257, u'x'), QJsonArray{}}}},
                           {QString(257, u't'), QJsonObject{}}};
        for (int i = 0; i < 150; ++i)
            topics.insert(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), QJsonObject{});
        QString error;
        const std::optional<VideoTutorials> decoded = RemoteConfigDecoding::videoTutorials(json(topics), &error);
        QVERIFY2(decoded, qPrintable(error));
        QCOMPARE(decoded->size(), 100);
        QCOMPARE(decoded->value(QStringLiteral("KZ")).keys(), QStringList{QStringLiteral("en")});
        QCOMPARE(decoded->value(QStringLiteral("KZ")).value(QStringLiteral("en")), kept);
    }

    // A 500-character discountNumber is cut to 100, a 257-character imageName leaves its ad out, a
    // 1000-character button text is cut to 100, and a 257-character offerId leaves its offer out.
    void limitsOfAdsAndOffers()
    {
        const QJsonObject ad{{QStringLiteral("imageName"), QStringLiteral("banner")},
                             {QStringLiteral("linkingString"), QStringLiteral("https://ovra.app/sale")},
                             {QStringLiteral("discountNumber"), QString(500, u'9')}};
        QJsonObject longImage = ad;
        longImage.insert(QStringLiteral("imageName"), QString(257, u'i'));
        QString error;
        // The ad left out comes first, so the one ad remaining shows that leaving a record out
        // does not stop the records after it.
        const std::optional<OvraAds> ads = RemoteConfigDecoding::ads(json(QJsonObject{{QStringLiteral("menu"), QJsonArray{longImage, ad}}}), &error);
        QVERIFY2(ads, qPrintable(error));
        QCOMPARE(*ads, (OvraAds{{QStringLiteral("menu"), {OvraAdData{QStringLiteral("banner"), QStringLiteral("https://ovra.app/sale"), QString(100, u'9')}}}}));

        const QJsonObject offer{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), QString(1000, u'b')}}},
                                {QStringLiteral("offerId"), QStringLiteral("spring")}};
        const QJsonObject longId{{QStringLiteral("buttonTexts"), QJsonObject{}}, {QStringLiteral("offerId"), QString(257, u'o')}};
        const std::optional<Offers> offers = RemoteConfigDecoding::offers(json(QJsonObject{{QStringLiteral("start"), QJsonArray{offer, longId}}}), &error);
        QVERIFY2(offers, qPrintable(error));
        QCOMPARE(*offers, (Offers{{QStringLiteral("start"), {OfferData{{{QStringLiteral("en"), QString(100, u'b')}}, QStringLiteral("spring")}}}}));
    }

    // Each row holds the XML, the expected value, with an invalid QVariant meaning the text must
    // be rejected, and the start of the rejection message, empty when any message will do.
    void propertyList_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QVariant>("expected"); // invalid: rejected
        QTest::addColumn<QString>("error");

        // Most rows wrap their body in this header and a plist element through the plist lambda
        // below.
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
        const auto plist = [&](const QByteArray &body) { return head + "<plist version=\"1.0\">\n" + body + "\n</plist>\n"; };

        // Every element type maps to a QVariant: string to QString with entities resolved, integer
        // to qint64, real to double, true and false to bool, date to a UTC QDateTime, base64 data
        // split by whitespace and line breaks to QByteArray, array to QVariantList, dict to
        // QVariantMap, and an empty string element to an empty QString.
        QTest::newRow("every type") << plist("<dict>\n"
            "  <key>s</key><string>Größe &amp; 百分比</string>\n"
            "  <key>i</key><integer>-42</integer>\n"
            "  <key>r</key><real>2.5</real>\n"
            "  <key>t</key><true/>\n"
            "  <key>f</key><false/>\n"
            "  <key>d</key><date>2024-03-01T12:00:00Z</date>\n"
            "  <key>b</key><data>\n"
            "    aGVs\n"
            "    bG8=\n"
            "  </data>\n"
            "  <key>a</key><array><string>x</string><dict/><array/></array>\n"
            "  <key>e</key><string></string>\n"
            "</dict>") << QVariant(QVariantMap{{QStringLiteral("s"), QStringLiteral("Größe & 百分比")},
                                   {QStringLiteral("i"), qint64(-42)},
                                   {QStringLiteral("r"), 2.5},
                                   {QStringLiteral("t"), true},
                                   {QStringLiteral("f"), false},
                                   {QStringLiteral("d"), QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC)},
                                   {QStringLiteral("b"), QByteArray("hello")},
                                   {QStringLiteral("a"), QVariantList{QStringLiteral("x"), QVariantMap(), QVariantList()}},
                                   {QStringLiteral("e"), QString()}})
                   << QString();
        // The DOCTYPE is optional, and the value inside plist may be an array.
        QTest::newRow("no doctype, root array") << QByteArray("<plist><array><integer>1</integer></array></plist>")
                                                << QVariant(QVariantList{qint64(1)}) << QString();
        QTest::newRow("comments") << plist("<!-- apps --><dict><!-- none --></dict>") << QVariant(QVariantMap()) << QString();

        // Rows with an empty error accept any message, but propertyList still requires a non-empty
        // one.
        QTest::newRow("not xml") << QByteArray("{\"apps\": []}") << QVariant() << QString();
        QTest::newRow("empty") << QByteArray() << QVariant() << QString();
        QTest::newRow("other root") << QByteArray("<dict/>") << QVariant() << QStringLiteral("the root element is not <plist>");
        // A plist must hold exactly one value, neither none nor two.
        QTest::newRow("empty plist") << plist("") << QVariant() << QStringLiteral("<plist> holds no value");
        QTest::newRow("two values") << plist("<dict/><dict/>") << QVariant() << QStringLiteral("<plist> holds more than one value");
        QTest::newRow("key without value") << plist("<dict><key>apps</key></dict>") << QVariant() << QStringLiteral("the key \"apps\" has no value");
        // Inside a dict, keys and values must alternate, starting with a key.
        QTest::newRow("value without key") << plist("<dict><string>x</string></dict>") << QVariant()
                                           << QStringLiteral("<string> where a <key> belongs");
        QTest::newRow("unknown element") << plist("<dict><key>a</key><uid>1</uid></dict>") << QVariant()
                                         << QStringLiteral("unknown element <uid>");
        QTest::newRow("text in a dict") << plist("<dict>apps</dict>") << QVariant() << QStringLiteral("unexpected text");
        QTest::newRow("element in a string") << plist("<string>a<b/></string>") << QVariant() << QStringLiteral("<b> inside a text");
        // 99999999999999999999 is about 1e20, beyond the largest qint64 of about 9.2e18, so it is
        // refused with the same message as text that is no number.
        QTest::newRow("bad integer") << plist("<integer>12a</integer>") << QVariant() << QStringLiteral("\"12a\" is not a valid <integer>");
        QTest::newRow("integer too large") << plist("<integer>99999999999999999999</integer>") << QVariant()
                                           << QStringLiteral("\"99999999999999999999\" is not a valid <integer>");
        QTest::newRow("bad date") << plist("<date>yesterday</date>") << QVariant() << QStringLiteral("\"yesterday\" is not a valid <date>");
        QTest::newRow("bad data") << plist("<data>*not base64*</data>") << QVariant() << QStringLiteral("\"*not base64*\" is not a valid <data>");
        QTest::newRow("text in true") << plist("<true>no</true>") << QVariant() << QStringLiteral("unexpected text");
        QTest::newRow("unclosed") << plist("<dict><key>a</key><string>x</string>") << QVariant() << QString();
        QTest::newRow("junk after the end") << plist("<dict/>") + "<plist/>" << QVariant() << QString();
        // Only entities the document declares are expanded: an undeclared one is refused by name,
        // while one declared in the internal subset is substituted into the string of the next
        // row.
        QTest::newRow("undeclared entity") << plist("<string>&apps;</string>") << QVariant() << QStringLiteral("unknown entity &apps;");
        QTest::newRow("entity declared inside") << QByteArray("<!DOCTYPE plist [<!ENTITY n \"Ovra\">]><plist><string>&n; Percent</string></plist>")
                                                << QVariant(QStringLiteral("Ovra Percent")) << QString();
        // 200 nested arrays exceed the depth limit of 128 named in the message, so reading fails.
        QTest::newRow("too deep") << plist(QByteArray("<array>").repeated(200) + QByteArray("</array>").repeated(200)) << QVariant()
                                  << QStringLiteral("nested deeper than 128");
    }

    // A successful read must equal the expected QVariant; a rejected one must return no value and
    // a message starting with the expected text.
    void propertyList()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QVariant, expected);
        QFETCH(QString, error);
        QString message;
        const std::optional<QVariant> root = PropertyList::read(xml, &message);
        if (expected.isValid()) {
            QVERIFY2(root, qPrintable(message));
            QCOMPARE(*root, expected);
        } else {
            QVERIFY(!root);
            // The message must be non-empty even for rows whose expected prefix is empty.
            QVERIFY(!message.isEmpty());
            QVERIFY2(message.startsWith(error), qPrintable(message));
        }
    }
};

// A main without a GUI application; these tests need no event processing.
QTEST_GUILESS_MAIN(tst_RemoteConfigDecoding)
#include "tst_remoteconfigdecoding.moc"
