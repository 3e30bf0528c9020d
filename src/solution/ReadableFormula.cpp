/*
 * Turns LaTeX into one line of plain text in two passes. FormulaReader walks the source one
 * character at a time, recursing into braces and command arguments, and expands the few commands
 * it knows. readableFormula then collapses whitespace and removes any space before ";" or ",". The
 * reader holds a reference to the input and a single position that every nested read advances.
 */
#include "solution/ReadableFormula.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Reads one formula left to right; groups in braces are read as a whole.
class FormulaReader
{
public:
    explicit FormulaReader(const QString &latex) : m_latex(latex) {}

    QString readAll()
    {
        QString text;
        while (m_position < m_latex.size())
            text += readItem();
        return text;
    }

private:
    QString readItem()
    {
        // The post-increment consumes the character before it is dispatched.
        const QChar c = m_latex[m_position++];
        if (c == u'{')
            return readGroupRest();
        // A closing brace that no readGroupRest consumed is dropped.
        if (c == u'}')
            return {};
        if (c == u'\\')
            return readCommand();
        // x^2 reads as x^2, and x^{n+1} reads as x^(n+1).
        if (c == u'^')
            return QStringLiteral("^") + parenthesised(readArgument());
        if (c == u'|')
            return QStringLiteral(" | ");
        return QString(c);
    }

    // After "{": everything up to the matching "}".
    QString readGroupRest()
    {
        QString text;
        while (m_position < m_latex.size() && m_latex[m_position] != u'}')
            text += readItem();
        // Steps over the closing brace. On unterminated input it moves one past the end, which
        // every position < size check tolerates.
        ++m_position;
        return text;
    }

    QString readArgument()
    {
        // Skipping spaces lets "\frac 12" read 1 and 2 as separate arguments and give 1/2.
        while (m_position < m_latex.size() && m_latex[m_position].isSpace())
            ++m_position;
        // At the end of input the argument is empty, so a trailing \sqrt gives just √.
        return m_position < m_latex.size() ? readItem() : QString();
    }

    QString readCommand()
    {
        // A lone backslash at the end yields nothing.
        if (m_position >= m_latex.size())
            return {};
        const QChar first = m_latex[m_position];
        if (!first.isLetter()) {
            ++m_position;
            // A double backslash (line break) gives "; " and a backslash-space gives a space.
            // Others, such as \% or \{, give the character itself, not a group.
            return first == u'\\' ? QStringLiteral("; ") : first == u' ' ? QStringLiteral(" ") : QString(first);
        }
        const qsizetype start = m_position;
        // A command name is the longest run of letters, so "\pix" reads as "pix", not π followed
        // by x.
        while (m_position < m_latex.size() && m_latex[m_position].isLetter())
            ++m_position;
        const QString name = m_latex.mid(start, m_position - start);

        if (name == QLatin1String("frac")) {
            const QString numerator = readArgument();
            const QString denominator = readArgument();
            // \frac{20}{\text{whole}} gives 20/whole; \frac{1}{2+3} gives 1/(2+3).
            return parenthesised(numerator) + u'/' + parenthesised(denominator);
        }
        if (name == QLatin1String("sqrt"))
            return QStringLiteral("√") + parenthesised(readArgument());
        if (name == QLatin1String("text") || name == QLatin1String("mathrm") || name == QLatin1String("mathbf"))
            return readArgument();
        static const QHash<QString, QString> symbols{
            {QStringLiteral("cdot"), QStringLiteral(" × ")}, {QStringLiteral("times"), QStringLiteral(" × ")},
            {QStringLiteral("div"), QStringLiteral(" : ")},  {QStringLiteral("pi"), QStringLiteral("π")},
            {QStringLiteral("quad"), QStringLiteral(" ")},   {QStringLiteral("qquad"), QStringLiteral(" ")},
            {QStringLiteral("left"), QString()},             {QStringLiteral("right"), QString()},
            {QStringLiteral("approx"), QStringLiteral(" ≈ ")}, {QStringLiteral("neq"), QStringLiteral(" ≠ ")}};
        // Unknown names are kept as words, e.g. \alpha gives "alpha". \left and \right vanish,
        // leaving their delimiter.
        return symbols.value(name, name);
    }

    // A single number or word reads without parentheses; "1/3" or "20 × 100" not.
    static QString parenthesised(const QString &text)
    {
        // Only word characters, dot, comma, π, percent, question mark and hyphen count as plain.
        // Any space or operator calls for parentheses, so "20 × 100" becomes (20 × 100). An empty
        // argument stays empty.
        static const QRegularExpression plain(QStringLiteral("^[\\w.,π%?-]*$"));
        const QString trimmed = text.trimmed();
        return plain.match(trimmed).hasMatch() ? trimmed : u'(' + trimmed + u')';
    }

    // A reference, so the reader must not outlive the string. readableFormula uses it within one
    // expression.
    const QString &m_latex;
    qsizetype m_position = 0;
};

} // namespace

QString readableFormula(const QString &latex)
{
    QString text = FormulaReader(latex).readAll();
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    text.replace(spaces, QStringLiteral(" "));
    static const QRegularExpression spaceBeforeSeparator(QStringLiteral(" ([;,])"));
    text.replace(spaceBeforeSeparator, QStringLiteral("\\1"));
    return text.trimmed();
}
