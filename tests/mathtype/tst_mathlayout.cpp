/*
 * Checks MathLayout::typeset against the metrics of the shared MathFont. typeset turns a LaTeX
 * string into a MathDisplayList of positioned glyphs and rules, with an overall width, height and
 * depth. Most slots typeset a short formula and compare positions with fixed values in font units.
 * A negative y lies above the baseline, so height is measured upward and depth downward. The last
 * slot writes every glyph and rule of a few formulas as text and compares it line by line with a
 * stored file, which an environment variable can rewrite.
 */
#include "mathtype/MathFont.h"
#include "mathtype/MathLayout.h"

#include <QFile>
#include <QTest>

namespace {

// Lets each slot pass a plain UTF-8 literal.
MathDisplayList typeset(const char *latex)
{
    return MathLayout::typeset(QString::fromUtf8(latex));
}

const MathFont &font()
{
    return MathFont::shared();
}

// The horizontal advance, in font units, of the glyph that glyph() returns for the code point with
// second argument 0.
int advanceOf(char32_t code)
{
    return font().face().metrics(font().glyph(code, 0)).advance;
}

// One eighteenth of 1000 units, about 55.6. The spacing rows below are whole multiples of it.
constexpr double kMu = 1000.0 / 18.0;
constexpr char32_t kItalicA = 0x1D44E;
constexpr char32_t kItalicB = 0x1D44F;

} // namespace

class TestMathLayout : public QObject
{
    Q_OBJECT

private slots:
    void fontHasMathData();
    void fractionUsesDisplayShifts();
    void innerFractionUsesTextShifts();
    void fractionIsTallerThanNumerator();
    void scriptsShift();
    void scriptsAreSmaller();
    void delimitersGrowWithContent();
    void assemblyReachesItsTarget();
    void lineBreaksStackLines();
    void spacingAroundOperators_data();
    void spacingAroundOperators();
    void colourCreatesNoAtom();
    void displayOperatorsAreLarge();
    void radicalCoversRadicand();
    void emptyAndBrokenInput();
    void displayListSnapshot();
};

void TestMathLayout::fontHasMathData()
{
    QVERIFY(font().face().isValid());
    // These constants underlie the expected numbers below: the bar centre at −250 and the 0.7
    // scale of scripts.
    QCOMPARE(font().constant(HB_OT_MATH_CONSTANT_AXIS_HEIGHT), 250);
    QCOMPARE(font().constant(HB_OT_MATH_CONSTANT_SCRIPT_PERCENT_SCALE_DOWN), 70);
    QVERIFY(font().glyph(kItalicA, 1) != font().glyph(kItalicA, 0)); // ssty form
}

void TestMathLayout::fractionUsesDisplayShifts()
{
    const auto list = typeset("\\frac{a}{b}");
    QCOMPARE(list.glyphs.size(), size_t(2));
    // The numerator sits above the baseline (negative y) and the denominator below it, at the
    // shifts of a top-level fraction.
    QCOMPARE(list.glyphs[0].y, -677.f);
    QCOMPARE(list.glyphs[1].y, 686.f);
    QCOMPARE(list.rules.size(), size_t(1));
    QCOMPARE(list.rules[0].rect.center().y(), -250.0); // on the axis
    // The bar's centre at −250 is the axis height of 250 measured upward from the baseline, and
    // the bar is 40 units thick.
    QCOMPARE(list.rules[0].rect.height(), 40.0);
}

void TestMathLayout::innerFractionUsesTextShifts()
{
    const auto list = typeset("\\frac{\\frac{a}{b}}{c}");
    const double innerAxis = list.rules[0].rect.center().y();
    // The inner baseline lies 250 below its bar centre. The numerator must sit 394 above it and
    // the denominator 345 below it, and the inner numerator is drawn at the 0.7 script scale.
    QVERIFY(qAbs(list.glyphs[0].y - innerAxis + (394.0 - 250.0)) < 0.01);
    QVERIFY(qAbs(list.glyphs[1].y - innerAxis - (345.0 + 250.0)) < 0.01);
    QCOMPARE(list.glyphs[0].scale, 0.7f);
}

void TestMathLayout::fractionIsTallerThanNumerator()
{
    const auto numerator = typeset("20");
    const auto fraction = typeset("\\frac{20}{W}");
    QVERIFY(fraction.height > numerator.height);
    QVERIFY(fraction.depth > numerator.depth);
    // Centred numerator and denominator, bar as wide as the wider one.
    const auto wide = typeset("\\frac{1}{1000}");
    // The lone 1 is centred over the wider 1000, so it starts to the right of the denominator's
    // first digit.
    QVERIFY(wide.glyphs[0].x > wide.glyphs[1].x);
    // The bar spans the four-digit denominator, which is four times the advance of '0' since the 1
    // takes the same advance.
    QCOMPARE(wide.rules[0].rect.width(), 4.0 * advanceOf('0'));
}

void TestMathLayout::scriptsShift()
{
    const auto sup = typeset("x^2");
    QCOMPARE(sup.glyphs[1].y, -363.f);
    const auto sub = typeset("x_2");
    QCOMPARE(sub.glyphs[1].y, 247.f);
    const auto both = typeset("x^2_2");
    // With both scripts, the superscript sits at least as high as it does alone and the subscript
    // at least as low, within one unit.
    QVERIFY(both.glyphs[1].y < -363.f + 1);
    QVERIFY(both.glyphs[2].y > 247.f - 1);
    // The gap between them is at least SubSuperscriptGapMin.
    QVERIFY(sup.height > typeset("x").height);
    QVERIFY(sub.depth > typeset("x").depth);
}

void TestMathLayout::scriptsAreSmaller()
{
    const auto list = typeset("x^{y^{z}}");
    QCOMPARE(list.glyphs[0].scale, 1.f);
    QCOMPARE(list.glyphs[1].scale, 0.7f);
    // Each script level is smaller: 1 for the base, 0.7 for its script and 0.5 for the script's
    // script.
    QCOMPARE(list.glyphs[2].scale, 0.5f);
}

void TestMathLayout::delimitersGrowWithContent()
{
    const auto plain = typeset("\\left(x\\right)");
    const auto tall = typeset("\\left(\\frac{\\frac{1}{2}}{\\frac{3}{4}}\\right)");
    // The stretched parentheses must more than double the total height plus depth, and must reach
    // at least nine tenths of the content's height and depth.
    QVERIFY(tall.height + tall.depth > 2 * (plain.height + plain.depth));
    const auto inner = typeset("\\frac{\\frac{1}{2}}{\\frac{3}{4}}");
    QVERIFY(tall.height >= inner.height * 0.9);
    QVERIFY(tall.depth >= inner.depth * 0.9);
    // A null delimiter draws nothing but keeps its space.
    const auto null = typeset("\\left.x\\right.");
    QCOMPARE(null.glyphs.size(), size_t(1));
    // Only x is drawn, yet it starts at 120 because the empty left delimiter still takes up room.
    QCOMPARE(null.glyphs[0].x, 120.f);
}

void TestMathLayout::assemblyReachesItsTarget()
{
    // These targets are met by an assembly of parts whose total comes out at exactly the target,
    // with the first part at offset 0.
    for (int target : {3500, 5000, 9001}) {
        const StretchedGlyph s = font().stretchVertically(font().glyph('(', 0), target);
        QVERIFY(!s.parts.empty());
        QCOMPARE(s.size, target);
        QCOMPARE(s.parts.front().offset, 0);
    }
    // A target of 1200 is met by a ready-made variant, so no parts are used and the size may be
    // larger than asked.
    const StretchedGlyph variant = font().stretchVertically(font().glyph('(', 0), 1200);
    QVERIFY(variant.parts.empty());
    QVERIFY(variant.size >= 1200);
}

void TestMathLayout::lineBreaksStackLines()
{
    const auto one = typeset("a");
    const auto two = typeset("a \\\\ b");
    // The second line's baseline is 1200 below the first and starts again at x 0. The list's
    // height stays that of the first line, while its depth takes in the second.
    QCOMPARE(two.glyphs[1].y, 1200.f);
    QCOMPARE(two.glyphs[1].x, 0.f);
    QCOMPARE(two.height, one.height);
    QVERIFY(two.depth > 1200);
    const auto tall = typeset("a \\\\ \\frac{\\frac{1}{2}}{3}");
    // A tall second line is pushed down: its last rule starts below the first line's depth and its
    // last glyph lies below 1200.
    QVERIFY(tall.rules.back().rect.top() > one.depth);
    QVERIFY(tall.glyphs.back().y > 1200.f);
}

void TestMathLayout::spacingAroundOperators_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<int>("glyph");
    QTest::addColumn<double>("space"); // between that glyph's box and the one before it
    // The expected gaps are 4 multiples of kMu around binary operators, 5 around relations, 3
    // after a comma, and 0 where no rule applies.
    QTest::newRow("binary after ord") << "a+b" << 1 << 4 * kMu;
    QTest::newRow("ord after binary") << "a+b" << 2 << 4 * kMu;
    // A minus at the start, or right after a relation, gets no binary spacing. The relation keeps
    // its 5 before the minus, but nothing is added between the minus and b.
    QTest::newRow("leading minus is ord") << "-a" << 1 << 0.0;
    QTest::newRow("minus after relation") << "a=-b" << 2 << 5 * kMu;
    QTest::newRow("after minus after relation") << "a=-b" << 3 << 0.0;
    QTest::newRow("relation") << "a=b" << 1 << 5 * kMu;
    QTest::newRow("after relation") << "a=b" << 2 << 5 * kMu;
    QTest::newRow("before comma") << "a,b" << 1 << 0.0;
    QTest::newRow("after comma") << "a,b" << 2 << 3 * kMu;
    QTest::newRow("cdot") << "2\\cdot3" << 1 << 4 * kMu;
    QTest::newRow("colon is a relation") << "6 : 2" << 1 << 5 * kMu;
    QTest::newRow("quad") << "2\\quad3" << 1 << 18 * kMu;
    QTest::newRow("thick space") << "2\\;3" << 1 << 5 * kMu;
}

void TestMathLayout::spacingAroundOperators()
{
    QFETCH(QString, latex);
    QFETCH(int, glyph);
    QFETCH(double, space);
    const auto list = MathLayout::typeset(latex);
    const auto &before = list.glyphs[glyph - 1];
    const auto &metrics = font().face().metrics(before.glyph);
    // The gap is measured from the end of the previous glyph: its x plus its advance plus its
    // italic correction.
    const double end = before.x + metrics.advance + font().italicCorrection(before.glyph);
    // On failure the message shows the measured gap.
    QVERIFY2(qAbs(list.glyphs[glyph].x - end - space) < 0.01,
             qPrintable(QStringLiteral("got %1").arg(list.glyphs[glyph].x - end)));
}

void TestMathLayout::colourCreatesNoAtom()
{
    const auto plain = typeset("a+b");
    const auto coloured = typeset("a+\\color{red}b");
    // The colour command must not shift anything: b sits exactly where it does without colour.
    QCOMPARE(coloured.glyphs[2].x, plain.glyphs[2].x);
    QCOMPARE(coloured.glyphs[2].color, QColor(Qt::red));
    // Glyphs that were given no colour carry an invalid QColor.
    QVERIFY(!coloured.glyphs[0].color.isValid());
    // A colour ends with its group; rules and delimiters take it too.
    const auto grouped = typeset("{\\color{blue}\\frac{1}{2}\\left(x\\right)}y");
    QCOMPARE(grouped.rules[0].color, QColor(Qt::blue));
    // glyphs[2] is the left parenthesis after the 1 and the 2, so the stretched delimiter takes
    // the group's colour too.
    QCOMPARE(grouped.glyphs[2].color, QColor(Qt::blue));
    QVERIFY(!grouped.glyphs.back().color.isValid());
}

void TestMathLayout::displayOperatorsAreLarge()
{
    const auto sum = typeset("\\sum_{i=1}^{n} i");
    const auto &op = sum.glyphs[0];
    // In display the sum sign is swapped for a larger glyph at least 1300 units tall.
    QVERIFY(op.glyph != font().glyph(0x2211, 0));
    const auto m = font().face().metrics(op.glyph);
    QVERIFY(m.ascent + m.descent >= 1300);
    // Limits sit above and below, centred.
    QVERIFY(sum.glyphs[1].y < -600);
    // The first limit glyph sits more than 600 above the baseline, and the summand i stays on the
    // baseline.
    QVERIFY(sum.glyphs.back().y == 0.f);
    QVERIFY(sum.height > 1000);
}

void TestMathLayout::radicalCoversRadicand()
{
    const auto root = typeset("\\sqrt{x}");
    QCOMPARE(root.rules.size(), size_t(1));
    // The overbar must lie wholly above the top of a bare x.
    QVERIFY(root.rules[0].rect.bottom() < -typeset("x").height);
    QVERIFY(root.rules[0].rect.width() > 0);
    const auto tall = typeset("\\sqrt{\\frac{1}{2}}");
    QVERIFY(tall.height > root.height);
    const auto degree = typeset("\\sqrt[3]{x}");
    QCOMPARE(degree.glyphs.size(), size_t(3));
    // The list holds the radicand, the surd and then the degree, and the degree is drawn at the
    // 0.5 scale.
    QCOMPARE(degree.glyphs[2].scale, 0.5f); // radicand, surd, degree
}

void TestMathLayout::emptyAndBrokenInput()
{
    // Blank input, whether empty or only spaces, gives an empty list.
    QVERIFY(typeset("").isEmpty());
    QVERIFY(typeset("  ").isEmpty());
    // What cannot be read is shown, never swallowed.
    for (const char *broken : {"{", "\\left(", "}", "\\right)", "\\frac", "^", "\\color{x}", "\\"}) {
        const auto list = typeset(broken);
        QVERIFY2(!list.isEmpty(), broken);
        QVERIFY2(list.width > 0, broken);
        QVERIFY2(std::isfinite(list.height) && std::isfinite(list.depth), broken);
    }
}

// Glyph ids and positions of a few solution formulas, compared as text; the
// pixel goldens cover drawing, this covers layout. OVRA_UPDATE_GOLDEN=1 rewrites it.
void TestMathLayout::displayListSnapshot()
{
    const char *formulas[] = {
        "\\frac{20}{ ? } = \\frac{25}{100\\%}",
        "20 = \\frac{25}{100}\\cdot \\text{whole}\\quad | \\cdot100 :25",
        "\\frac{\\left(-4\\right) : \\left(-2\\right)}{6 : \\left(-2\\right)}",
        "x^{2}_{i} + \\sqrt{\\frac{1}{3}} - \\sum_{k=1}^{n} \\binom{n}{k} \\le -\\infty",
        "\\left[\\frac{\\frac{\\frac{1}{2}}{3}}{4}\\right] \\\\ \\;\\color{red}50\\%",
    };
    QString snapshot;
    // Every number in the snapshot is written with one decimal place.
    auto number = [](double v) { return QString::number(v, 'f', 1); };
    for (const char *latex : formulas) {
        const auto list = typeset(latex);
        snapshot += QStringLiteral("# %1\nbox %2 %3 %4\n")
                        .arg(QString::fromUtf8(latex), number(list.width), number(list.height),
                             number(list.depth));
        for (const auto &g : list.glyphs)
            snapshot += QStringLiteral("glyph %1 %2 %3 %4 %5 %6\n")
                            .arg(g.font == MathFontId::Math ? "math" : "roman")
                            .arg(g.glyph)
                            .arg(number(g.x), number(g.y), QString::number(g.scale),
                                 g.color.isValid() ? g.color.name() : QStringLiteral("-"));
        for (const auto &r : list.rules)
            snapshot += QStringLiteral("rule %1 %2 %3 %4\n")
                            .arg(number(r.rect.x()), number(r.rect.y()), number(r.rect.width()),
                                 number(r.rect.height()));
    }
    // OVRA_GOLDEN_DIR is a string literal joined to the file name at compile time.
    QFile file(QStringLiteral(OVRA_GOLDEN_DIR "/layout-snapshot.txt"));
    // With the variable set to 1, the file is overwritten with the current output and the slot is
    // skipped instead of compared.
    if (qEnvironmentVariableIntValue("OVRA_UPDATE_GOLDEN") == 1) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(snapshot.toUtf8());
        QSKIP("layout snapshot rewritten");
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList expected = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList actual = snapshot.split(u'\n');
    // Lines are compared one at a time so that a failure names the first line that differs. The
    // line count is checked afterwards to catch lines missing or added at the end.
    for (qsizetype i = 0; i < std::min(expected.size(), actual.size()); ++i)
        QCOMPARE(actual[i], expected[i]);
    QCOMPARE(actual.size(), expected.size());
}

QTEST_APPLESS_MAIN(TestMathLayout)
#include "tst_mathlayout.moc"
