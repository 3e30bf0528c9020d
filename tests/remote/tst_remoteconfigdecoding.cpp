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
    static QByteArray appsDocument(const QJsonArray &apps)
    {
        return json(QJsonObject{{QStringLiteral("apps"), apps}});
    }

    // Two good apps, the second one changed by change.
    template <typename Change>
    static QByteArray withSecondApp(Change change)
    {
        QJsonObject second = appRecord(QStringLiteral("Second"), {QStringLiteral("com.ovra.second")});
        change(second);
        return appsDocument({appRecord(QStringLiteral("First"), {QStringLiteral("com.ovra.first")}), second});
    }

    static QByteArray withSecondAppValue(const QString &key, const QJsonValue &value)
    {
        return withSecondApp([&](QJsonObject &app) { app.insert(key, value); });
    }

private slots:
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

    void apps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // empty: decodes

        QTest::newRow("two good apps") << withSecondApp([](QJsonObject &) {}) << QString();
        QTest::newRow("no apps") << appsDocument({}) << QString();
        QTest::newRow("unknown keys are ignored")
            << json(QJsonObject{{QStringLiteral("apps"), QJsonArray{[] {
                                     QJsonObject app = appRecord(QStringLiteral("A"), {});
                                     app.insert(QStringLiteral("newField"), QJsonArray{1, 2});
                                     return app;
                                 }()}},
                                {QStringLiteral("version"), 2}})
            << QString();
        QTest::newRow("isMultiApp absent") << withSecondApp([](QJsonObject &app) { app.remove(QStringLiteral("isMultiApp")); }) << QString();
        QTest::newRow("isMultiApp null") << withSecondAppValue(QStringLiteral("isMultiApp"), QJsonValue::Null) << QString();
        QTest::newRow("empty links are strings") << withSecondAppValue(QStringLiteral("storeURL"), QString()) << QString();
        QTest::newRow("javascript links are strings")
            << withSecondAppValue(QStringLiteral("appURL"), QStringLiteral("javascript:alert(1)")) << QString();

        for (const char *key : {"appIdentifiers", "appName", "appURL", "appURLPro", "ratingURL", "ratingURLPro",
                                "storeURL", "storeURLPro", "shouldShow", "calculationsUntilInterstitial"}) {
            QTest::addRow("missing %s in one app", key)
                << withSecondApp([key](QJsonObject &app) { app.remove(QLatin1String(key)); })
                << QStringLiteral("apps[1]: missing key \"%1\"").arg(QLatin1String(key));
        }

        QTest::newRow("identifiers a string") << withSecondAppValue(QStringLiteral("appIdentifiers"), QStringLiteral("com.ovra.second"))
                                              << QStringLiteral("apps[1]: \"appIdentifiers\" is not an array");
        QTest::newRow("identifier a number") << withSecondAppValue(QStringLiteral("appIdentifiers"), QJsonArray{QStringLiteral("a"), 5})
                                             << QStringLiteral("apps[1]: \"appIdentifiers\"[1] is not a string");
        QTest::newRow("name a number") << withSecondAppValue(QStringLiteral("appName"), QJsonObject{{QStringLiteral("en"), 1}})
                                       << QStringLiteral("apps[1]: \"appName\".\"en\" is not a string");
        QTest::newRow("names an array") << withSecondAppValue(QStringLiteral("appName"), QJsonArray{QStringLiteral("Second")})
                                        << QStringLiteral("apps[1]: \"appName\" is not an object");
        QTest::newRow("link a number") << withSecondAppValue(QStringLiteral("storeURL"), 42)
                                       << QStringLiteral("apps[1]: \"storeURL\" is not a string");
        QTest::newRow("link null") << withSecondAppValue(QStringLiteral("ratingURL"), QJsonValue::Null)
                                   << QStringLiteral("apps[1]: \"ratingURL\" is not a string");
        QTest::newRow("isMultiApp a string") << withSecondAppValue(QStringLiteral("isMultiApp"), QStringLiteral("yes"))
                                             << QStringLiteral("apps[1]: \"isMultiApp\" is not a boolean");
        QTest::newRow("shouldShow a number") << withSecondAppValue(QStringLiteral("shouldShow"), 1)
                                             << QStringLiteral("apps[1]: \"shouldShow\" is not a boolean");
        QTest::newRow("count a fraction") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), 2.5)
                                          << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not an integer");
        QTest::newRow("count beyond exact integers") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), 1e300)
                                                     << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not an integer");
        QTest::newRow("count a string") << withSecondAppValue(QStringLiteral("calculationsUntilInterstitial"), QStringLiteral("3"))
                                        << QStringLiteral("apps[1]: \"calculationsUntilInterstitial\" is not a number");
        QTest::newRow("an app not an object") << appsDocument({appRecord(QStringLiteral("A"), {}), QStringLiteral("B")})
                                              << QStringLiteral("apps[1] is not an object");
        QTest::newRow("apps an object") << json(QJsonObject{{QStringLiteral("apps"), QJsonObject{}}})
                                        << QStringLiteral("apps is not an array");
        QTest::newRow("no apps key") << QByteArray("{\"app\": []}") << QStringLiteral("missing key \"apps\"");
        QTest::newRow("root an array") << QByteArray("[]") << QStringLiteral("the value is not an object");
        QTest::newRow("malformed") << QByteArray("{\"apps\": [") << QStringLiteral("malformed JSON at offset");
        QTest::newRow("no value") << QByteArray() << QStringLiteral("no value");
    }

    void apps()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        QString message;
        const std::optional<AllAppMetaData> decoded = RemoteConfigDecoding::apps(text, &message);
        if (error.isEmpty()) {
            QVERIFY2(decoded, qPrintable(message));
        } else {
            QVERIFY(!decoded);
            QVERIFY2(message.startsWith(error), qPrintable(message));
        }
    }

    void missingIsMultiAppIsNone()
    {
        QString error;
        const auto decoded = RemoteConfigDecoding::apps(withSecondApp([](QJsonObject &) {}), &error);
        QVERIFY(decoded);
        QCOMPARE(decoded->apps.at(1).isMultiApp, std::nullopt);
    }

    void adsAndOffers_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

        const QJsonObject ad{{QStringLiteral("imageName"), QStringLiteral("banner")},
                             {QStringLiteral("linkingString"), QStringLiteral("https://ovra.app/sale")},
                             {QStringLiteral("discountNumber"), QStringLiteral("30")}};
        const auto ads = [](const QJsonValue &list) { return json(QJsonObject{{QStringLiteral("menu"), list}}); };
        const auto adWithout = [&](const char *key) {
            QJsonObject changed = ad;
            changed.remove(QLatin1String(key));
            return ads(QJsonArray{ad, changed});
        };
        QTest::newRow("ads") << "ads" << ads(QJsonArray{ad, ad}) << QString();
        QJsonObject adWithNewKey = ad;
        adWithNewKey.insert(QStringLiteral("placement"), QStringLiteral("top"));
        QTest::newRow("ads, unknown keys") << "ads" << ads(QJsonArray{adWithNewKey}) << QString();
        QTest::newRow("no ads") << "ads" << QByteArray("{}") << QString();
        for (const char *key : {"imageName", "linkingString", "discountNumber"})
            QTest::addRow("ad without %s", key) << "ads" << adWithout(key) << QStringLiteral("\"menu\"[1]: missing key \"%1\"").arg(QLatin1String(key));
        QJsonObject numericDiscount = ad;
        numericDiscount.insert(QStringLiteral("discountNumber"), 30);
        QTest::newRow("discount a number") << "ads" << ads(QJsonArray{numericDiscount})
                                           << QStringLiteral("\"menu\"[0]: \"discountNumber\" is not a string");
        QTest::newRow("ads not a list") << "ads" << ads(ad) << QStringLiteral("\"menu\" is not an array");
        QTest::newRow("ads a list") << "ads" << QByteArray("[]") << QStringLiteral("the value is not an object");

        const QJsonObject offer{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), QStringLiteral("Get it")}}},
                                {QStringLiteral("offerId"), QStringLiteral("spring")}};
        const auto offers = [](const QJsonValue &list) { return json(QJsonObject{{QStringLiteral("start"), list}}); };
        QTest::newRow("offers") << "offers" << offers(QJsonArray{offer}) << QString();
        QTest::newRow("offer without id") << "offers" << offers(QJsonArray{QJsonObject{{QStringLiteral("buttonTexts"), QJsonObject{}}}})
                                          << QStringLiteral("\"start\"[0]: missing key \"offerId\"");
        QTest::newRow("button text a number") << "offers"
                                              << offers(QJsonArray{QJsonObject{{QStringLiteral("buttonTexts"), QJsonObject{{QStringLiteral("en"), 1}}},
                                                                               {QStringLiteral("offerId"), QStringLiteral("x")}}})
                                              << QStringLiteral("\"start\"[0]: \"buttonTexts\".\"en\" is not a string");
        QTest::newRow("offers malformed") << "offers" << QByteArray("{\"start\": [}") << QStringLiteral("malformed JSON");
    }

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

    void videoTutorials_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");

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

    void propertyList_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QVariant>("expected"); // invalid: rejected
        QTest::addColumn<QString>("error");

        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n";
        const auto plist = [&](const QByteArray &body) { return head + "<plist version=\"1.0\">\n" + body + "\n</plist>\n"; };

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
        QTest::newRow("no doctype, root array") << QByteArray("<plist><array><integer>1</integer></array></plist>")
                                                << QVariant(QVariantList{qint64(1)}) << QString();
        QTest::newRow("comments") << plist("<!-- apps --><dict><!-- none --></dict>") << QVariant(QVariantMap()) << QString();

        QTest::newRow("not xml") << QByteArray("{\"apps\": []}") << QVariant() << QString();
        QTest::newRow("empty") << QByteArray() << QVariant() << QString();
        QTest::newRow("other root") << QByteArray("<dict/>") << QVariant() << QStringLiteral("the root element is not <plist>");
        QTest::newRow("empty plist") << plist("") << QVariant() << QStringLiteral("<plist> holds no value");
        QTest::newRow("two values") << plist("<dict/><dict/>") << QVariant() << QStringLiteral("<plist> holds more than one value");
        QTest::newRow("key without value") << plist("<dict><key>apps</key></dict>") << QVariant() << QStringLiteral("the key \"apps\" has no value");
        QTest::newRow("value without key") << plist("<dict><string>x</string></dict>") << QVariant()
                                           << QStringLiteral("<string> where a <key> belongs");
        QTest::newRow("unknown element") << plist("<dict><key>a</key><uid>1</uid></dict>") << QVariant()
                                         << QStringLiteral("unknown element <uid>");
        QTest::newRow("text in a dict") << plist("<dict>apps</dict>") << QVariant() << QStringLiteral("unexpected text");
        QTest::newRow("element in a string") << plist("<string>a<b/></string>") << QVariant() << QStringLiteral("<b> inside a text");
        QTest::newRow("bad integer") << plist("<integer>12a</integer>") << QVariant() << QStringLiteral("\"12a\" is not a valid <integer>");
        QTest::newRow("integer too large") << plist("<integer>99999999999999999999</integer>") << QVariant()
                                           << QStringLiteral("\"99999999999999999999\" is not a valid <integer>");
        QTest::newRow("bad date") << plist("<date>yesterday</date>") << QVariant() << QStringLiteral("\"yesterday\" is not a valid <date>");
        QTest::newRow("bad data") << plist("<data>*not base64*</data>") << QVariant() << QStringLiteral("\"*not base64*\" is not a valid <data>");
        QTest::newRow("text in true") << plist("<true>no</true>") << QVariant() << QStringLiteral("unexpected text");
        QTest::newRow("unclosed") << plist("<dict><key>a</key><string>x</string>") << QVariant() << QString();
        QTest::newRow("junk after the end") << plist("<dict/>") + "<plist/>" << QVariant() << QString();
        QTest::newRow("undeclared entity") << plist("<string>&apps;</string>") << QVariant() << QStringLiteral("unknown entity &apps;");
        QTest::newRow("entity declared inside") << QByteArray("<!DOCTYPE plist [<!ENTITY n \"Ovra\">]><plist><string>&n; Percent</string></plist>")
                                                << QVariant(QStringLiteral("Ovra Percent")) << QString();
        QTest::newRow("too deep") << plist(QByteArray("<array>").repeated(200) + QByteArray("</array>").repeated(200)) << QVariant()
                                  << QStringLiteral("nested deeper than 128");
    }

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
            QVERIFY(!message.isEmpty());
            QVERIFY2(message.startsWith(error), qPrintable(message));
        }
    }
};

QTEST_GUILESS_MAIN(tst_RemoteConfigDecoding)
#include "tst_remoteconfigdecoding.moc"
