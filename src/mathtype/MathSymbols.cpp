/*
 * Maps math-mode input to code points and spacing classes. character() handles a typed character
 * directly, and command() looks a command name up in a table that is built on first use. space()
 * gives the width of a spacing command in mu, and delimiter() resolves the token after \left or
 * \right. The only shared state is that read-only table, so the functions can be called in any
 * order.
 */
#include "mathtype/MathSymbols.h"

#include <QHash>

namespace MathSymbols {

namespace {

using K = MathAtom::Kind;
using C = MathClass;

const QHash<QString, Symbol> &commandTable()
{
    // An immediately run lambda fills a function-local static, so the table is built once, on the
    // first lookup, even if the first calls come at the same time.
    static const QHash<QString, Symbol> table = [] {
        QHash<QString, Symbol> t;
        const char *lowerGreek[] = {"alpha", "beta", "gamma", "delta", "varepsilon", "zeta", "eta",
                                    "theta", "iota", "kappa", "lambda", "mu", "nu", "xi",
                                    "omicron", "pi", "rho", "varsigma", "sigma", "tau", "upsilon",
                                    "varphi", "chi", "psi", "omega"};
        // The bound must equal the array's 25 names. Each name's code is its index past 0x1D6FC,
        // so "gamma" at index 2 gets 0x1D6FE. The variant forms outside this run are inserted one
        // by one below.
        for (int i = 0; i < 25; ++i)
            t.insert(QString::fromLatin1(lowerGreek[i]), {char32_t(0x1D6FC + i), C::Ord});
        t.insert(QStringLiteral("epsilon"), {0x1D716, C::Ord});
        t.insert(QStringLiteral("vartheta"), {0x1D717, C::Ord});
        t.insert(QStringLiteral("varkappa"), {0x1D718, C::Ord});
        t.insert(QStringLiteral("phi"), {0x1D719, C::Ord});
        t.insert(QStringLiteral("varrho"), {0x1D71A, C::Ord});
        t.insert(QStringLiteral("varpi"), {0x1D71B, C::Ord});
        const std::pair<const char *, char32_t> upperGreek[] = {
            {"Gamma", 0x393}, {"Delta", 0x394}, {"Theta", 0x398}, {"Lambda", 0x39B},
            {"Xi", 0x39E},    {"Pi", 0x3A0},    {"Sigma", 0x3A3}, {"Upsilon", 0x3A5},
            {"Phi", 0x3A6},   {"Psi", 0x3A8},   {"Omega", 0x3A9}};
        for (const auto &[name, code] : upperGreek)
            t.insert(QString::fromLatin1(name), {code, C::Ord});
        // Some names are aliases sharing one code and class, such as "le"/"leq" and
        // "to"/"rightarrow". All of these keep the default Char kind; only the three entries below
        // are large operators.
        const std::tuple<const char *, char32_t, C> others[] = {
            {"cdot", 0x22C5, C::Bin},   {"times", 0xD7, C::Bin},     {"div", 0xF7, C::Bin},
            {"pm", 0xB1, C::Bin},       {"mp", 0x2213, C::Bin},      {"ast", 0x2217, C::Bin},
            {"le", 0x2264, C::Rel},     {"leq", 0x2264, C::Rel},     {"ge", 0x2265, C::Rel},
            {"geq", 0x2265, C::Rel},    {"ne", 0x2260, C::Rel},      {"neq", 0x2260, C::Rel},
            {"approx", 0x2248, C::Rel}, {"equiv", 0x2261, C::Rel},   {"sim", 0x223C, C::Rel},
            {"to", 0x2192, C::Rel},     {"rightarrow", 0x2192, C::Rel},
            {"Rightarrow", 0x21D2, C::Rel}, {"Leftrightarrow", 0x21D4, C::Rel},
            {"in", 0x2208, C::Rel},     {"lt", '<', C::Rel},         {"gt", '>', C::Rel},
            {"infty", 0x221E, C::Ord},  {"%", '%', C::Ord},          {"$", '$', C::Ord},
            {"#", '#', C::Ord},         {"&", '&', C::Ord},          {"_", '_', C::Ord},
            {"{", '{', C::Open},        {"}", '}', C::Close},        {"|", 0x2016, C::Ord},
            {"ldots", 0x2026, C::Inner}, {"cdots", 0x22EF, C::Inner}, {"dots", 0x2026, C::Inner},
            {"prime", 0x2032, C::Ord},  {"partial", 0x1D715, C::Ord}, {"degree", 0xB0, C::Ord},
            {"circ", 0x2218, C::Bin},   {"langle", 0x27E8, C::Open}, {"rangle", 0x27E9, C::Close}};
        for (const auto &[name, code, cls] : others)
            t.insert(QString::fromLatin1(name), {code, cls});
        t.insert(QStringLiteral("sum"), {0x2211, C::Op, K::LargeOp});
        t.insert(QStringLiteral("prod"), {0x220F, C::Op, K::LargeOp});
        t.insert(QStringLiteral("int"), {0x222B, C::Op, K::LargeOp});
        return t;
    }();
    return table;
}

} // namespace

Symbol character(char32_t c)
{
    // Lowercase letters map to consecutive codes from 0x1D44E, so 'c' gives 0x1D450, except 'h',
    // which takes 0x210E. Uppercase follows the same pattern from 0x1D434, so 'B' gives 0x1D435.
    if (c >= 'a' && c <= 'z')
        return {c == 'h' ? char32_t(0x210E) : char32_t(0x1D44E + (c - 'a')), C::Ord};
    if (c >= 'A' && c <= 'Z')
        return {char32_t(0x1D434 + (c - 'A')), C::Ord};
    // The class depends on the character alone, so '-' is always Bin here. Some inputs are
    // normalised: '-' and 0x2212 both give 0x2212, the apostrophe gives the same 0x2032 as \prime,
    // and 0x3C0 gives 0x1D70B, the code the table assigns to \pi (0x1D6FC + 15). Anything
    // unlisted, digits included, passes through as Ord.
    switch (c) {
    case '+': return {'+', C::Bin};
    case '-': case 0x2212: return {0x2212, C::Bin};
    case '*': return {0x2217, C::Bin};
    case 0xB7: case 0x22C5: return {0x22C5, C::Bin};
    case 0xD7: case 0xF7: case 0xB1: return {c, C::Bin};
    case '=': case '<': case '>': case ':': return {c, C::Rel};
    case 0x2264: case 0x2265: case 0x2260: case 0x2248: return {c, C::Rel};
    case '(': case '[': return {c, C::Open};
    case ')': case ']': case '?': case '!': return {c, C::Close};
    case ',': case ';': return {c, C::Punct};
    case '\'': return {0x2032, C::Ord};
    case 0x3C0: return {0x1D70B, C::Ord};
    default: return {c, C::Ord};
    }
}

std::optional<Symbol> command(QStringView name)
{
    const auto &table = commandTable();
    // The table is keyed by QString, so each lookup copies the view. An unknown name gives
    // nullopt, not a default symbol.
    auto it = table.constFind(name.toString());
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<int> space(QStringView name)
{
    // "qquad" is twice "quad". "!" is negative, so it pulls its neighbours 3 mu closer, and ":"
    // and ">" are synonyms.
    if (name == u"quad") return 18;
    if (name == u"qquad") return 36;
    if (name == u";") return 5;
    if (name == u":" || name == u">") return 4;
    if (name == u",") return 3;
    if (name == u"!") return -3;
    if (name == u" ") return 6;
    return std::nullopt;
}

std::optional<char32_t> delimiter(QStringView token)
{
    // A one-character token is accepted only from this short list; "." gives 0 for an empty
    // delimiter. Any other single character gives nullopt without reaching the named table, whose
    // names all begin with a backslash. An empty token falls through and matches nothing.
    if (token.size() == 1) {
        switch (token[0].unicode()) {
        case '.': return 0;
        case '(': case ')': case '[': case ']': case '|': case '/': return token[0].unicode();
        default: return std::nullopt;
        }
    }
    // Names must include the leading backslash, so "\\langle" matches but "langle" gives nullopt.
    const std::pair<const char16_t *, char32_t> named[] = {
        {u"\\{", '{'},          {u"\\}", '}'},           {u"\\lbrace", '{'},
        {u"\\rbrace", '}'},     {u"\\|", 0x2016},        {u"\\vert", '|'},
        {u"\\Vert", 0x2016},    {u"\\langle", 0x27E8},   {u"\\rangle", 0x27E9},
        {u"\\lfloor", 0x230A},  {u"\\rfloor", 0x230B},   {u"\\lceil", 0x2308},
        {u"\\rceil", 0x2309},   {u"\\lbrack", '['},      {u"\\rbrack", ']'}};
    for (const auto &[name, code] : named)
        if (token == QStringView(name))
            return code;
    return std::nullopt;
}

} // namespace MathSymbols
