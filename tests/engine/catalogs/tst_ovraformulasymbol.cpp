/*
 * Tests the symbol catalog, which loads the JSON file of one topic at a time, either from the
 * ":/catalogs" resources or from a temporary directory written per test. Each test loads a topic
 * while StdoutCapture records standard output. A good load must print nothing, and a rejected
 * topic name or file must print exactly one line. The test then checks the symbol list, the
 * current topic and lookup by subcategory, topic and key. A rejected load must leave the earlier
 * topic's symbols and name in place, while a good load replaces them entirely.
 */
#include "engine/catalogs/OvraFormulaSymbol.h"

#include "StdoutCapture.h"

#include <QTemporaryDir>
#include <QtTest>

using Rules = std::optional<QMap<QString, double>>;

namespace {

// One valid sphere record, so loading "Sphere" from a CatalogDirectory always gives exactly one
// symbol; the failure tests count on that to see that nothing changed.
const char sphereJson[] = R"([
  {"category": "Geometry", "subcategory": "Solids", "topic": "Sphere",
   "key": "r", "latex": "r", "name": "Radius", "unit": "m"}
])";

// A directory with a valid sphere file and, under "s_pyramid.json", the text
// given.
class CatalogDirectory
{
public:
    // The two files are named after what resourceName returns for "Sphere" and "Pyramid", plus
    // ".json", so a catalog built on path() finds them under those topics.
    explicit CatalogDirectory(const QByteArray &pyramidJson)
    {
        write(QStringLiteral("s_sphereCalculator.json"), sphereJson);
        write(QStringLiteral("s_pyramid.json"), pyramidJson);
    }
    QString path() const { return m_dir.path(); }

private:
    // On failure QVERIFY records it and returns from this helper only, leaving the file unwritten
    // while the calling test goes on.
    void write(const QString &name, const QByteArray &content)
    {
        // The file closes when it leaves scope, so the bytes are on disk before any catalog reads
        // them.
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QTemporaryDir m_dir;
};

// Builds one pyramid record as a JSON object: the fixed members, then unitMember unless it is
// empty, then extraMembers unless they are empty. For example pyramidSymbol(R"("rules": null)")
// ends with "unit": "m^2", "rules": null, while pyramidSymbol({}, {}) has no unit member at all.
QByteArray pyramidSymbol(const QByteArray &extraMembers, const QByteArray &unitMember = R"("unit": "m^2")")
{
    QByteArray members = R"("category": "Geometry", "subcategory": "Solids", "topic": "Pyramid",)"
                         R"( "key": "G", "latex": "G", "name": "Base area")";
    if (!unitMember.isEmpty())
        members += ", " + unitMember;
    if (!extraMembers.isEmpty())
        members += ", " + extraMembers;
    return "{" + members + "}";
}

} // namespace

class TestOvraFormulaSymbol : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void loadsTheShippedFileOfEachTopic_data();
    void loadsTheShippedFileOfEachTopic();
    void unknownTopicKeepsContents_data();
    void unknownTopicKeepsContents();
    void decodesRecords_data();
    void decodesRecords();
    void faultyFileIsRejectedWhole_data();
    void faultyFileIsRejectedWhole();
    void loadingReplacesEarlierTopic();
    void lookupYieldsDuplicatesInFileOrder();
};

// No test in this binary loads into the shared instance, so it must have no symbols and no topic,
// and shared() must hand back the same object on each call.
void TestOvraFormulaSymbol::startsEmpty()
{
    const OvraFormulaSymbol &catalog = OvraFormulaSymbol::shared();
    QVERIFY(catalog.symbols().isEmpty());
    QVERIFY(!catalog.currentTopic().has_value());
    QCOMPARE(&OvraFormulaSymbol::shared(), &catalog);
}

// Topic names map exactly to resource names; near misses in case or spacing are covered by
// unknownTopicKeepsContents.
void TestOvraFormulaSymbol::loadsTheShippedFileOfEachTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("resourceName");
    QTest::newRow("Arbitrary Triangle") << "Arbitrary Triangle" << "s_arbitraryTriangle";
    QTest::newRow("Circular Cone") << "Circular Cone" << "s_circularCone";
    QTest::newRow("Frustum of a Cone") << "Frustum of a Cone" << "s_frustumOfACone";
    QTest::newRow("Frustum of a Pyramid") << "Frustum of a Pyramid" << "s_frustumOfAPyramid";
    QTest::newRow("Isosceles triangle") << "Isosceles triangle" << "s_isoscelesTriangle";
    QTest::newRow("Pyramid") << "Pyramid" << "s_pyramid";
    QTest::newRow("Right Triangle") << "Right Triangle" << "s_rightTriangle";
    QTest::newRow("Sphere") << "Sphere" << "s_sphereCalculator";
}

void TestOvraFormulaSymbol::loadsTheShippedFileOfEachTopic()
{
    QFETCH(QString, topic);
    QFETCH(QString, resourceName);
    QCOMPARE(OvraFormulaSymbol::resourceName(topic), resourceName);

    // Built on the resources compiled into the test, so the shipped files themselves are checked.
    OvraFormulaSymbol catalog(QStringLiteral(":/catalogs"));
    // The capture begins after construction, so only the load itself is checked for printing
    // nothing.
    StdoutCapture console;
    catalog.loadSymbols(topic);
    QCOMPARE(console.lines(), QStringList());
    QVERIFY(!catalog.symbols().isEmpty());
    QCOMPARE(catalog.currentTopic(), std::optional<QString>(topic));
    // Each symbol must carry the loaded topic, and its subcategory and key together must pick it
    // out alone among the topic's symbols.
    for (const Symbol &symbol : catalog.symbols()) {
        QCOMPARE(symbol.topic, topic);
        QCOMPARE(catalog.symbolsMatching(symbol.subcategory, topic, symbol.key).size(), 1);
    }
}

// Every row must be rejected: the empty name, a wrong letter case, and the resource name given in
// place of the topic name.
void TestOvraFormulaSymbol::unknownTopicKeepsContents_data()
{
    QTest::addColumn<QString>("topic");
    QTest::newRow("empty topic") << "";
    QTest::newRow("lower-case name") << "sphere";
    QTest::newRow("capital T") << "Isosceles Triangle";
    QTest::newRow("resource name") << "s_pyramid";
}

void TestOvraFormulaSymbol::unknownTopicKeepsContents()
{
    QFETCH(QString, topic);
    QCOMPARE(OvraFormulaSymbol::resourceName(topic), QString());

    OvraFormulaSymbol catalog(QStringLiteral(":/catalogs"));
    // A good topic is loaded first, so the rejected load has contents to keep.
    catalog.loadSymbols(QStringLiteral("Sphere"));
    const QList<Symbol> before = catalog.symbols();

    StdoutCapture console;
    catalog.loadSymbols(topic);
    const QStringList lines = console.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QLatin1String("configurationFailed")), qPrintable(lines.first()));
    QCOMPARE(catalog.symbols(), before);
    QCOMPARE(catalog.currentTopic(), std::optional<QString>(QStringLiteral("Sphere")));
    // Lookup matches on the topic asked for, so even the sphere's own subcategory and key "r" find
    // nothing under an unknown topic.
    QVERIFY(catalog.symbolsMatching(QStringLiteral("Solids"), topic, QStringLiteral("r")).isEmpty());
}

// A missing or null "rules" member decodes to no rules at all, {} decodes to a present but empty
// map, and unknown members are ignored rather than rejecting the file.
void TestOvraFormulaSymbol::decodesRecords_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<Rules>("rules");

    QTest::newRow("no rules") << "[" + pyramidSymbol({}) + "]" << Rules();
    QTest::newRow("null rules") << "[" + pyramidSymbol(R"("rules": null)") + "]" << Rules();
    QTest::newRow("rules") << "[" + pyramidSymbol(R"("rules": {"min": 0, "max": 2.5})") + "]"
                           << Rules(QMap<QString, double>{{"min", 0.0}, {"max", 2.5}});
    QTest::newRow("empty rules") << "[" + pyramidSymbol(R"("rules": {})") + "]"
                                 << Rules(QMap<QString, double>{});
    QTest::newRow("unknown keys ignored")
        << "[" + pyramidSymbol(R"("comment": 1, "hint": [true])") + "]" << Rules();
}

void TestOvraFormulaSymbol::decodesRecords()
{
    QFETCH(QByteArray, json);
    QFETCH(Rules, rules);
    CatalogDirectory dir(json);
    OvraFormulaSymbol catalog(dir.path());

    StdoutCapture console;
    catalog.loadSymbols(QStringLiteral("Pyramid"));
    QCOMPARE(console.lines(), QStringList());

    // Symbol's members in aggregate order: category, subcategory, topic, key, latex, name, unit,
    // then the row's rules.
    const Symbol expected{"Geometry", "Solids", "Pyramid", "G", "G", "Base area", "m^2", rules};
    QCOMPARE(catalog.symbols(), QList<Symbol>{expected});
    QCOMPARE(catalog.currentTopic(), std::optional<QString>(QStringLiteral("Pyramid")));
}

// Each row makes the pyramid file unusable as a whole; in "missing unit" a good record comes first
// and is not kept either.
void TestOvraFormulaSymbol::faultyFileIsRejectedWhole_data()
{
    QTest::addColumn<QByteArray>("json");
    const QByteArray good = pyramidSymbol({});

    QTest::newRow("missing unit") << "[" + good + ", " + pyramidSymbol({}, {}) + "]";
    QTest::newRow("unit is a number") << "[" + pyramidSymbol({}, R"("unit": 2)") + "]";
    QTest::newRow("unit is null") << "[" + pyramidSymbol({}, R"("unit": null)") + "]";
    QTest::newRow("rules not an object") << "[" + pyramidSymbol(R"("rules": [1])") + "]";
    QTest::newRow("rule not a number") << "[" + pyramidSymbol(R"("rules": {"min": "0"})") + "]";
    QTest::newRow("element not an object") << "[" + good + ", 3]";
    QTest::newRow("document is an object") << good;
    QTest::newRow("truncated") << "[" + good;
    QTest::newRow("trailing comma") << "[" + good + ",]";
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("binary garbage") << QByteArray("\xff\xfe\x00\x01[", 5);
    // "no file" is a marker, not content: the test deletes the file, so a missing file is checked
    // as well.
    QTest::newRow("missing file") << QByteArray("no file");
}

void TestOvraFormulaSymbol::faultyFileIsRejectedWhole()
{
    QFETCH(QByteArray, json);
    CatalogDirectory dir(json);
    if (json == "no file")
        QVERIFY(QFile::remove(dir.path() + QStringLiteral("/s_pyramid.json")));

    OvraFormulaSymbol catalog(dir.path());
    // sphereJson gives one symbol; that state and the "Sphere" topic must survive the failed
    // Pyramid load.
    catalog.loadSymbols(QStringLiteral("Sphere"));
    QCOMPARE(catalog.symbols().size(), 1);
    const QList<Symbol> before = catalog.symbols();

    StdoutCapture console;
    catalog.loadSymbols(QStringLiteral("Pyramid"));
    QCOMPARE(console.lines().size(), 1);
    QCOMPARE(catalog.symbols(), before);
    QCOMPARE(catalog.currentTopic(), std::optional<QString>(QStringLiteral("Sphere")));
}

void TestOvraFormulaSymbol::loadingReplacesEarlierTopic()
{
    CatalogDirectory dir("[]");
    OvraFormulaSymbol catalog(dir.path());
    catalog.loadSymbols(QStringLiteral("Sphere"));
    QCOMPARE(catalog.symbols().size(), 1);

    // An empty catalog is a valid file: nothing is merged with the sphere.
    catalog.loadSymbols(QStringLiteral("Pyramid"));
    QVERIFY(catalog.symbols().isEmpty());
    // The topic becomes Pyramid even though the file brought no symbols.
    QCOMPARE(catalog.currentTopic(), std::optional<QString>(QStringLiteral("Pyramid")));
}

// Four records share the topic "Pyramid". Lookup needs subcategory, topic and key to match but
// does not look at category. The first and fourth records therefore match, in file order, while
// the record with subcategory "Other" does not.
void TestOvraFormulaSymbol::lookupYieldsDuplicatesInFileOrder()
{
    CatalogDirectory dir(R"([
      {"category": "Geometry", "subcategory": "Solids", "topic": "Pyramid", "key": "h", "latex": "h_1", "name": "First", "unit": "m"},
      {"category": "Geometry", "subcategory": "Solids", "topic": "Pyramid", "key": "a", "latex": "a", "name": "Edge", "unit": "m"},
      {"category": "Geometry", "subcategory": "Other", "topic": "Pyramid", "key": "h", "latex": "h_x", "name": "Elsewhere", "unit": "m"},
      {"category": "Other", "subcategory": "Solids", "topic": "Pyramid", "key": "h", "latex": "h_2", "name": "Second", "unit": "m"}
    ])");
    OvraFormulaSymbol catalog(dir.path());
    catalog.loadSymbols(QStringLiteral("Pyramid"));

    const QList<Symbol> matches =
        catalog.symbolsMatching(QStringLiteral("Solids"), QStringLiteral("Pyramid"), QStringLiteral("h"));
    QCOMPARE(matches.size(), 2);
    QCOMPARE(matches.at(0).latex, QStringLiteral("h_1"));
    QCOMPARE(matches.at(1).latex, QStringLiteral("h_2"));
    QVERIFY(catalog.symbolsMatching(QStringLiteral("Solids"), QStringLiteral("Sphere"), QStringLiteral("h")).isEmpty());
    // Keys are compared with case, so "H" does not find "h".
    QVERIFY(catalog.symbolsMatching(QStringLiteral("Solids"), QStringLiteral("Pyramid"), QStringLiteral("H")).isEmpty());
}

QTEST_GUILESS_MAIN(TestOvraFormulaSymbol)
#include "tst_ovraformulasymbol.moc"
