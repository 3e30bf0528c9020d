/*
 * Turns numbers and Digits into LaTeX text and tidies it. formatNumber and digitLatex get their
 * digits from numberText, then attach constants through joinedLatex and applyFactor, a variable
 * through variableLatex, brackets and a unit. expansionLatex and cancelDownLatex build the lines
 * for the decimal-expansion and cancel-down steps. appendLatex joins letter-led pieces so a
 * control word never runs into them, and cleanLatex repeats cleanRound until the text stops
 * changing.
 */
#include "engine/output/LatexFormatting.h"

#include "engine/output/NumberText.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isScientific(const QString &number)
{
    // Detects a number written with a power of ten, which callers bracket like a negative one.
    return number.contains("\\cdot 10^{"_L1);
}

// Constants in order of first appearance, a repeated one as a power: \pi^{2}e.
QString joinedLatex(const QList<NaturalConstant> &constants)
{
    QString text;
    for (qsizetype i = 0; i < constants.size(); ++i) {
        const NaturalConstant &constant = constants[i];
        // A repeat is skipped by its first index and counted once, using full equality of key,
        // LaTeX and value.
        if (constants.indexOf(constant) < i)
            continue;
        const qsizetype count = constants.count(constant);
        appendLatex(text, count == 1 ? constant.latex
                                     : constant.latex + "^{"_L1 + QString::number(count) + u'}');
    }
    return text;
}

// A factor in front of a lone 1 takes its place: 1 -> \pi, -1 -> -\pi, 2 -> 2\pi.
void applyFactor(QString &text, const QString &factor, const QString &separator = {})
{
    // Replacing the digit keeps a minus, so "-1" with factor "x" gives "-x". Any other text gets
    // the separator and then the factor: "2" with " " and "x" gives "2 x".
    if (text == "1"_L1 || text == "-1"_L1) {
        text.replace(u'1', factor);
    } else {
        text += separator;
        appendLatex(text, factor);
    }
}

void trimSpacesAndTabs(QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == u' ' || text[begin] == u'\t'))
        ++begin;
    while (end > begin && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    if (begin > 0 || end < text.size())
        text = text.sliced(begin, end - begin);
}

QString cleanRound(QString text)
{
    // Order matters within a round. "(" also hits the one inside an existing "\left(", and the
    // next two replacements collapse the doubled "\left\left" back.
    trimSpacesAndTabs(text);
    text.replace("  "_L1, " "_L1);
    text.replace("\\quad"_L1, "\\quad "_L1);
    text.replace(". "_L1, " "_L1);

    text.replace("("_L1, "\\left("_L1);
    text.replace(")"_L1, "\\right)"_L1);
    text.replace("\\left\\left"_L1, "\\left"_L1);
    text.replace("\\right\\right"_L1, "\\right"_L1);

    // A coefficient 1 before x is dropped and a term 0x is removed, both only after a space.
    text.replace(" 1x"_L1, "x"_L1);
    text.remove(" 0x"_L1);

    // Each round removes only the first ".0" not followed by a digit. "2.0 + 3.0 + 4.0" loses its
    // last ".0" to the chop and its first to the search, leaving "3.0" for the next round; "1.05"
    // is kept.
    text.replace(".0\\quad"_L1, "\\quad"_L1);
    if (text.endsWith(".0"_L1))
        text.chop(2);
    const qsizetype zeroAt = text.indexOf(".0"_L1);
    if (zeroAt >= 0) {
        const qsizetype after = zeroAt + 2;
        const bool digitFollows = after < text.size() && text[after] >= u'0' && text[after] <= u'9';
        if (!digitFollows)
            text.remove(zeroAt, 2);
    }

    // Rules run in table order, so "+-" and "--" are merged before "*" turns into "\cdot ".
    static const std::pair<QLatin1StringView, QLatin1StringView> signRules[] = {
        {"+-"_L1, "-"_L1}, {"-+"_L1, "-"_L1}, {"+ -"_L1, "-"_L1}, {"- +"_L1, "-"_L1},
        {"+ +"_L1, "+"_L1}, {"++"_L1, "+"_L1}, {"--"_L1, "+"_L1}, {"- -"_L1, "+"_L1},
        {"*"_L1, "\\cdot "_L1}, {"= +"_L1, "="_L1}, {"=+"_L1, "="_L1},
    };
    for (const auto &[from, to] : signRules)
        text.replace(from, to);

    // A list label such as "I)" is not a bracket.
    static const auto labels = [] {
        QList<std::pair<QString, QString>> pairs;
        for (const char *numeral : {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"})
            pairs.append({QString::fromLatin1(numeral) + "\\right)"_L1, QString::fromLatin1(numeral) + u')'});
        return pairs;
    }();
    // Only a label at the very start of the text is restored.
    for (const auto &[bracketed, plain] : labels) {
        if (text.startsWith(bracketed))
            text.replace(bracketed, plain);
    }
    return text;
}

} // namespace

QString formatNumber(double x, const QList<NaturalConstant> &constants, const QString &variable,
                     const QString &unit, int maxFractionDigits, bool allowInfinity,
                     bool noParentheses)
{
    QString text;
    // Zero becomes "0" without constants or brackets; infinity becomes \infty only when
    // allowInfinity is set.
    if (x == 0) {
        text = u'0';
    } else if (allowInfinity && std::isinf(x)) {
        text = x > 0 ? "\\infty"_L1 : "-\\infty"_L1;
    } else {
        const QString factors = joinedLatex(constants);
        QString number = numberText(x, maxFractionDigits);
        // A scientific number is bracketed like a negative one: "a : (1 \cdot 10^{20})".
        const bool bracketed = !noParentheses && (!(x >= 0) || isScientific(number));
        if (!factors.isEmpty()) {
            // 1 gives way to the constants, and so does -1 in brackets: (-\pi).
            if (x == 1 || (x == -1 && bracketed))
                number.chop(1);
            appendLatex(number, factors);
        }
        text = bracketed ? u'(' + number + u')' : number;
    }
    if (!variable.isEmpty())
        applyFactor(text, variable, u" "_s);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString digitLatex(const Digit &d, const QString &unit, int parenMode, bool forceFraction, bool raw,
                   int maxFractionDigits)
{
    if (!d.z)
        return {};

    // Zero and infinity are decided by the parts, not by the value, which may
    // underflow or overflow on the way.
    const double z = *d.z;
    QString text;
    // When not raw, the sign becomes one leading minus and both parts are shown unsigned. When
    // raw, both parts keep their stored signs and a zero numerator still gets its denominator.
    if (z == 0 && !raw) {
        text = u'0';
    } else if (std::isinf(z) || (d.n == 0 && z != 0)) {
        // Equal sign bits give \infty: 5 over 0 is \infty, while -5 over 0 and 5 over -0.0 are
        // -\infty.
        text = std::signbit(z) == std::signbit(d.n) ? "\\infty"_L1 : "-\\infty"_L1;
    } else {
        if (!raw && ((z < 0 && d.n > 0) || (z > 0 && d.n < 0)))
            text = u'-';
        QString numerator = numberText(raw ? z : std::fabs(z), maxFractionDigits);
        if (!d.zConstants.isEmpty())
            applyFactor(numerator, joinedLatex(d.zConstants));
        // A fraction is written when the denominator is not 1, has constants, or forceFraction
        // asks for one.
        if (d.n != 1 || !d.nConstants.isEmpty() || forceFraction) {
            QString denominator = numberText(raw ? d.n : std::fabs(d.n), maxFractionDigits);
            if (!d.nConstants.isEmpty())
                applyFactor(denominator, joinedLatex(d.nConstants));
            text += "\\frac{"_L1 + numerator + "}{"_L1 + denominator + u'}';
        } else {
            text += numerator;
        }
    }

    if (const std::optional<QString> variable = variableLatex(d))
        applyFactor(text, *variable, u" "_s);

    // parenMode 0 never brackets, 1 always does, and 2 brackets only a text starting with a minus;
    // the unit stays outside the brackets.
    if (parenMode == 1 || (parenMode == 2 && text.startsWith(u'-')))
        text = "\\left("_L1 + text + "\\right)"_L1;
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString factorLatex(const QString &latex)
{
    // Brackets a negative or scientific factor so it can stand in a product.
    if (latex.startsWith(u'-') || isScientific(latex))
        return "\\left("_L1 + latex + "\\right)"_L1;
    return latex;
}

std::optional<QString> variableLatex(const Digit &d)
{
    const auto withPower = [](const QString &variable, double power) {
        if (power == 1)
            return variable;
        return variable + "^{"_L1 + shortestRoundTripText(power) + u'}';
    };

    // Power 1 is left out, and a denominator-only variable gets numerator 1: x^2 over y gives
    // \frac{x^{2}}{y}, and y alone gives \frac{1}{y}.
    QString numerator;
    if (!d.zVariable.isEmpty())
        numerator = withPower(d.zVariable, d.powerOfZVariable);
    else if (d.nVariable.isEmpty())
        return std::nullopt;
    else
        numerator = u'1';

    if (d.nVariable.isEmpty())
        return u' ' + numerator;
    return "\\frac{"_L1 + numerator + "}{"_L1 + withPower(d.nVariable, d.powerOfNVariable) + u'}';
}

QString expansionLatex(const Digit &d, const QString &zText, const QString &nText,
                       const QString &scale)
{
    const auto part = [&scale](QString text, const QList<NaturalConstant> &constants) {
        if (!constants.isEmpty())
            applyFactor(text, joinedLatex(constants));
        // Texts "0.25" and "1" with scale "100" give \frac{0.25 \cdot 100}{1 \cdot 100}.
        return text + " \\cdot "_L1 + scale;
    };
    QString text = "\\frac{"_L1 + part(zText, d.zConstants) + "}{"_L1 + part(nText, d.nConstants)
        + u'}';
    if (const std::optional<QString> variable = variableLatex(d))
        applyFactor(text, *variable, u" "_s);
    return text;
}

QString cancelDownLatex(const Digit &d, const QList<NaturalConstant> &common, qint64 divisor)
{
    const auto part = [](double x, const QList<NaturalConstant> &constants) {
        return formatNumber(x, constants, {}, {}, 10, true, false);
    };
    // Both parts show the divisor with the common constants, so 6 over 4 with divisor 2 gives
    // \frac{6 : 2}{4 : 2}. A negative divisor is bracketed, and an absent z is passed on as NaN.
    const QString by = " : "_L1 + part(double(divisor), common);
    QString text = "\\frac{"_L1 + part(d.z.value_or(std::numeric_limits<double>::quiet_NaN()), d.zConstants)
        + by + "}{"_L1 + part(d.n, d.nConstants) + by + u'}';
    if (const std::optional<QString> variable = variableLatex(d))
        text += *variable;
    return text;
}

void appendLatex(QString &text, const QString &piece)
{
    if (!piece.isEmpty() && isAsciiLetter(piece.front())) {
        // A control word ends at the first non-letter: "\cdot" then "e" needs a space.
        qsizetype i = text.size();
        while (i > 0 && isAsciiLetter(text[i - 1]))
            --i;
        if (i > 0 && i < text.size() && text[i - 1] == u'\\')
            text += u' ';
    }
    text += piece;
}

QString cleanLatex(const QString &text)
{
    // Rounds run until one changes nothing. Should some text ever make the
    // rounds cycle instead, stop once a cycle is seen (Brent's method).
    QString current = text;
    QString checkpoint;
    qsizetype power = 1;
    qsizetype sinceCheckpoint = 0;
    for (;;) {
        QString next = cleanRound(current);
        // Comparing with the checkpoint ends a cycle. The checkpoint moves to the current text
        // after 1, 2, 4, ... rounds, so a repeating sequence eventually meets it.
        const bool settled = next == current || next == checkpoint;
        current = std::move(next);
        if (settled)
            break;
        if (++sinceCheckpoint == power) {
            checkpoint = current;
            power *= 2;
            sinceCheckpoint = 0;
        }
    }
    // This runs once, after the loop, because the replacement always matches again and would never
    // let a round settle.
    current.replace("\\color"_L1, "\\;\\color"_L1);
    return current;
}
