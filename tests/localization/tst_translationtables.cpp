// Every translation table against the English one, read from the .ts sources
// so unfinished entries (which lrelease leaves out) are seen. Each check lists
// everything wrong with a table at once: which keys, in which table.
#include "localization/AppLanguage.h"
#include "mathtype/MathParser.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One translation as read from a .ts file, with unfinished taken from the translation element's
// type attribute.
struct Entry
{
    QString text;
    bool unfinished = false;
};

struct Table
{
    QString language; // the TS element's language attribute
    // Keyed by source text, so a later message with the same source replaces the earlier one,
    // because QMap::insert overwrites.
    QMap<QString, Entry> entries;
    // Empty on success; otherwise it holds the file-open or XML parse error.
    QString error;
};

QString tablePath(const QString &language)
{
    // OVRA_I18N_DIR is a string literal joined to the pattern at compile time, so "de" gives
    // <dir>/ovra_de.ts.
    return QStringLiteral(OVRA_I18N_DIR "/ovra_%1.ts").arg(language);
}

Table readTable(const QString &language)
{
    Table table;
    QFile file(tablePath(language));
    // A file that cannot be opened yields a table with no entries, so hasEveryKeyOfTheEnglishTable
    // reports all English keys as missing.
    if (!file.open(QIODevice::ReadOnly)) {
        table.error = file.errorString();
        return table;
    }
    QXmlStreamReader xml(&file);
    // Holds the last <source> read; each <translation> is paired with it, which relies on the
    // source coming before the translation in each message.
    QString source;
    while (!xml.atEnd()) {
        // Only start elements are handled; text, end elements and the rest are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TS")) {
            table.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // lupdate marks new keys "unfinished" and removed ones "vanished".
            const QStringView type = xml.attributes().value(QLatin1String("type"));
            // Vanished and obsolete entries are left out, so keys removed from the code do not
            // count as present.
            const bool vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
            Entry entry{xml.readElementText(), type == QLatin1String("unfinished")};
            if (!vanished)
                table.entries.insert(source, entry);
        }
    }
    // The loop also ends when parsing fails, so a parse error is picked up here.
    if (xml.hasError())
        table.error = xml.errorString();
    return table;
}

const Table &english()
{
    // A function-local static, so English is read once per process and shared by all tests.
    static const Table table = readTable(QStringLiteral("en"));
    return table;
}

// Placeholders and markers the code replaces or relies on, in order of appearance.
QStringList markers(const QString &text)
{
    // Alternatives are tried left to right at each position, so %1 matches before a lone % and
    // §appname before a lone §; 'Paid %1 of %2%' gives %1, %2 and %.
    static const QRegularExpression pattern(QStringLiteral("%\\d+|§appname|§|%"));
    QStringList found;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.append(match.captured());
    // Sorting makes the comparison ignore order, so a translation may move placeholders around;
    // the example above becomes %, %1, %2.
    found.sort();
    return found;
}

QString report(const QString &language, const QString &what, const QStringList &problems)
{
    // For example "ovra_de.ts: missing keys (2): a; b".
    return QStringLiteral("ovra_%1.ts: %2 (%3): %4")
        .arg(language, what)
        .arg(problems.size())
        .arg(problems.join(QStringLiteral("; ")));
}

// Every table in the folder, English included.
void addTables()
{
    QTest::addColumn<QString>("language");
    const QStringList files = QDir(QStringLiteral(OVRA_I18N_DIR))
                                  .entryList({QStringLiteral("ovra_*.ts")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // "ovra_de.ts" loses "ovra_" through mid(5) and ".ts" through chopped(3), leaving "de".
        const QString language = file.mid(5).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Rows come from AppLanguage::supported, so tableIsThere catches a supported language with no
// file, while addTables covers the files on disk.
void addLanguages()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : AppLanguage::supported())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

class TestTranslationTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tableIsThere_data() { addLanguages(); }
    void tableIsThere();
    void hasEveryKeyOfTheEnglishTable_data() { addTables(); }
    void hasEveryKeyOfTheEnglishTable();
    void hasNoUnfinishedEntry_data() { addTables(); }
    void hasNoUnfinishedEntry();
    void keepsThePlaceholders_data() { addTables(); }
    void keepsThePlaceholders();
    void formulaSymbolsAreShortLatex_data() { addTables(); }
    void formulaSymbolsAreShortLatex();
    void fieldLabelsAreDistinct_data() { addTables(); }
    void fieldLabelsAreDistinct();
    void stepTitlePlacesTheNumber_data() { addTables(); }
    void stepTitlePlacesTheNumber();
    void koreanStepTitlePutsTheNumberFirst();
    void quotesAreTypographic_data() { addTables(); }
    void quotesAreTypographic();
    void frenchPunctuationHasNoBreakSpaces();
};

void TestTranslationTables::initTestCase()
{
    // Stops the run early if English cannot be read, since every comparison uses it.
    QVERIFY2(english().error.isEmpty(), qPrintable(english().error));
    // The floor of 50 catches a file that parsed but yielded almost no entries.
    QVERIFY(english().entries.size() > 50);
}

void TestTranslationTables::tableIsThere()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QVERIFY2(table.error.isEmpty(), qPrintable(tablePath(language) + u' ' + table.error));
    // The TS language attribute must match the language in the file name.
    QCOMPARE(table.language, language);
    // Compiled into the resources, where installTranslation looks.
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/ovra_%1.qm").arg(language)));
}

void TestTranslationTables::hasEveryKeyOfTheEnglishTable()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QStringList missing;
    // Only presence is checked; keys found in the translation but not in English are not reported.
    for (const QString &key : english().entries.keys()) {
        if (!table.entries.contains(key))
            missing.append(key);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(report(language, QStringLiteral("missing keys"), missing)));
}

void TestTranslationTables::hasNoUnfinishedEntry()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QStringList unfinished;
    for (auto it = table.entries.cbegin(); it != table.entries.cend(); ++it) {
        // A translation that is empty or only whitespace counts as unfinished too.
        if (it->unfinished || it->text.trimmed().isEmpty())
            unfinished.append(it.key());
    }
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(report(language, QStringLiteral("unfinished or empty"), unfinished)));
}

void TestTranslationTables::keepsThePlaceholders()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QStringList differing;
    for (auto it = english().entries.cbegin(); it != english().entries.cend(); ++it) {
        const auto translated = table.entries.constFind(it.key());
        if (translated == table.entries.cend())
            continue; // reported as missing
        const QStringList expected = markers(it->text);
        const QStringList actual = markers(translated->text);
        if (actual != expected) {
            // Lists both marker sets, for example "X has [%1], English [%1 %2]".
            differing.append(QStringLiteral("%1 has [%2], English [%3]")
                                 .arg(it.key(), actual.join(u' '), expected.join(u' ')));
        }
    }
    QVERIFY2(differing.isEmpty(),
             qPrintable(report(language, QStringLiteral("placeholders differ"), differing)));
}

void TestTranslationTables::formulaSymbolsAreShortLatex()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    for (const char *key : {"KZpart", "KZwhole", "KZpercent", "KZfull"}) {
        // value() on a missing key yields a default Entry, so an absent symbol is parsed as empty
        // text.
        const QString symbol = table.entries.value(QString::fromLatin1(key)).text;
        const MathFormula formula = MathParser::parse(symbol);
        QVERIFY2(!formula.hasError(), qPrintable(QStringLiteral("%1: %2").arg(key, formula.error)));
        // QCOMPARE needs both sides to be of one type, hence size_t(1).
        QCOMPARE(formula.lines.size(), size_t(1));
        // Short enough for a fraction on a phone: "\text{" + one word + "}".
        QVERIFY2(symbol.size() <= 20, qPrintable(symbol));
    }
}

void TestTranslationTables::fieldLabelsAreDistinct()
{
    // The labels key a stored calculation's inputs.
    QFETCH(QString, language);
    const Table table = readTable(language);
    QSet<QString> labels;
    for (const char *key : {"UIKZpart", "UIKZwhole", "UIKZpercent", "UIKZfull"})
        labels.insert(table.entries.value(QString::fromLatin1(key)).text);
    // Two equal labels shrink the set below 4, and a missing key adds an empty label.
    QCOMPARE(labels.size(), 4);
}

void TestTranslationTables::stepTitlePlacesTheNumber()
{
    QFETCH(QString, language);
    const QString step = readTable(language).entries.value(QStringLiteral("Step")).text;
    // The step number must appear exactly once.
    QCOMPARE(step.count(QLatin1String("%1")), 1);
}

void TestTranslationTables::koreanStepTitlePutsTheNumberFirst()
{
    // "1단계", not "단계 1".
    const QString step = readTable(QStringLiteral("ko")).entries.value(QStringLiteral("Step")).text;
    QVERIFY2(step.startsWith(QLatin1String("%1")), qPrintable(step));
    // Replacing %1 with 1 must give exactly 1단계, so nothing comes after the word.
    QCOMPARE(QString(step).replace(QLatin1String("%1"), QLatin1String("1")), QStringLiteral("1단계"));
}

void TestTranslationTables::quotesAreTypographic()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QStringList straight;
    for (auto it = table.entries.cbegin(); it != table.entries.cend(); ++it) {
        // Any ASCII double quote fails the table.
        if (it->text.contains(u'"'))
            straight.append(it.key());
    }
    QVERIFY2(straight.isEmpty(), qPrintable(report(language, QStringLiteral("straight quotes"), straight)));
    const QString quoted = table.entries.value(QStringLiteral("quotedAppTitle")).text;
    // Exactly one %0, plus more than two characters, so the title is wrapped in quote marks rather
    // than left bare.
    QCOMPARE(quoted.count(QLatin1String("%0")), 1);
    QVERIFY2(quoted.size() > 2, qPrintable(quoted));
}

void TestTranslationTables::frenchPunctuationHasNoBreakSpaces()
{
    // A no-break space before ":", a narrow one before ";", "?" and "!".
    static const QRegularExpression ordinary(QStringLiteral("( [:;?!])|([^\\x{a0}]:(\\s|$))|([^\\x{202f}][;?!])|(« )|( »)"));
    const Table table = readTable(QStringLiteral("fr"));
    QStringList wrong;
    for (auto it = table.entries.cbegin(); it != table.entries.cend(); ++it) {
        if (ordinary.match(it->text).hasMatch())
            wrong.append(it.key());
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(report(QStringLiteral("fr"), QStringLiteral("spaces before punctuation"), wrong)));
}

QTEST_GUILESS_MAIN(TestTranslationTables)
#include "tst_translationtables.moc"
