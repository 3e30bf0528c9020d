#include "localization/NumberConvention.h"

#include "localization/LocalizedText.h"

namespace {

// Commands whose braced argument is not mathematics: copied unchanged.
bool takesRawArgument(QStringView command)
{
    return command == u"text" || command == u"color" || command == u"textcolor"
           || command == u"mathrm" || command == u"operatorname";
}

// The end of the braced group that starts at (or after spaces from) position;
// the position itself when no group follows.
qsizetype endOfGroup(QStringView latex, qsizetype position)
{
    qsizetype i = position;
    while (i < latex.size() && latex[i] == u' ')
        ++i;
    if (i >= latex.size() || latex[i] != u'{')
        return position;
    int depth = 0;
    for (; i < latex.size(); ++i) {
        if (latex[i] == u'\\') {
            ++i; // an escaped brace does not count
        } else if (latex[i] == u'{') {
            ++depth;
        } else if (latex[i] == u'}' && --depth == 0) {
            return i + 1;
        }
    }
    return latex.size();
}

qsizetype endOfDigits(QStringView text, qsizetype position)
{
    while (position < text.size() && text[position].isDigit())
        ++position;
    return position;
}

} // namespace

NumberConvention NumberConvention::forLanguage(QStringView languageCode)
{
    NumberConvention convention;
    // School maths writes a decimal comma here.
    static const QStringView decimalComma[] = {u"de", u"fr", u"es", u"pt", u"ru", u"id"};
    for (QStringView code : decimalComma) {
        if (languageCode == code) {
            convention.m_decimalSeparator = u',';
            convention.m_latexDecimalSeparator = QStringLiteral("{,}");
        }
    }
    // Long numbers: a thin space between groups where the schools follow the
    // SI style, a point in Brazilian and Indonesian use, lakh and crore groups
    // in India, a comma elsewhere.
    if (languageCode == u"de" || languageCode == u"fr" || languageCode == u"es"
        || languageCode == u"ru" || languageCode == u"zh")
        convention.m_latexGroupSeparator = QStringLiteral("\\,");
    else if (languageCode == u"pt" || languageCode == u"id")
        convention.m_latexGroupSeparator = QStringLiteral(".");
    if (languageCode == u"hi")
        convention.m_grouping = Grouping::Indian;
    // ":" reads as a ratio in these schools, which write "÷" and "×".
    convention.m_schoolSigns = languageCode == u"ja" || languageCode == u"zh"
                               || languageCode == u"zh-Hant" || languageCode == u"ko"
                               || languageCode == u"hi";
    return convention;
}

NumberConvention NumberConvention::current()
{
    return forLanguage(installedLanguage());
}

QString NumberConvention::text(QStringView neutral) const
{
    QString text = neutral.toString();
    text.replace(u'.', m_decimalSeparator);
    return text;
}

QString NumberConvention::groupedDigits(QStringView digits) const
{
    // Four-digit numbers stay whole, as school books print them.
    if (digits.size() < 5)
        return digits.toString();
    QString grouped;
    qsizetype remaining = digits.size();
    qsizetype group = 3;
    qsizetype start = remaining % 3;
    if (m_grouping == Grouping::Indian) {
        // The last three digits, then pairs: 12,34,567.
        start = (remaining - 3) % 2;
        group = 2;
    }
    qsizetype i = 0;
    if (start > 0) {
        grouped += digits.sliced(0, start);
        i = start;
    }
    while (i < digits.size()) {
        const qsizetype length = digits.size() - i == 3 ? 3 : group;
        if (!grouped.isEmpty())
            grouped += m_latexGroupSeparator;
        grouped += digits.sliced(i, length);
        i += length;
    }
    return grouped;
}

QString NumberConvention::latex(QStringView engineLatex) const
{
    QString out;
    out.reserve(engineLatex.size() + 16);
    qsizetype i = 0;
    const qsizetype size = engineLatex.size();
    while (i < size) {
        const QChar c = engineLatex[i];
        if (c == u'\\') {
            qsizetype end = i + 1;
            while (end < size && engineLatex[end].isLetter())
                ++end;
            if (end == i + 1 && end < size)
                ++end; // a one-character command such as "\%" or "\,"
            const QStringView command = engineLatex.sliced(i + 1, end - i - 1);
            if (takesRawArgument(command))
                end = endOfGroup(engineLatex, end);
            if (m_schoolSigns && command == u"cdot")
                out += QStringLiteral("\\times");
            else
                out += engineLatex.sliced(i, end - i);
            i = end;
        } else if (c.isDigit()) {
            const qsizetype wholeEnd = endOfDigits(engineLatex, i);
            out += groupedDigits(engineLatex.sliced(i, wholeEnd - i));
            i = wholeEnd;
            if (i + 1 < size && engineLatex[i] == u'.' && engineLatex[i + 1].isDigit()) {
                const qsizetype fractionEnd = endOfDigits(engineLatex, i + 1);
                out += m_latexDecimalSeparator;
                out += engineLatex.sliced(i + 1, fractionEnd - i - 1);
                i = fractionEnd;
            }
        } else if (m_schoolSigns && c == u':') {
            ++i;
            // A space ends the command name only where a letter follows.
            out += i < size && engineLatex[i].isLetter() ? QStringLiteral("\\div ")
                                                          : QStringLiteral("\\div");
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}
