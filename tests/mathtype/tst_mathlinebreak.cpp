// Breaking formulas to fit a width, and fitting them by size. At font size
// 1000 a pixel is one em/1000, the layout's own unit.
#include "mathtype/FormulaFit.h"
#include "mathtype/MathFont.h"
#include "mathtype/MathLayout.h"
#include "mathtype/MathLineBreaker.h"

#include <QHash>
#include <QTest>

namespace {

// The width, in layout units, of the formula typeset on a single line.
double widthOf(const char *latex)
{
    return MathLayout::typeset(QString::fromUtf8(latex)).width;
}

// Fits at font size 1000, where a pixel equals one layout unit. The smallest size defaults to
// 1000, so unless told otherwise the formula can only be broken, not shrunk.
FittedFormula fitAt1000(const char *latex, double width, double smallest = 1000)
{
    return FormulaFit::typeset(QString::fromUtf8(latex), width, 1000, smallest);
}

// The text of each line of a formula without fractions or scripts, read back
// from the glyphs on each baseline; math italic letters read as plain ones.
QStringList linesOf(const MathDisplayList &list)
{
    // Built on the first call; it maps glyph ids back to characters, and any glyph not in the map
    // reads as '?'.
    static const QHash<quint32, QChar> names = [] {
        QHash<quint32, QChar> map;
        const MathFont &font = MathFont::shared();
        for (char c : QByteArrayLiteral("0123456789+=|:"))
            map.insert(font.glyph(char32_t(c), 0), QChar::fromLatin1(c));
        // Letters a to g use consecutive code points starting at 0x1D44E, w and x are added one by
        // one, and the dot and minus glyphs read as '*' and '-'.
        for (char c = 'a'; c <= 'g'; ++c)
            map.insert(font.glyph(0x1D44E + (c - 'a'), 0), QChar::fromLatin1(c));
        map.insert(font.glyph(0x1D464, 0), u'w');
        map.insert(font.glyph(0x1D465, 0), u'x');
        map.insert(font.glyph(0x22C5, 0), u'*');
        map.insert(font.glyph(0x2212, 0), u'-');
        return map;
    }();
    QStringList lines;
    float baseline = -1;
    for (const MathDisplayList::Glyph &glyph : list.glyphs) {
        // A new line starts whenever the baseline changes, so a raised or lowered glyph, such as
        // in a fraction or a script, would also start a line.
        if (lines.isEmpty() || glyph.y != baseline)
            lines.append(QString());
        baseline = glyph.y;
        lines.last() += names.value(glyph.glyph, u'?');
    }
    return lines;
}

} // namespace

class TestMathLineBreak : public QObject
{
    Q_OBJECT

private slots:
    void breaksWhereAMathematicianWould_data();
    void breaksWhereAMathematicianWould();
    void continuationLinesAreIndentedAndStacked();
    void eachLineOfTheSourceBreaksOnItsOwn();
    void fractionsMoveWhole();
    void narrowestWidthIsTheWidestUnbreakablePiece();
    void formulaThatFitsIsUnchanged();
    void pieceWithoutBreakShrinksDownToTheSmallestSize();
    void nestedFractionPartsStayAtTextSize();
};

void TestMathLineBreak::breaksWhereAMathematicianWould_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<double>("width");
    QTest::addColumn<QStringList>("lines");

    // Most widths are the width of the expected first line, so the break has to land right after
    // it.
    QTest::newRow("fits") << "a+b=c" << widthOf("a+b=c") << QStringList{"a+b=c"};
    QTest::newRow("after the relation, not after a plus")
        << "a+b+c=d+e+f" << widthOf("a+b+c=d") << QStringList{"a+b+c=", "d+e+f"};
    // This width would allow "a+b=c+d+e" on the first line with the indented rest on the second,
    // yet the break still falls after the relation.
    QTest::newRow("relation even when a plus would fill the line better")
        << "a+b=c+d+e+f+g"
        << std::max(widthOf("a+b=c+d+e"), MathLineBreaker::indent + widthOf("c+d+e+f+g"))
        << QStringList{"a+b=", "c+d+e+f+g"};
    // The extra 1 leaves one unit of room; \cdot reads back as '*'.
    QTest::newRow("the side annotation on a line of its own")
        << "20=25\\cdot w\\quad|\\cdot100:25"
        << std::max(widthOf("20=25\\cdot w"), MathLineBreaker::indent + widthOf("|\\cdot100:25")) + 1
        << QStringList{"20=25*w", "|*100:25"};
    // One unit less than "a=b+c+d+e" needs, and with only one relation the break falls after the
    // last plus that fits.
    QTest::newRow("after a plus only when the relations are not enough")
        << "a=b+c+d+e+f+g" << widthOf("a=b+c+d+e") - 1 << QStringList{"a=b+c+d+", "e+f+g"};
    QTest::newRow("a colon is division, not a relation")
        << "123:456=789" << widthOf("123:456=") << QStringList{"123:456=", "789"};
    // "a=-12" would fit, but the minus stays with its number, so the whole number moves to the
    // second line.
    QTest::newRow("no break after a sign")
        << "a=-1234567" << widthOf("a=-12") << QStringList{"a=", "-1234567"};
    // At a width of 10 nothing fits, so the formula breaks at every point the breaker allows.
    QTest::newRow("too narrow for any piece: every piece on its own line")
        << "a=b+c" << 10.0 << QStringList{"a=", "b+", "c"};
}

void TestMathLineBreak::breaksWhereAMathematicianWould()
{
    QFETCH(QString, latex);
    QFETCH(double, width);
    QFETCH(QStringList, lines);
    MathBreakableLayout layout =
        MathLayout::layoutForBreaking(MathLayout::parseForDisplay(latex), MathLayout::Fractions::TeX);
    // breakLines rearranges layout.list in place, and linesOf reads back the result.
    MathLineBreaker::breakLines(layout, width);
    QCOMPARE(linesOf(layout.list), lines);
}

void TestMathLineBreak::continuationLinesAreIndentedAndStacked()
{
    const FittedFormula fitted = fitAt1000("1+2+3=4+5+6", widthOf("1+2+3=4"));
    QVERIFY(fitted.fits);
    QCOMPARE(fitted.fontSize, 1000.0);
    const MathDisplayList &list = fitted.list;
    QCOMPARE(list.glyphs[0].x, 0.f);
    // glyphs[6] is the 4, the first glyph of the continuation line, which starts at the indent.
    QCOMPARE(list.glyphs[6].x, float(MathLineBreaker::indent)); // 4
    // Baselines as TeX stacks lines; the list's box covers both.
    QCOMPARE(list.glyphs[6].y, 1200.f);
    QCOMPARE(list.height, MathLayout::typeset(QStringLiteral("1+2+3=")).height);
    QCOMPARE(list.depth, 1200 + MathLayout::typeset(QStringLiteral("4+5+6")).depth);
    QCOMPARE(list.width, std::max(widthOf("1+2+3="), MathLineBreaker::indent + widthOf("4+5+6")));
    // The ink bounds must fit within the width that was asked for.
    QVERIFY(list.bounds().width() <= widthOf("1+2+3=4"));
    // The ink reaches below the second baseline.
    QVERIFY(list.inkRect.bottom() > 1200);
}

void TestMathLineBreak::eachLineOfTheSourceBreaksOnItsOwn()
{
    const FittedFormula fitted = fitAt1000("1=2 \\\\ 4+5+6=7", widthOf("4+5+6="));
    QCOMPARE(linesOf(fitted.list), (QStringList{"1=2", "4+5+6=", "7"}));
    float previous = fitted.list.glyphs.front().y;
    for (const MathDisplayList::Glyph &glyph : fitted.list.glyphs) {
        // Each glyph either shares the previous baseline or lies at least 1200 lower, whether the
        // line ends in the source or by fitting.
        QVERIFY(glyph.y == previous || glyph.y >= previous + 1200);
        previous = glyph.y;
    }
}

void TestMathLineBreak::fractionsMoveWhole()
{
    const char *latex = "x=\\frac{123}{456}+\\frac{7}{8}";
    const MathDisplayList unbroken = MathLayout::typeset(QString::fromUtf8(latex));
    // One unit narrower than the single line forces a break, yet no glyph or bar may be lost.
    const FittedFormula fitted = fitAt1000(latex, unbroken.width - 1);
    QCOMPARE(fitted.list.glyphs.size(), unbroken.glyphs.size());
    QCOMPARE(fitted.list.rules.size(), size_t(2));
    // "x =" stays, the fractions go to the next line together with their bars.
    const auto near = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.01; };
    // The shift of glyphs[2], the first glyph after "x=", must apply to every later glyph and to
    // both bars, so the fractions move as one block.
    const QPointF moved(fitted.list.glyphs[2].x - unbroken.glyphs[2].x,
                        fitted.list.glyphs[2].y - unbroken.glyphs[2].y);
    for (size_t i = 3; i < unbroken.glyphs.size(); ++i)
        QVERIFY(near(QPointF(fitted.list.glyphs[i].x - unbroken.glyphs[i].x,
                             fitted.list.glyphs[i].y - unbroken.glyphs[i].y),
                     moved));
    for (size_t i = 0; i < unbroken.rules.size(); ++i)
        QVERIFY(near(fitted.list.rules[i].rect.topLeft() - unbroken.rules[i].rect.topLeft(), moved));
    // The bar's centre lands on the second line's axis: 1200 down, less the axis height of 250.
    QVERIFY(fitted.list.rules[0].rect.center().y() > 1200 - 250 - 0.01); // on the next axis
}

void TestMathLineBreak::narrowestWidthIsTheWidestUnbreakablePiece()
{
    const auto narrowest = [](const char *latex) {
        return MathLineBreaker::narrowestWidth(MathLayout::layoutForBreaking(
            MathLayout::parseForDisplay(QString::fromUtf8(latex)), MathLayout::Fractions::TeX));
    };
    // A piece after a break carries the indent. With the relation first, the widest piece is the
    // indented number; with the relation last, it is "123456789=" without an indent.
    QCOMPARE(narrowest("x=123456789"), MathLineBreaker::indent + widthOf("123456789"));
    QCOMPARE(narrowest("123456789=x"), widthOf("123456789="));
    QCOMPARE(narrowest("123456"), widthOf("123456"));
}

void TestMathLineBreak::formulaThatFitsIsUnchanged()
{
    for (const char *latex : {"\\frac{20}{ ? } = \\frac{25}{100\\%}",
                              "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25",
                              "x^{2}_{i} + \\sqrt{\\frac{1}{3}} - \\sum_{k=1}^{n} \\binom{n}{k}"}) {
        const MathDisplayList plain = MathLayout::typeset(QString::fromUtf8(latex));
        // The width is exactly the formula's own bounds, so nothing should be broken or scaled.
        const FittedFormula fitted = fitAt1000(latex, plain.bounds().width());
        QCOMPARE(fitted.fontSize, 1000.0);
        QCOMPARE(fitted.list.glyphs.size(), plain.glyphs.size());
        for (size_t i = 0; i < plain.glyphs.size(); ++i)
            QCOMPARE(QPointF(fitted.list.glyphs[i].x, fitted.list.glyphs[i].y),
                     QPointF(plain.glyphs[i].x, plain.glyphs[i].y));
        QCOMPARE(fitted.list.bounds(), plain.bounds());
    }
}

void TestMathLineBreak::pieceWithoutBreakShrinksDownToTheSmallestSize()
{
    // The digits' width in pixels at size 20, since layout units scale by 20/1000.
    const double width = MathLayout::typeset(QStringLiteral("123456789")).bounds().width() * 20 / 1000;
    // A tenth too wide: a tenth smaller, and it fits.
    FittedFormula fitted = FormulaFit::typeset(QStringLiteral("123456789"), width * 0.9, 20, 15);
    QVERIFY(fitted.fits);
    // Nine tenths of the width at size 20 gives size 18.
    QVERIFY(qAbs(fitted.fontSize - 18) < 0.01);
    QVERIFY(fitted.list.bounds().width() * fitted.fontSize / 1000 <= width * 0.9 + 1e-6);
    // Half as wide: no smaller than the smallest size, and it does not fit.
    fitted = FormulaFit::typeset(QStringLiteral("123456789"), width / 2, 20, 15);
    QVERIFY(!fitted.fits);
    // Half the width would need size 10, below the smallest size of 15, so the size stops at 15
    // and fits is false.
    QCOMPARE(fitted.fontSize, 15.0);
    // Breaking comes first: "x =" goes, the number keeps its size if it fits alone.
    const double numberAndIndent =
        (MathLineBreaker::indent + MathLayout::typeset(QStringLiteral("123456789")).bounds().width())
        * 20 / 1000;
    fitted = FormulaFit::typeset(QStringLiteral("x = 123456789"), numberAndIndent + 1, 20, 15);
    QVERIFY(fitted.fits);
    // The number alone on an indented line fits with one pixel to spare, so breaking is enough and
    // the size stays at 20.
    QCOMPARE(fitted.fontSize, 20.0);
}

void TestMathLineBreak::nestedFractionPartsStayAtTextSize()
{
    const QString nested = QStringLiteral("\\frac{\\frac{1}{2}}{\\frac{3}{4}}");
    QCOMPARE(MathLayout::typeset(nested).glyphs[0].scale, 0.7f); // TeX's script size
    // With 1000 pixels of room, the nested parts are drawn at full scale instead of TeX's 0.7.
    const FittedFormula roomy = FormulaFit::typeset(nested, 1000, 20, 15);
    for (const MathDisplayList::Glyph &glyph : roomy.list.glyphs)
        QCOMPARE(glyph.scale, 1.f);
    QCOMPARE(roomy.fontSize, 20.0);
    // Too narrow for that but not for TeX's sizes: TeX's sizes before any shrinking.
    const double texWidth = MathLayout::typeset(nested).bounds().width() * 20 / 1000;
    // Full-scale parts make the formula wider than TeX's sizes do, so at texWidth the fit falls
    // back to the 0.7 scale at size 20 rather than shrinking the font.
    QVERIFY(roomy.list.bounds().width() * 20 / 1000 > texWidth);
    const FittedFormula tight = FormulaFit::typeset(nested, texWidth, 20, 15);
    QCOMPARE(tight.fontSize, 20.0);
    QCOMPARE(tight.list.glyphs[0].scale, 0.7f);
}

QTEST_APPLESS_MAIN(TestMathLineBreak)
#include "tst_mathlinebreak.moc"
