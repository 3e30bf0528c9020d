// Text inside formulas in every script the app speaks: which face draws what,
// shaping, glyph coverage, baseline and line height.
#include "mathtype/MathLayout.h"
#include "mathtype/MathRender.h"
#include "mathtype/TextFonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTest>

namespace {

// A short name for the layout entry point, which turns LaTeX into a display list of positioned
// glyphs with width, height and depth.
MathDisplayList typeset(const QString &latex)
{
    return MathLayout::typeset(latex);
}

// Gives the short labels used in describe and in failure messages; any value not listed falls
// through to an empty string.
QString fontName(MathFontId id)
{
    switch (id) {
    case MathFontId::Math:
        return QStringLiteral("math");
    case MathFontId::Roman:
        return QStringLiteral("roman");
    case MathFontId::CmuSerif:
        return QStringLiteral("cmu");
    case MathFontId::NotoCjk:
        return QStringLiteral("cjk");
    case MathFontId::NotoDevanagari:
        return QStringLiteral("devanagari");
    }
    return {};
}

// "roman 0-4, cjk 4-6": the runs of a text, readable in a failure message.
QString describe(const std::vector<TextFonts::Run> &runs)
{
    QStringList parts;
    for (const TextFonts::Run &run : runs)
        parts.append(QStringLiteral("%1 %2-%3").arg(fontName(run.font)).arg(run.begin).arg(run.end));
    return parts.join(QStringLiteral(", "));
}

// Counts how many glyphs of the display list were drawn from the given face.
int glyphCount(const MathDisplayList &list, MathFontId font)
{
    return int(std::count_if(list.glyphs.cbegin(), list.glyphs.cend(),
                             [font](const MathDisplayList::Glyph &g) { return g.font == font; }));
}

// A word of each script the app writes inside formulas.
void addWords()
{
    // The font column holds the face each word must be drawn from, stored as int so it can be a
    // test column; the same rows feed three tests.
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("font");
    QTest::newRow("Latin") << "percentage" << int(MathFontId::Roman);
    QTest::newRow("German") << "Prozentsatz" << int(MathFontId::Roman);
    QTest::newRow("Cyrillic") << "целое" << int(MathFontId::CmuSerif);
    QTest::newRow("Chinese") << "百分比" << int(MathFontId::NotoCjk);
    QTest::newRow("Japanese") << "百分率" << int(MathFontId::NotoCjk);
    QTest::newRow("Japanese kana") << "パーセント" << int(MathFontId::NotoCjk);
    QTest::newRow("Korean") << "백분율" << int(MathFontId::NotoCjk);
    QTest::newRow("Hindi conjunct") << "प्रतिशत" << int(MathFontId::NotoDevanagari);
    QTest::newRow("Hindi reph") << "पूर्ण" << int(MathFontId::NotoDevanagari);
    QTest::newRow("Hindi half form") << "हिस्सा" << int(MathFontId::NotoDevanagari);
}

} // namespace

class TestMathTextScripts : public QObject
{
    Q_OBJECT

private slots:
    // First: nothing else may have opened a fallback face yet.
    void latinTextOpensNoFallbackFace();
    void itemizesByScript_data();
    void itemizesByScript();
    void everyGlyphIsFound_data();
    void everyGlyphIsFound();
    void textStaysWithinALatinParenthesis_data();
    void textStaysWithinALatinParenthesis();
    void linesKeepTheirDistance_data();
    void linesKeepTheirDistance();
    void shapingJoinsDevanagariClusters_data();
    void shapingJoinsDevanagariClusters();
    void hanFormsFollowTheAppLanguage();
    void mixedTextAdvancesRunAfterRun();
};

void TestMathTextScripts::latinTextOpensNoFallbackFace()
{
    // Both layout and raster rendering are exercised, so a fallback face opened on either path
    // would fail the check below.
    for (const char *latex : {"\\frac{20}{\\text{whole}} = \\frac{25}{100}\\quad| \\cdot \\text{whole}",
                              "\\text{Prozentsatz} = 25\\%", "\\text{x \\& y}"}) {
        QVERIFY(!typeset(QString::fromUtf8(latex)).isEmpty());
        QVERIFY(!renderFormulaImage(QString::fromUtf8(latex), 20, Qt::black).isNull());
    }
    // Only the three non-Latin faces are checked; the math and roman faces are expected to be open
    // after this.
    for (MathFontId id : {MathFontId::CmuSerif, MathFontId::NotoCjk, MathFontId::NotoDevanagari})
        QVERIFY2(!TextFonts::isOpen(id), qPrintable(fontName(id)));
}

void TestMathTextScripts::itemizesByScript_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs");

    // Runs are given as UTF-16 index ranges with the end excluded, e.g. "whole" is five units, so
    // roman 0-5.
    QTest::newRow("Latin") << "whole" << "roman 0-5";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("Cyrillic") << "целое" << "cmu 0-5";
    QTest::newRow("Greek") << "πr" << "cmu 0-1, roman 1-2";
    QTest::newRow("Chinese") << "总量" << "cjk 0-2";
    QTest::newRow("Devanagari") << "पूर्ण" << "devanagari 0-5";
    // The space, '=' and space stay with the Latin x, so "x = " is 0-4 and the two Han characters
    // are 4-6.
    QTest::newRow("space and sign join the run before") << "x = 全体" << "roman 0-4, cjk 4-6";
    // "100 " has no script of its own and joins the Cyrillic word after it: 4 + 9 units give cmu
    // 0-13.
    QTest::newRow("leading digits join the run after") << "100 процентов" << "cmu 0-13";
    QTest::newRow("full-width colon and long vowel mark") << "部分：パーセント" << "cjk 0-8";
    QTest::newRow("three scripts") << "Schritt 全体 и" << "roman 0-8, cjk 8-11, cmu 11-12";
    QTest::newRow("danda stays with Devanagari") << "भाग।" << "devanagari 0-4";
    // The first character is a surrogate pair taking two units, so two characters span 0-3.
    QTest::newRow("surrogate pair") << "𠮟る" << "cjk 0-3";
    // The rupee sign is not in the roman face, so it opens a Devanagari run even though the text
    // around it is Latin.
    QTest::newRow("sign only another face has") << "x ₹" << "roman 0-2, devanagari 2-3";
    QTest::newRow("only shared characters") << "(1 + 2)" << "roman 0-7";
}

void TestMathTextScripts::itemizesByScript()
{
    QFETCH(QString, text);
    QFETCH(QString, runs);
    QCOMPARE(describe(TextFonts::itemize(text)), runs);
}

void TestMathTextScripts::everyGlyphIsFound_data()
{
    addWords();
}

void TestMathTextScripts::everyGlyphIsFound()
{
    QFETCH(QString, word);
    QFETCH(int, font);
    // The word appears twice, as a fraction's denominator and after '=', so it is tested in two
    // different layout positions.
    const MathDisplayList list = typeset(QStringLiteral("\\frac{20}{\\text{%1}} = \\text{%1}").arg(word));
    // At least one glyph must come from the expected face, which shows the word was routed to it
    // and not drawn from roman.
    QVERIFY(glyphCount(list, MathFontId(font)) > 0);
    for (const MathDisplayList::Glyph &g : list.glyphs)
        QVERIFY2(g.glyph != 0, qPrintable(fontName(g.font))); // glyph 0 draws a missing-glyph box
}

void TestMathTextScripts::textStaysWithinALatinParenthesis_data()
{
    addWords();
}

void TestMathTextScripts::textStaysWithinALatinParenthesis()
{
    QFETCH(QString, word);
    const MathDisplayList parenthesis = typeset(QStringLiteral("\\text{()}"));
    const MathDisplayList text = typeset(QStringLiteral("\\text{%1}").arg(word));
    // Values are in thousandths of an em (1200 is 1.2 em in linesKeepTheirDistance), and y grows
    // downward, so ink above the baseline has negative top.
    QVERIFY2(text.height <= parenthesis.height, qPrintable(QString::number(text.height)));
    QVERIFY2(text.depth <= parenthesis.depth, qPrintable(QString::number(text.depth)));
    // On the baseline: something stands above it, nothing floats below it.
    QVERIFY(text.height > 400);
    QVERIFY(text.inkRect.top() < -400);
}

void TestMathTextScripts::linesKeepTheirDistance_data()
{
    addWords();
}

void TestMathTextScripts::linesKeepTheirDistance()
{
    QFETCH(QString, word);
    // Each line ends in "= 25", so the distance is measured between lines that also hold Latin
    // digits.
    const QString line = QStringLiteral("\\text{%1} = 25").arg(word);
    const MathDisplayList one = typeset(line);
    const MathDisplayList two = typeset(line + QStringLiteral("\\\\") + line);
    // The second baseline sits 1.2 em below the first, as between Latin lines.
    QCOMPARE(two.depth - one.depth, 1200.0);
}

void TestMathTextScripts::shapingJoinsDevanagariClusters_data()
{
    QTest::addColumn<QString>("word");
    // Each word is three or four UTF-16 units; shaping must merge them into fewer glyphs.
    QTest::newRow("pra: conjunct") << "प्र";
    QTest::newRow("rna: reph") << "र्ण";
    QTest::newRow("ssa: half form") << "स्सा";
}

void TestMathTextScripts::shapingJoinsDevanagariClusters()
{
    QFETCH(QString, word);
    const MathDisplayList list = typeset(QStringLiteral("\\text{%1}").arg(word));
    // Unshaped, every code point would be a glyph of its own.
    QVERIFY(!list.glyphs.empty());
    // word.size() counts UTF-16 units, which equals the code point count here, since Devanagari
    // lies in the basic plane.
    QVERIFY(list.glyphs.size() < size_t(word.size()));
}

void TestMathTextScripts::hanFormsFollowTheAppLanguage()
{
    const QString latex = QStringLiteral("\\text{直}");
    // The default locale selects between Japanese and Chinese glyph forms of the same Han
    // character, so the same text gives different glyph indices.
    QLocale::setDefault(QLocale(QLocale::Japanese));
    const quint32 japanese = typeset(latex).glyphs.at(0).glyph;
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const quint32 chinese = typeset(latex).glyphs.at(0).glyph;
    // The default is reset to C before the checks run, so a failing QVERIFY does not leave a
    // changed locale for later tests.
    QLocale::setDefault(QLocale::c());
    QVERIFY(japanese != 0 && chinese != 0);
    QVERIFY(japanese != chinese);
}

void TestMathTextScripts::mixedTextAdvancesRunAfterRun()
{
    const MathDisplayList latin = typeset(QStringLiteral("\\text{ab}"));
    const MathDisplayList han = typeset(QStringLiteral("\\text{全体}"));
    const MathDisplayList mixed = typeset(QStringLiteral("\\text{ab全体}"));
    // Widths add exactly, so no spacing or kerning is inserted where the Latin run meets the Han
    // run.
    QCOMPARE(mixed.width, latin.width + han.width);
    // Four glyphs means a and b stay separate and each Han character is one glyph.
    QCOMPARE(mixed.glyphs.size(), size_t(4));
    // The first Han glyph starts exactly where the Latin run ends, and every glyph sits on the
    // baseline at y = 0.
    QCOMPARE(mixed.glyphs[2].x, float(latin.width));
    for (const MathDisplayList::Glyph &g : mixed.glyphs)
        QCOMPARE(g.y, 0.0f);
}

QTEST_MAIN(TestMathTextScripts)
#include "tst_mathtextscripts.moc"
