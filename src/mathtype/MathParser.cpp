/*
 * Reads the LaTeX source with a recursive-descent parser that keeps one position and a nesting
 * depth. run() calls parseList once per top-level line. parseInto handles groups, scripts and
 * commands, and parseCommand reads each command's arguments through parseArgument, readRawGroup
 * and readDelimiter. Every problem goes through fail, and unreadable text becomes a Text atom so
 * that parsing always goes on.
 */
#include "mathtype/MathParser.h"

#include "mathtype/MathSymbols.h"

namespace {

// Deeper nesting than this is shown as text (keeps recursion bounded).
constexpr int kMaxDepth = 48;

// What ends the list being read: the end of input, a closing brace, a \right, or the closing
// bracket of a \sqrt degree.
enum class End { Input, Brace, Right, Bracket };

class Parser
{
public:
    explicit Parser(QStringView source) : m_src(source) {}

    MathFormula run()
    {
        do {
            m_newline = false;
            m_result.lines.push_back(parseList(End::Input));
        } while (m_newline);
        return std::move(m_result);
    }

private:
    QStringView m_src;
    qsizetype m_pos = 0;
    int m_depth = 0;
    bool m_newline = false;
    MathFormula m_result;

    bool atEnd() const { return m_pos >= m_src.size(); }
    char16_t peek() const { return m_src[m_pos].unicode(); }

    void fail(qsizetype at, const QString &message)
    {
        // Once an error is recorded, later calls change nothing, so the result names the first
        // problem.
        if (m_result.hasError())
            return;
        m_result.errorPosition = at;
        m_result.error = message;
    }

    void skipSpaces()
    {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_pos;
    }

    static MathAtom textAtom(QString text)
    {
        MathAtom atom;
        atom.kind = MathAtom::Kind::Text;
        atom.text = std::move(text);
        return atom;
    }

    // After a backslash: a run of letters, or one other character.
    QStringView readCommandName()
    {
        // Skips the backslash. Letters are read only while they are ASCII, so "\alpha2" names
        // "alpha" and "\," names ",". A backslash at the end of input gives an empty name.
        ++m_pos;
        const qsizetype start = m_pos;
        if (atEnd())
            return {};
        if (QChar(peek()).isLetter() && peek() < 128) {
            while (!atEnd() && peek() < 128 && QChar(peek()).isLetter())
                ++m_pos;
        } else {
            ++m_pos;
        }
        return m_src.sliced(start, m_pos - start);
    }

    char32_t readCodePoint()
    {
        const QChar c = m_src[m_pos++];
        if (c.isHighSurrogate() && !atEnd() && m_src[m_pos].isLowSurrogate())
            return QChar::surrogateToUcs4(c, m_src[m_pos++]);
        return c.unicode();
    }

    // The character at the current position as an ordinary symbol atom.
    void appendCharacter(MathList &list)
    {
        const MathSymbols::Symbol symbol = MathSymbols::character(readCodePoint());
        MathAtom atom;
        atom.code = symbol.code;
        atom.mathClass = symbol.mathClass;
        list.push_back(std::move(atom));
    }

    MathList parseList(End end)
    {
        MathList list;
        // Past the limit, the rest of the source becomes one text atom and the position jumps to
        // the end, so every enclosing loop stops at once. The depth is restored on both paths.
        if (++m_depth > kMaxDepth) {
            fail(m_pos, QStringLiteral("nested too deeply"));
            list.push_back(textAtom(m_src.sliced(m_pos).toString()));
            m_pos = m_src.size();
            --m_depth;
            return list;
        }
        parseInto(list, end);
        --m_depth;
        return list;
    }

    void parseInto(MathList &list, End end)
    {
        for (;;) {
            skipSpaces();
            if (atEnd()) {
                // Running out of input inside a group or a \left is reported; at top level the end
                // is normal.
                if (end == End::Brace || end == End::Bracket)
                    fail(m_pos, QStringLiteral("missing }"));
                else if (end == End::Right)
                    fail(m_pos, QStringLiteral("missing \\right"));
                return;
            }
            const qsizetype start = m_pos;
            const char16_t c = peek();
            if (c == '}') {
                if (end == End::Brace) {
                    ++m_pos;
                    return;
                }
                fail(start, QStringLiteral("unbalanced }"));
                // Inside a bracket or a \left the brace is left unread, so an enclosing braced
                // group can close on it. At top level it is kept as text.
                if (end != End::Input)
                    return; // let the enclosing group take it
                ++m_pos;
                list.push_back(textAtom(QStringLiteral("}")));
            } else if (c == ']' && end == End::Bracket) {
                ++m_pos;
                return;
            } else if (c == '^' || c == '_') {
                ++m_pos;
                parseScript(list, c == '^', start);
            } else if (c == '{') {
                ++m_pos;
                MathAtom group;
                group.kind = MathAtom::Kind::Group;
                group.args.push_back(parseList(End::Brace));
                list.push_back(std::move(group));
            } else if (c == '\\') {
                const QStringView name = readCommandName();
                if (name == u"\\") {
                    if (end == End::Input) {
                        m_newline = true;
                        return;
                    }
                } else if (name == u"right") {
                    if (end == End::Right) {
                        // Goes back to the backslash so that the \left branch of parseCommand
                        // reads \right and its delimiter itself.
                        m_pos = start;
                        return;
                    }
                    fail(start, QStringLiteral("\\right without \\left"));
                    // A stray \right is kept as text together with its delimiter, if one follows.
                    readDelimiter();
                    list.push_back(textAtom(m_src.sliced(start, m_pos - start).toString()));
                } else {
                    parseCommand(name, start, list);
                }
            } else if (c == '~') {
                ++m_pos;
                MathAtom space;
                space.kind = MathAtom::Kind::Space;
                space.mu = 6;
                list.push_back(std::move(space));
            } else {
                appendCharacter(list);
            }
        }
    }

    void parseScript(MathList &list, bool superscript, qsizetype start)
    {
        // Space and colour atoms take no scripts. When there is no fitting base, or the base
        // already has this script, an empty group becomes the new base: "x^2^3" gives x with 2,
        // then an empty group with 3, and one error.
        const bool attachable = !list.empty() && list.back().kind != MathAtom::Kind::Space
                                && list.back().kind != MathAtom::Kind::Color;
        if (attachable && (superscript ? list.back().hasSuperscript : list.back().hasSubscript))
            fail(start, superscript ? QStringLiteral("double superscript")
                                    : QStringLiteral("double subscript"));
        if (!attachable || (superscript ? list.back().hasSuperscript : list.back().hasSubscript)) {
            MathAtom empty;
            empty.kind = MathAtom::Kind::Group;
            empty.args.emplace_back();
            list.push_back(std::move(empty));
        }
        // The reference stays valid because parseArgument builds its own lists and never appends
        // to list.
        MathAtom &base = list.back();
        MathList argument = parseArgument();
        if (superscript) {
            base.superscript = std::move(argument);
            base.hasSuperscript = true;
        } else {
            base.subscript = std::move(argument);
            base.hasSubscript = true;
        }
    }

    // A braced group or a single token (with its own arguments, as TeX reads \frac12).
    MathList parseArgument()
    {
        skipSpaces();
        // These tokens cannot start an argument, so nothing is consumed and the argument is empty.
        if (atEnd() || peek() == '}' || peek() == '^' || peek() == '_' || peek() == '&') {
            fail(m_pos, QStringLiteral("missing argument"));
            return {};
        }
        if (peek() == '{') {
            ++m_pos;
            return parseList(End::Brace);
        }
        MathList list;
        // A single command can read further arguments, as in \frac\frac..., so this path also
        // counts toward the depth limit.
        if (++m_depth > kMaxDepth) {
            fail(m_pos, QStringLiteral("nested too deeply"));
            list.push_back(textAtom(m_src.sliced(m_pos).toString()));
            m_pos = m_src.size();
        } else if (peek() == '\\') {
            const qsizetype start = m_pos;
            const QStringView name = readCommandName();
            // A line break or \right is not an argument. The position goes back so that the
            // enclosing loop handles it.
            if (name == u"\\" || name == u"right") {
                fail(start, QStringLiteral("missing argument"));
                m_pos = start;
            } else {
                parseCommand(name, start, list);
            }
        } else {
            appendCharacter(list);
        }
        --m_depth;
        return list;
    }

    // The raw text of a braced argument, for \text and \color.
    std::optional<QStringView> readRawGroup()
    {
        skipSpaces();
        if (atEnd() || peek() != '{') {
            fail(m_pos, QStringLiteral("missing {"));
            return std::nullopt;
        }
        const qsizetype start = ++m_pos;
        int level = 0;
        while (!atEnd()) {
            const char16_t c = peek();
            if (c == '\\') {
                // A backslash and the character after it are skipped, so \} does not close the
                // group. The clamp keeps a trailing backslash from stepping past the end.
                m_pos = std::min(m_pos + 2, m_src.size());
                continue;
            }
            if (c == '{')
                ++level;
            // Only the outer closing brace ends the read, and both braces are left out: "{a{b}c}"
            // gives "a{b}c".
            if (c == '}' && level-- == 0)
                return m_src.sliced(start, m_pos++ - start);
            ++m_pos;
        }
        fail(m_pos, QStringLiteral("missing }"));
        // An unclosed group gives the rest of the source.
        return m_src.sliced(start);
    }

    std::optional<char32_t> readDelimiter()
    {
        skipSpaces();
        if (atEnd())
            return std::nullopt;
        const qsizetype start = m_pos;
        std::optional<char32_t> code;
        if (peek() == '\\') {
            readCommandName();
            code = MathSymbols::delimiter(m_src.sliced(start, m_pos - start));
        } else {
            ++m_pos;
            code = MathSymbols::delimiter(m_src.sliced(start, 1));
        }
        // A character or command that is not a delimiter is left unread, so it is parsed as usual
        // afterwards.
        if (!code)
            m_pos = start;
        return code;
    }

    static QString unescapeText(QStringView raw)
    {
        QString text;
        text.reserve(raw.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QChar c = raw[i];
            if (c == u'\\' && i + 1 < raw.size() && !raw[i + 1].isLetter()) {
                text += raw[++i] == u'\\' ? QChar(u' ') : raw[i];
            } else if (c != u'{' && c != u'}') {
                text += c;
            }
        }
        return text;
    }

    void parseCommand(QStringView name, qsizetype start, MathList &list)
    {
        using Kind = MathAtom::Kind;
        MathAtom atom;
        // The symbol table is tried first, then the named spaces, then the commands that take
        // arguments.
        if (const auto symbol = MathSymbols::command(name)) {
            atom.kind = symbol->kind;
            atom.code = symbol->code;
            atom.mathClass = symbol->mathClass;
        } else if (const auto mu = MathSymbols::space(name)) {
            atom.kind = Kind::Space;
            atom.mu = *mu;
        } else if (name == u"frac" || name == u"binom") {
            atom.kind = name == u"frac" ? Kind::Fraction : Kind::Binomial;
            atom.mathClass = MathClass::Inner;
            atom.args.push_back(parseArgument());
            atom.args.push_back(parseArgument());
        } else if (name == u"sqrt") {
            atom.kind = Kind::Radical;
            skipSpaces();
            MathList degree;
            // The degree is read first but stored after the radicand, so args[0] is always the
            // radicand. An empty degree, as in \sqrt[]{x}, is dropped.
            if (!atEnd() && peek() == '[') {
                ++m_pos;
                degree = parseList(End::Bracket);
            }
            atom.args.push_back(parseArgument());
            if (!degree.empty())
                atom.args.push_back(std::move(degree));
        } else if (name == u"left") {
            atom.kind = Kind::Delimited;
            atom.mathClass = MathClass::Inner;
            const auto open = readDelimiter();
            if (!open)
                fail(m_pos, QStringLiteral("missing delimiter after \\left"));
            atom.code = open.value_or(0);
            atom.args.push_back(parseList(End::Right));
            // If the list ended at the end of input instead, no closing delimiter is read and
            // closeCode keeps its default.
            if (!atEnd() && peek() == '\\') { // stopped at \right
                readCommandName();
                const auto close = readDelimiter();
                if (!close)
                    fail(m_pos, QStringLiteral("missing delimiter after \\right"));
                atom.closeCode = close.value_or(0);
            }
        } else if (name == u"text" || name == u"textrm" || name == u"mathrm" || name == u"mbox") {
            atom.kind = Kind::Text;
            atom.text = unescapeText(readRawGroup().value_or(QStringView()));
        } else if (name == u"color") {
            const auto raw = readRawGroup();
            atom.kind = Kind::Color;
            // The braced text is trimmed and read as a colour name. The Color atom takes no
            // argument and sits in the list where the command stands.
            if (raw)
                atom.color = QColor::fromString(raw->trimmed());
            if (!atom.color.isValid()) {
                fail(start, QStringLiteral("unknown colour"));
                // An unknown colour keeps the whole command, up to where reading stopped, as text.
                list.push_back(textAtom(m_src.sliced(start, m_pos - start).toString()));
                return;
            }
        } else {
            // An empty name comes only from a backslash at the end of input.
            fail(start, name.isEmpty() ? QStringLiteral("lone backslash")
                                       : QStringLiteral("unknown command \\") + name.toString());
            list.push_back(textAtom(QLatin1Char('\\') + name.toString()));
            return;
        }
        list.push_back(std::move(atom));
    }
};

} // namespace

MathFormula MathParser::parse(QStringView latex)
{
    return Parser(latex).run();
}
