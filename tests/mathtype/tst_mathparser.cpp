/*
 * Checks that MathParser::parse turns a small LaTeX subset into the expected atom tree, and that
 * it recovers from malformed input while recording an error and its position. The helper functions
 * serialise a MathFormula into a compact string: dump joins the lines, dumpList joins the atoms,
 * dumpAtom writes one atom with its scripts, and dumpCode writes one character. Each data-driven
 * test compares that string with a literal. A separate test checks the math class of each atom.
 * Another test makes sure very deep nesting ends in an error rather than unbounded recursion.
 */
#include "mathtype/MathParser.h"

#include <QTest>

namespace {

// Declared ahead because dumpAtom and dumpList call each other: a fraction's arguments are lists,
// and those lists hold atoms.
QString dumpList(const MathList &list);

// Turns a code point back into a readable token, so the expected strings can be written in plain
// ASCII; code 0 prints as ".", which is how an empty delimiter side appears.
QString dumpCode(char32_t code)
{
    if (code == 0)
        return QStringLiteral(".");
    // Subtracting the start of the range gives the letter offset, e.g. 0x1D450 - 0x1D44E = 2,
    // which prints 'c'; the capital range below works the same way.
    if (code >= 0x1D44E && code <= 0x1D467)
        return QChar(char16_t('a' + (code - 0x1D44E)));
    // This code point is checked on its own and prints as a plain h.
    if (code == 0x210E)
        return QStringLiteral("h");
    if (code >= 0x1D434 && code <= 0x1D44D)
        return QChar(char16_t('A' + (code - 0x1D434)));
    // This sign prints as an ASCII hyphen, so expected trees such as "left(-5right)" read
    // naturally.
    if (code == 0x2212)
        return QStringLiteral("-");
    if (code < 128)
        return QChar(char16_t(code));
    // Any other code point prints as lowercase hex without leading zeros, e.g. \cdot's 0x22C5
    // becomes "#22c5".
    return QStringLiteral("#%1").arg(quint32(code), 0, 16);
}

// A compact text form of the tree, e.g. frac{1}{2}=x^{2}.
QString dumpAtom(const MathAtom &a)
{
    using K = MathAtom::Kind;
    QString s;
    switch (a.kind) {
    case K::Char: s = dumpCode(a.code); break;
    case K::Text: s = QStringLiteral("text{%1}").arg(a.text); break;
    case K::Fraction: s = QStringLiteral("frac{%1}{%2}").arg(dumpList(a.args[0]), dumpList(a.args[1])); break;
    case K::Binomial: s = QStringLiteral("binom{%1}{%2}").arg(dumpList(a.args[0]), dumpList(a.args[1])); break;
    case K::Radical:
        // args[1] holds the index and args[0] the radicand, so the two are swapped when printed;
        // \sqrt[3]{x} gives sqrt[3]{x}.
        s = a.args.size() > 1 ? QStringLiteral("sqrt[%1]{%2}").arg(dumpList(a.args[1]), dumpList(a.args[0]))
                              : QStringLiteral("sqrt{%1}").arg(dumpList(a.args[0]));
        break;
    case K::Delimited:
        // The opening side comes from code and the closing side from closeCode, either of which
        // may be 0 and print as ".".
        s = QStringLiteral("left%1%2right%3").arg(dumpCode(a.code), dumpList(a.args[0]), dumpCode(a.closeCode));
        break;
    case K::Group: s = QStringLiteral("{%1}").arg(dumpList(a.args[0])); break;
    case K::LargeOp: s = QStringLiteral("op") + dumpCode(a.code); break;
    case K::Space: s = QStringLiteral("space%1").arg(a.mu); break;
    case K::Color: s = QStringLiteral("color(%1)").arg(a.color.name()); break;
    }
    // The superscript is always written before the subscript, whatever the source order, so
    // \sum_{i=1}^{n} dumps as op#2211^{n}_{i=1}.
    if (a.hasSuperscript)
        s += QStringLiteral("^{%1}").arg(dumpList(a.superscript));
    if (a.hasSubscript)
        s += QStringLiteral("_{%1}").arg(dumpList(a.subscript));
    return s;
}

QString dumpList(const MathList &list)
{
    QString s;
    for (const auto &a : list)
        s += dumpAtom(a);
    return s;
}

QString dump(const MathFormula &f)
{
    QStringList lines;
    for (const auto &line : f.lines)
        lines << dumpList(line);
    return lines.join(QStringLiteral(" \\\\ "));
}

} // namespace

class TestMathParser : public QObject
{
    Q_OBJECT

private slots:
    void readsTheSubset_data();
    void readsTheSubset();
    void recoversFromErrors_data();
    void recoversFromErrors();
    void classifiesAtoms();
    void deepNestingStaysBounded();
};

// Every row here must parse with no error; the tree column also shows how spacing commands are
// stored, e.g. \quad as space18 and \; as space5.
void TestMathParser::readsTheSubset_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("tree");
    QTest::newRow("given values") << "\\frac{20}{ ? } = \\frac{25}{100}" << "frac{20}{?}=frac{25}{100}";
    QTest::newRow("convert") << "\\frac{20}{W} = \\frac{25}{100}\\quad| \\cdot W"
                             << "frac{20}{W}=frac{25}{100}space18|#22c5W";
    QTest::newRow("cancel") << "\\frac{6 : 2}{8 : 2}" << "frac{6:2}{8:2}";
    QTest::newRow("parentheses") << "\\left(-5\\right)" << "left(-5right)";
    QTest::newRow("other delimiters") << "\\left[ x \\right| \\left\\{ y \\right." << "left[xright|left{yright.";
    QTest::newRow("infinity") << "-\\infty" << "-#221e";
    QTest::newRow("colour") << "\\;\\color{red}x" << "space5color(#ff0000)x";
    QTest::newRow("scripts") << "x^{2}_1 + a_{i}" << "x^{2}_{1}+a_{i}";
    // A script with no base gets an empty group as its nucleus, shown as {}.
    QTest::newRow("script on nothing") << "^2" << "{}^{2}";
    QTest::newRow("radicals") << "\\sqrt{2}\\sqrt[3]{x}" << "sqrt{2}sqrt[3]{x}";
    QTest::newRow("operators") << "\\sum_{i=1}^{n} \\prod_k" << "op#2211^{n}_{i=1}op#220f_{k}";
    QTest::newRow("binomial") << "\\binom{n}{k}" << "binom{n}{k}";
    // Without braces, each argument takes a single token, so \frac12 reads 1 and 2 as separate
    // arguments.
    QTest::newRow("single-token arguments") << "\\frac12" << "frac{1}{2}";
    QTest::newRow("text with escapes") << "\\text{50\\% of it}" << "text{50% of it}";
    QTest::newRow("relations") << "a \\le b < c" << "a#2264b<c";
    QTest::newRow("greek") << "\\alpha\\pi\\Omega" << "#1d6fc#1d70b#3a9";
    QTest::newRow("line breaks") << "a \\\\ b\\\\" << "a \\\\ b \\\\ ";
    QTest::newRow("per cent") << "25\\%" << "25%";
}

// The tree is compared before the error check, so a failing row shows the differing dump first.
void TestMathParser::readsTheSubset()
{
    QFETCH(QString, latex);
    QFETCH(QString, tree);
    const MathFormula f = MathParser::parse(latex);
    QCOMPARE(dump(f), tree);
    QVERIFY2(!f.hasError(), qPrintable(f.error));
}

// errorPosition is the index in the input string of the first problem; for unclosed or missing
// pieces it is the input's length, e.g. "\frac{1}{2" has 10 characters and reports 10.
void TestMathParser::recoversFromErrors_data()
{
    QTest::addColumn<QString>("latex");
    QTest::addColumn<QString>("tree");
    QTest::addColumn<int>("errorPosition");
    QTest::newRow("unknown command") << "\\foo + 1" << "text{\\foo}+1" << 0;
    QTest::newRow("unclosed group") << "\\frac{1}{2" << "frac{1}{2}" << 10;
    // The stray brace at index 1 is kept as a text atom holding "}", which dumps as text{}}, and
    // parsing carries on with +2.
    QTest::newRow("extra brace") << "1}+2" << "1text{}}+2" << 1;
    QTest::newRow("lone right") << "x \\right) y" << "xtext{\\right)}y" << 2;
    QTest::newRow("left without right") << "\\left( x" << "left(xright." << 8;
    QTest::newRow("missing script") << "x^" << "x^{}" << 2;
    // The second ^ at index 3 cannot attach to x again, so it starts a new empty-based script
    // {}^{3}.
    QTest::newRow("double superscript") << "x^2^3" << "x^{2}{}^{3}" << 3;
    QTest::newRow("unknown colour") << "\\color{nosuch}x" << "text{\\color{nosuch}}x" << 0;
    QTest::newRow("lone backslash") << "1\\" << "1text{\\}" << 1;
    // The } at index 9 closes the outer group first, so the open \left is closed there with an
    // empty "." side.
    QTest::newRow("brace inside left") << "{\\left( a}b" << "{left(aright.}b" << 9;
    QTest::newRow("missing fraction argument") << "\\frac{1}" << "frac{1}{}" << 8;
}

// Bad input must still yield a usable tree, and it must also set a non-empty error message at the
// expected position.
void TestMathParser::recoversFromErrors()
{
    QFETCH(QString, latex);
    QFETCH(QString, tree);
    QFETCH(int, errorPosition);
    const MathFormula f = MathParser::parse(latex);
    QCOMPARE(dump(f), tree);
    QVERIFY(f.hasError());
    QVERIFY(!f.error.isEmpty());
    QCOMPARE(f.errorPosition, errorPosition);
}

void TestMathParser::classifiesAtoms()
{
    // The ten characters give ten atoms; by the table, '?' is classed as Close and ':' as Rel.
    const MathFormula f = MathParser::parse(QStringLiteral("a+b=c,?(\\cdot:"));
    const MathClass expected[] = {MathClass::Ord, MathClass::Bin, MathClass::Ord, MathClass::Rel,
                                  MathClass::Ord, MathClass::Punct, MathClass::Close,
                                  MathClass::Open, MathClass::Bin, MathClass::Rel};
    // The length is checked first so that indexing expected[i] against the line cannot run past
    // the parsed atoms.
    QCOMPARE(f.lines.at(0).size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        QCOMPARE(int(f.lines[0][i].mathClass), int(expected[i]));
}

void TestMathParser::deepNestingStaysBounded()
{
    // 5000 nested groups must end in an error whose message mentions depth, rather than in
    // unbounded recursion.
    const QString deep = QString(5000, u'{') + QStringLiteral("x") + QString(5000, u'}');
    const MathFormula f = MathParser::parse(deep);
    QVERIFY(f.hasError());
    QVERIFY(f.error.contains(QStringLiteral("deep")));
    // 3000 carets chain scripts on empty bases, which is another nesting path that must also be
    // cut off with an error.
    const MathFormula scripts = MathParser::parse(QString(3000, u'^'));
    QVERIFY(scripts.hasError());
}

// The parser needs no application object, so the test runs without creating one.
QTEST_APPLESS_MAIN(TestMathParser)
#include "tst_mathparser.moc"
