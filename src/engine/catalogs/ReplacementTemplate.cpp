/*
 * Replaces regular-expression matches by expanding a small template per match. replaceAll walks
 * the global matches, copying the text between them and appending expand()'s result; expand scans
 * the template once for backslash escapes and one-digit $ groups.
 */
#include "engine/catalogs/ReplacementTemplate.h"

QString ReplacementTemplate::replaceAll(const QRegularExpression &expression,
                                        const QString &text) const
{
    QString result;
    qsizetype copiedUpTo = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // copiedUpTo marks the end of the previous match, so each gap is copied once; with no
        // match the whole text is copied after the loop.
        result += QStringView(text).mid(copiedUpTo, match.capturedStart() - copiedUpTo);
        result += expand(match);
        copiedUpTo = match.capturedEnd();
    }
    result += QStringView(text).mid(copiedUpTo);
    return result;
}

QString ReplacementTemplate::expand(const QRegularExpressionMatch &match) const
{
    QString expanded;
    for (qsizetype i = 0; i < m_pattern.size(); ++i) {
        const QChar c = m_pattern.at(i);
        const bool hasNext = i + 1 < m_pattern.size();
        if (c == QLatin1Char('\\') && hasNext) {
            expanded += m_pattern.at(++i);
        } else if (c == QLatin1Char('$') && hasNext && m_pattern.at(i + 1) >= QLatin1Char('0')
                   && m_pattern.at(i + 1) <= QLatin1Char('9')) {
            // Only one digit is read: "$12" gives group 1 followed by a literal "2".
            expanded += match.captured(m_pattern.at(++i).unicode() - '0');
        } else {
            expanded += c;
        }
    }
    return expanded;
}
