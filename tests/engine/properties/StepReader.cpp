/*
 * Turns the LaTeX of one solution step back into values: sides() drops everything from the first
 * "\quad", splits the rest at each "=", and gives each side to a fresh SideParser. The parser
 * descends expression → product → factor → primary, each level consuming text from one shared
 * position and returning an empty Value on failure, with the first error message kept for the
 * report. Numbers become MonomialInterval ranges widened by what their text could have lost to
 * rounding, while symbols, \pi and e stay exact.
 */
#include "StepReader.h"

#include <optional>
#include <utility>

namespace {

using Value = std::optional<MonomialInterval>;

// Builds 10 to the absolute exponent as an integer and inverts it for a negative exponent, so -3
// gives 1/1000 and 0 gives 1.
mpq_class powerOfTen(int exponent)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(1, scale) : mpq_class(scale);
}

mpq_class magnitude(const mpq_class &x)
{
    return x < 0 ? mpq_class(-x) : x;
}

// What a double carries beyond the rounding of the text: a few units of its
// last bit, from the operations that led to the number.
const mpq_class doublePrecision = mpq_class(2) * powerOfTen(-15);

// Recursive descent over one side of a step.
class SideParser
{
public:
    // Holds a reference to the symbol map, so the map must outlive the parser; sides() passes the
    // reader's own map.
    SideParser(QStringView text, const QMap<QString, MonomialInterval> &symbols)
        : m_text(text)
        , m_symbols(symbols)
    {
    }

    // The whole text as one expression.
    Value read()
    {
        // The whole side must be consumed: "2)" reads 2 and then fails on the leftover ")".
        Value value = expression();
        skipSpaces();
        if (value && m_pos < m_text.size())
            return fail(QStringLiteral("unexpected text"));
        return value;
    }

    QString error() const { return m_error; }

private:
    QStringView m_text;
    const QMap<QString, MonomialInterval> &m_symbols;
    qsizetype m_pos = 0;
    QString m_error;

    // Keeps only the first message, which marks where parsing broke; failures passed up the
    // recursion after it do not overwrite it. Returning an empty Value lets callers write return
    // fail(...).
    Value fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message + QStringLiteral(" at ") + QString::number(m_pos) + QStringLiteral(": \"")
                      + m_text.mid(m_pos, 20).toString() + u'"';
        return std::nullopt;
    }

    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    // Skips spaces before matching. A token such as "\cdot" or "\pi" is refused when an ASCII
    // letter follows, so "\pi" does not match the start of "\pitch"; tokens of other shapes match
    // any prefix.
    bool accept(QStringView token)
    {
        skipSpaces();
        if (!m_text.mid(m_pos).startsWith(token))
            return false;
        // A control word must end where the token does.
        const qsizetype end = m_pos + token.size();
        if (token.front() == u'\\' && token.back().isLetter() && end < m_text.size()
            && m_text[end].isLetter() && m_text[end].unicode() < 128)
            return false;
        m_pos = end;
        return true;
    }

    // A dot counts as a digit so that ".5" and "5." both start a number.
    bool atDigit() const
    {
        return m_pos < m_text.size()
               && ((m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9') || m_text[m_pos] == u'.');
    }

    // Takes the longest key the text starts with, so a key that is a prefix of another cannot cut
    // it short; spaces are not skipped here.
    std::optional<QString> symbolAhead() const
    {
        const QStringView rest = m_text.mid(m_pos);
        QString longest;
        for (auto it = m_symbols.keyBegin(); it != m_symbols.keyEnd(); ++it) {
            if (rest.startsWith(*it) && it->size() > longest.size())
                longest = *it;
        }
        if (longest.isEmpty())
            return std::nullopt;
        return longest;
    }

    // Looks ahead without consuming anything to decide whether two factors are written side by
    // side, as in "3\pi" or "2(5)", which product() then multiplies. A minus is not a factor
    // start.
    bool startsFactor()
    {
        skipSpaces();
        if (m_pos >= m_text.size())
            return false;
        const QChar c = m_text[m_pos];
        if (atDigit() || c == u'(' || symbolAhead())
            return true;
        const QStringView rest = m_text.mid(m_pos);
        for (const char *start : {"\\frac", "\\left(", "\\pi", "e"}) {
            if (rest.startsWith(QLatin1String(start)))
                return true;
        }
        return false;
    }

    // A leading minus is allowed only where an expression starts.
    Value expression()
    {
        // Only here, so a minus may open a side, a \frac part or a bracket, but "2 \cdot -3" fails
        // in primary().
        const bool negative = accept(u"-");
        Value value = product();
        if (value && negative)
            value = value->negated();
        return value;
    }

    // Chains factors left to right, so "a : b : c" is (a ÷ b) ÷ c. A failed right factor ends the
    // loop with an empty Value, its error already recorded.
    Value product()
    {
        Value value = factor();
        while (value) {
            if (accept(u"\\cdot")) {
                const Value right = factor();
                value = right ? Value(value->times(*right)) : Value();
            } else if (accept(u":")) {
                const Value right = factor();
                if (!right)
                    return std::nullopt;
                value = value->over(*right);
                if (!value)
                    return fail(QStringLiteral("division by what may be zero"));
            } else if (startsFactor()) {
                const Value right = factor();
                value = right ? Value(value->times(*right)) : Value();
            } else {
                break;
            }
        }
        return value;
    }

    // Allows one power, a non-negative integer in braces; "^{-1}" is a bad power, and a second "^"
    // is left over for read() to reject.
    Value factor()
    {
        Value value = primary();
        if (value && accept(u"^{")) {
            const std::optional<int> exponent = integer();
            if (!exponent || *exponent < 0 || !accept(u"}"))
                return fail(QStringLiteral("bad power"));
            value = value->power(*exponent);
        }
        return value;
    }

    // An optional minus, then decimal digits; a lone "-" or no digits fails toInt and gives
    // nothing.
    std::optional<int> integer()
    {
        skipSpaces();
        const qsizetype start = m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'-')
            ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= u'0' && m_text[m_pos] <= u'9')
            ++m_pos;
        bool ok = false;
        const int value = m_text.mid(start, m_pos - start).toInt(&ok);
        return ok ? std::optional<int>(value) : std::nullopt;
    }

    Value primary()
    {
        skipSpaces();
        if (m_pos >= m_text.size())
            return fail(QStringLiteral("missing value"));
        // Symbols come first, so a key beginning with a digit or with "e" wins over reading a
        // number or the constant.
        if (const std::optional<QString> symbol = symbolAhead()) {
            m_pos += symbol->size();
            return m_symbols.value(*symbol);
        }
        if (atDigit())
            return number();
        // Numerator and denominator are full expressions, so each may carry its own leading minus.
        if (accept(u"\\frac")) {
            if (!accept(u"{"))
                return fail(QStringLiteral("missing {"));
            const Value numerator = expression();
            if (!numerator || !accept(u"}") || !accept(u"{"))
                return fail(QStringLiteral("bad numerator"));
            const Value denominator = expression();
            if (!denominator || !accept(u"}"))
                return fail(QStringLiteral("bad denominator"));
            const Value quotient = numerator->over(*denominator);
            return quotient ? quotient : fail(QStringLiteral("division by what may be zero"));
        }
        // Both bracket styles share one path; the closer must match the opener that was taken.
        for (const auto &[open, close] : {std::pair{u"\\left(", u"\\right)"}, {u"(", u")"}}) {
            if (!accept(open))
                continue;
            const Value inner = expression();
            if (!inner || !accept(close))
                return fail(QStringLiteral("unclosed ") + QString::fromUtf16(open));
            return inner;
        }
        if (accept(u"\\pi"))
            return MonomialInterval::exact(1, 1, 0);
        if (accept(u"e"))
            return MonomialInterval::exact(1, 0, 1);
        return fail(QStringLiteral("unknown text"));
    }

    // A decimal, or a mantissa with " \cdot 10^{k}" written as one number.
    Value number()
    {
        const qsizetype start = m_pos;
        while (atDigit())
            ++m_pos;
        const mpq_class digits = decimalRational(m_text.mid(start, m_pos - start).toString());

        // If "\cdot" matched but "10^{" did not, both were still consumed, which is why the
        // position is saved here.
        const qsizetype afterDigits = m_pos;
        if (accept(u"\\cdot") && accept(u"10^{")) {
            const std::optional<int> exponent = integer();
            if (!exponent || !accept(u"}"))
                return fail(QStringLiteral("bad exponent"));
            const mpq_class value = digits * powerOfTen(*exponent);
            // Fifteen significant digits: half a unit of the fifteenth.
            const mpq_class rounding = powerOfTen(*exponent - 14) / 2;
            // With k = 3 the rounding is 10^-11 ÷ 2, and 2·10^-15 of the value's magnitude is
            // added on top.
            return MonomialInterval::around(value, rounding + doublePrecision * magnitude(value));
        }
        // Gives back a "\cdot" that was not followed by "10^{", so product() reads it as a
        // multiplication.
        m_pos = afterDigits;
        // Ten fraction digits, so "0.5" spans 0.5 ± (5·10^-11 + 10^-15).
        const mpq_class rounding = powerOfTen(-10) / 2;
        return MonomialInterval::around(digits, rounding + doublePrecision * magnitude(digits));
    }
};

} // namespace

StepReader::StepReader(QMap<QString, MonomialInterval> symbols)
    : m_symbols(std::move(symbols))
{
}

// Stops at the first side that cannot be read and returns that side's text with the parser's
// message. Empty parts from the split are kept, so "a = " or an empty formula fails with "missing
// value".
std::variant<QList<MonomialInterval>, QString> StepReader::sides(const QString &latex) const
{
    QStringView formula(latex);
    const qsizetype note = formula.indexOf(u"\\quad");
    if (note >= 0)
        formula = formula.first(note);

    QList<MonomialInterval> values;
    for (QStringView side : formula.split(u'=')) {
        SideParser parser(side, m_symbols);
        const Value value = parser.read();
        if (!value)
            return QStringLiteral("cannot read \"%1\": %2").arg(side.toString(), parser.error());
        values.append(*value);
    }
    return values;
}
