/*
 * Tests PlainTextLint in three ways: a table of one-file snippets with the expected number of
 * offenders, a two-file case where a type made from a Label in one file is used in another, and a
 * scan of every QML file under the app's source tree, which must find nothing.
 */
#include "PlainTextLint.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

// Every text on screen that is bound to data (a catalogue name, a link, a
// setting, a translation) is shown as plain text, so that markup from
// outside can neither load anything nor restyle the screen.
class tst_PlainTextQml : public QObject
{
    Q_OBJECT

private slots:
    void lintFindsDataShownAsStyledText_data()
    {
        QTest::addColumn<QString>("qml");
        QTest::addColumn<int>("offenders");

        // Each snippet starts with imports and a root Item, which is not a Text-like type and is
        // never reported.
        const QString head = QStringLiteral("import QtQuick\nimport QtQuick.Controls\nItem {\n");
        QTest::newRow("bound label") << head + "  Label { text: model.name }\n}\n" << 1;
        QTest::newRow("bound text, nested") << head + "  Item { Text {\n    color: \"red\"\n    text: row.title\n  } }\n}\n" << 1;
        QTest::newRow("content item") << head + "  Button { contentItem: Label { text: parent.text } }\n}\n" << 1;
        // A format chosen on purpose still counts; only PlainText exempts an element.
        QTest::newRow("styled on purpose") << head + "  Label { text: name; textFormat: Text.StyledText }\n}\n" << 1;
        // The child's textFormat is not among the Label's own lines, so the Label is reported.
        QTest::newRow("format only in a child") << head + "  Label { text: name\n    Text { textFormat: Text.PlainText }\n  }\n}\n" << 1;
        // Comments are blanked before matching, so the format written in a comment does not count.
        QTest::newRow("format in a comment") << head + "  Label { text: name // textFormat: Text.PlainText\n  }\n}\n" << 1;
        QTest::newRow("component without format")
            << head + "  component Row: Label { color: \"red\" }\n  Row { text: app.name }\n}\n" << 1;
        QTest::newRow("plain") << head + "  Label {\n    text: model.name\n    textFormat: Text.PlainText\n  }\n}\n" << 0;
        QTest::newRow("plain, Label's name") << head + "  Label {\n    textFormat: Label.PlainText\n    text: model.name\n  }\n}\n" << 0;
        // Literals are exempt, including one that uses an escape sequence.
        QTest::newRow("literal") << head + "  Text { text: \"\\ue039\" }\n  Label { text: '=' }\n}\n" << 0;
        QTest::newRow("no text") << head + "  Label { color: \"red\" }\n}\n" << 0;
        QTest::newRow("component with format")
            << head + "  component Row: Label {\n    textFormat: Text.PlainText\n  }\n  Row { text: app.name }\n}\n" << 0;
        // The line starts with "property", so it is not a text binding, and Item is not a
        // Text-like type.
        QTest::newRow("a property named like a text") << head + "  Item { property string text: name }\n}\n" << 0;
    }

    void lintFindsDataShownAsStyledText()
    {
        QFETCH(QString, qml);
        QFETCH(int, offenders);
        QCOMPARE(PlainTextLint::offenders({{QStringLiteral("Sample.qml"), qml}}).size(), offenders);
    }

    void lintKnowsTypesMadeFromALabelInOtherFiles()
    {
        const QMap<QString, QString> files{
            {QStringLiteral("a/Caption.qml"), QStringLiteral("import QtQuick.Controls\n// A caption.\nLabel {\n  color: \"grey\"\n}\n")},
            {QStringLiteral("b/Screen.qml"), QStringLiteral("import QtQuick\nItem {\n  Caption { text: remote.title }\n}\n")}};
        QCOMPARE(PlainTextLint::offenders(files), QStringList{QStringLiteral("b/Screen.qml:3")});
    }

    void everyBoundTextInTheAppIsPlain()
    {
        QMap<QString, QString> files;
        QDirIterator it(QStringLiteral(OVRA_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // sizeof counts the literal's terminating null, so mid also drops the slash after the
            // directory, leaving keys such as "src/app/LeftViewController.qml".
            files.insert(file.fileName().mid(qsizetype(sizeof(OVRA_SOURCE_DIR))), QString::fromUtf8(file.readAll()));
        }
        // Fails if the wrong directory was scanned, which would otherwise pass with no files
        // checked.
        QVERIFY(files.contains(QStringLiteral("src/app/LeftViewController.qml")));
        const QStringList offenders = PlainTextLint::offenders(files);
        // On failure, the message lists every offender as file:line.
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(u", ")));
    }
};

QTEST_GUILESS_MAIN(tst_PlainTextQml)
#include "tst_plaintextqml.moc"
