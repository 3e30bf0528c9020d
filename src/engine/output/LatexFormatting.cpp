#include "engine/output/LatexFormatting.h"

#include "engine/output/NumberText.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double zeroLimit = 1e-10;
constexpr double infinityLimit = 1e12;

QString joinedLatex(const QList<NaturalConstant> &constants)
{
    QString text;
    for (const NaturalConstant &constant : constants)
        text += constant.latex;
    return text;
}

// A factor in front of a lone 1 takes its place: 1 -> \pi, -1 -> -\pi, 2 -> 2\pi.
void applyFactor(QString &text, const QString &factor, const QString &separator = {})
{
    if (text == "1"_L1 || text == "-1"_L1)
        text.replace(u'1', factor);
    else
        text += separator + factor;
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
    trimSpacesAndTabs(text);
    text.replace("  "_L1, " "_L1);
    text.replace("\\quad"_L1, "\\quad "_L1);
    text.replace(". "_L1, " "_L1);

    text.replace("("_L1, "\\left("_L1);
    text.replace(")"_L1, "\\right)"_L1);
    text.replace("\\left\\left"_L1, "\\left"_L1);
    text.replace("\\right\\right"_L1, "\\right"_L1);

    text.replace(" 1x"_L1, "x"_L1);
    text.remove(" 0x"_L1);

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
    if (std::fabs(x) < zeroLimit) {
        text = u'0';
    } else if (allowInfinity && x > infinityLimit) {
        text = "\\infty"_L1;
    } else if (allowInfinity && x < -infinityLimit) {
        text = "-\\infty"_L1;
    } else {
        const QString factors = joinedLatex(constants);
        const QString number = numberText(x, maxFractionDigits);
        if (x >= 0 || noParentheses) {
            if (factors.isEmpty())
                text = number;
            else
                text = x != 1 ? number + factors : factors;
        } else {
            if (factors.isEmpty())
                text = u'(' + number + u')';
            else
                text = x != -1 ? u'(' + number + factors + u')' : "(-"_L1 + factors + u')';
        }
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
    const std::optional<double> value = digitValue(d);
    if (!value)
        return {};

    QString text;
    if (std::fabs(*value) < zeroLimit && !raw) {
        text = u'0';
    } else if (*value > infinityLimit) {
        text = "\\infty"_L1;
    } else if (*value < -infinityLimit) {
        text = "-\\infty"_L1;
    } else {
        const double z = *d.z;
        if (!raw && ((z < 0 && d.n > 0) || (z > 0 && d.n < 0)))
            text = u'-';
        QString numerator = numberText(raw ? z : std::fabs(z), maxFractionDigits);
        for (const NaturalConstant &constant : d.zConstants)
            applyFactor(numerator, constant.latex);
        if (d.n != 1 || !d.nConstants.isEmpty() || forceFraction) {
            QString denominator =
                numberText(roundedToPercentG(raw ? d.n : std::fabs(d.n)), maxFractionDigits);
            for (const NaturalConstant &constant : d.nConstants)
                applyFactor(denominator, constant.latex);
            text += "\\frac{"_L1 + numerator + "}{"_L1 + denominator + u'}';
        } else {
            text += numerator;
        }
    }

    if (const std::optional<QString> variable = variableLatex(d))
        applyFactor(text, *variable, u" "_s);

    if (parenMode == 1 || (parenMode == 2 && text.startsWith(u'-')))
        text = "\\left("_L1 + text + "\\right)"_L1;
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

std::optional<QString> variableLatex(const Digit &d)
{
    const auto withPower = [](const QString &variable, double power) {
        if (power == 1)
            return variable;
        return variable + "^{"_L1 + shortestRoundTripText(power) + u'}';
    };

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

QString cancelDownLatex(const Digit &d, const QList<NaturalConstant> &common, qint64 divisor)
{
    const auto part = [](double x, const QList<NaturalConstant> &constants) {
        return formatNumber(x, constants, {}, {}, 10, true, false);
    };
    const QString by = " : "_L1 + part(double(divisor), common);
    QString text = "\\frac{"_L1 + part(d.z.value_or(std::numeric_limits<double>::quiet_NaN()), d.zConstants)
        + by + "}{"_L1 + part(d.n, d.nConstants) + by + u'}';
    if (const std::optional<QString> variable = variableLatex(d))
        text += *variable;
    return text;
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
    current.replace("\\color"_L1, "\\;\\color"_L1);
    return current;
}
