/*
 * Tests PreferencesFileCheck::check, which filters INI text before QSettings parses it and returns
 * the passing text as readable, together with a whole flag. Files that QSettings itself writes
 * must pass byte for byte. Damaged or risky lines must be dropped while the rest still parses,
 * which is verified by writing the filtered text to a temporary file and reading it back with
 * QSettings. The risky cases are typed @Variant or @DateTime values that QSettings would decode
 * through QDataStream, hidden behind quotes, escapes, list elements, continuations or carriage
 * returns.
 */
#include "preferences/PreferencesFileCheck.h"

#include <QDataStream>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What QSettings makes of the lines the check lets through: key -> value.
QVariantMap readBySettings(const QByteArray &text)
{
    // The folder lives only for this call; QSettings reads the file while it exists.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.conf"));
    QFile file(path);
    // A failed write comes back as an entry, so the map comparison fails with the reason visible.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {{u"error"_qs, u"not written"_qs}};
    file.close();
    QSettings settings(path, QSettings::IniFormat);
    QVariantMap values;
    // allKeys gives group/key paths, so keys outside [General] carry their section as a prefix.
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    // A parse error shows up as an extra status entry instead of passing unnoticed.
    if (settings.status() != QSettings::NoError)
        values.insert(u"status"_qs, int(settings.status()));
    return values;
}

// A QVariantList nested `depth` times, as QSettings would stream it.
QByteArray nestedVariant(int depth)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Each level writes a type id, a null flag byte and an item count of 1; the innermost value is
    // a bool.
    out.setVersion(QDataStream::Qt_4_0);
    for (int i = 0; i < depth; ++i)
        out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(1);
    out << quint32(QMetaType::Bool) << qint8(0) << true;
    return bytes;
}

// Bytes written the way QSettings escapes a typed value.
QByteArray escaped(const QByteArray &bytes)
{
    QByteArray text;
    for (char c : bytes)
        text += QByteArray("\\x") + QByteArray::number(uchar(c), 16) + "\"\"";
    return text;
}

} // namespace

class TestPreferencesFileCheck : public QObject
{
    Q_OBJECT

private slots:
    void whatQSettingsWritesPasses_data();
    void whatQSettingsWritesPasses();
    void unsafeOrDamagedLinesAreLeftOut_data();
    void unsafeOrDamagedLinesAreLeftOut();
};

void TestPreferencesFileCheck::whatQSettingsWritesPasses_data()
{
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QVariant(true);
    QTest::newRow("integer") << QVariant(qint64(-1));
    QTest::newRow("date as text") << QVariant(u"2026-03-01T08:30:15.250Z"_qs);
    QTest::newRow("syntax characters") << QVariant(u"a;b,c=d \"e\" \\f"_qs);
    // QSettings writes a leading @ in escaped form so plain text is not read as a typed value, and
    // the check must accept that form.
    QTest::newRow("at sign first") << QVariant(u"@Variant(x)"_qs);
    QTest::newRow("control characters")
        << QVariant(QChar(1) + u"a"_qs + QChar(0x1f) + u"0\t\n"_qs);
    QTest::newRow("beyond latin1") << QVariant(u"Prozent \u00b7 \U0001F600"_qs);
    QTest::newRow("leading blanks") << QVariant(u"  x "_qs);
    QTest::newRow("text list") << QVariant(QStringList{u"a"_qs, u"@b"_qs, u""_qs});
    QTest::newRow("empty list") << QVariant(QStringList());
}

void TestPreferencesFileCheck::whatQSettingsWritesPasses()
{
    QFETCH(QVariant, value);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p.conf"));
    {
        // The block ends the QSettings object, which writes the file before it is read back.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(QStringLiteral("key"), value);
        // A second group puts another section header after [General].
        settings.setValue(QStringLiteral("group/other"), false);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    const auto checked = PreferencesFileCheck::check(text);
    QVERIFY2(checked.whole, text.constData());
    // A whole file must be passed on byte for byte.
    QCOMPARE(checked.readable, text);
}

void TestPreferencesFileCheck::unsafeOrDamagedLinesAreLeftOut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("read");

    const QByteArray good = "[General]\nisDsgvoAccepted=true\n";
    const QVariantMap goodRead{{u"isDsgvoAccepted"_qs, u"true"_qs}};
    // Puts the line under test between two good keys, so the key after it shows that reading
    // resumes.
    const auto withGood = [&](const QByteArray &line) { return good + line + "\ncounterForRating=4\n"; };
    QVariantMap bothRead = goodRead;
    bothRead.insert(u"counterForRating"_qs, u"4"_qs);

    // A final line without a newline is dropped, along with its key.
    QTest::newRow("cut off") << QByteArray("[General]\nisDsgvoAccepted=true\ncounterForRating=4") << goodRead;
    QTest::newRow("not UTF-8") << withGood("a=\xff\xfe") << bothRead;
    QTest::newRow("NUL byte") << withGood(QByteArray("a=x\0y", 5)) << bothRead;
    QTest::newRow("garbage without a key") << withGood("\x13\x37garbage") << bothRead;
    QTest::newRow("broken section") << withGood("[General") << bothRead;
    QTest::newRow("vertical tab line") << withGood("\v") << bothRead;
    QTest::newRow("form feed line") << withGood(" \f\t") << bothRead;
    QTest::newRow("form feed before a section") << withGood("\f[General]") << bothRead;
    QTest::newRow("form feed before a comment") << withGood("\f; note") << bothRead;
    QTest::newRow("unbalanced quote") << withGood("a=\"x") << bothRead;

    // Typed values that QSettings would read through QDataStream.
    const QByteArray deep = escaped(nestedVariant(22000));
    QTest::newRow("deeply nested variant") << withGood("a=@Variant(" + deep + ")") << bothRead;
    QByteArray huge;
    QDataStream out(&huge, QIODevice::WriteOnly);
    // A list declaring 0xffffffff items with no item bytes, in the default stream version.
    out << quint32(QMetaType::QVariantList) << qint8(0) << quint32(0xffffffffu);
    QTest::newRow("list of 4 billion items") << withGood("a=@Variant(" + escaped(huge) + ")") << bothRead;
    // The @DateTime form is decoded through QDataStream too, so it must be caught as well.
    QTest::newRow("date holding a list") << withGood("a=@DateTime(" + escaped(huge) + ")") << bothRead;
    QTest::newRow("in a list element") << withGood("a=x, @Variant(" + escaped(huge) + ")") << bothRead;
    QTest::newRow("behind quotes") << withGood("a= \"\" \"@Variant(" + escaped(huge) + ")\"") << bothRead;
    // \x40 and \100 below are the hex and octal escapes for @, which would bring back the typed
    // prefix after unescaping.
    QTest::newRow("at sign in hex") << withGood("a=\\x40Variant(" + escaped(huge) + ")") << bothRead;
    // A longer hex escape that still ends in 40.
    QTest::newRow("at sign in long hex") << withGood("a=\\x10040Variant(" + escaped(huge) + ")") << bothRead;
    QTest::newRow("at sign in octal") << withGood("a=\\100Variant(" + escaped(huge) + ")") << bothRead;
    // An unknown escape such as \q is dropped, which would leave @ first.
    QTest::newRow("dropped escape first") << withGood("a=\\q@Variant(" + escaped(huge) + ")") << bothRead;
    // A backslash before the newline continues the value onto the next line, so the @Variant
    // belongs to a.
    QTest::newRow("line continuation") << withGood("a=x\\\n@Variant(" + escaped(huge) + ")") << bothRead;
    // A lone carriage return ends a line, so a=1 is kept and only the b line is dropped.
    QTest::newRow("second line after a carriage return")
        << withGood("a=1\rb=@Variant(" + escaped(huge) + ")") << [&] {
               QVariantMap read = bothRead;
               read.insert(u"a"_qs, u"1"_qs);
               return read;
           }();
    // The [x] section moves counterForRating under x/, and the bad line inside it is dropped.
    QTest::newRow("section after a key") << withGood("[x]\na=@Variant(" + escaped(huge) + ")")
                                         << QVariantMap{{u"isDsgvoAccepted"_qs, u"true"_qs},
                                                {u"x/counterForRating"_qs, u"4"_qs}};
}

void TestPreferencesFileCheck::unsafeOrDamagedLinesAreLeftOut()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, read);

    const auto checked = PreferencesFileCheck::check(text);
    QVERIFY(!checked.whole);
    // The filtered text must end in a newline, so a cut final line never reaches QSettings.
    QVERIFY(checked.readable.endsWith('\n'));
    QCOMPARE(readBySettings(checked.readable), read);
}

QTEST_GUILESS_MAIN(TestPreferencesFileCheck)
#include "tst_preferencesfilecheck.moc"
