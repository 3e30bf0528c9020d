/*
 * Escapes outside text for the lcRemoteConfig log. quoted and printable run the same loop and
 * differ in three ways: the length limit, whether backslashes are escaped, and the surrounding
 * quotes.
 */
#include "remote/RemoteConfigLog.h"

Q_LOGGING_CATEGORY(lcRemoteConfig, "ovra.remote")

namespace {

// C0 and C1 controls, DEL, the line and paragraph separators, and the bidirectional embedding,
// override, isolate and mark characters.
bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029
           || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f;
}

// Backslashes are escaped too where the result is one quoted value.
QString escaped(const QString &text, qsizetype maximumLength, bool escapeBackslash)
{
    const QString ellipsis = QStringLiteral("…");
    QString line;
    for (const QChar c : text) {
        // The check runs before each character and counts escapes already written, so a
        // six-character escape can carry the line a few characters past the limit. The ellipsis is
        // added only when text remains.
        if (line.size() >= maximumLength) {
            line.append(ellipsis);
            break;
        }
        const char16_t u = c.unicode();
        if (!isControl(u) && !(escapeBackslash && u == u'\\')) {
            line.append(c);
            continue;
        }
        switch (u) {
        case u'\\': line.append(QLatin1String("\\\\")); break;
        case u'\n': line.append(QLatin1String("\\n")); break;
        case u'\r': line.append(QLatin1String("\\r")); break;
        case u'\t': line.append(QLatin1String("\\t")); break;
        default: line.append(QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')));
        }
    }
    return line;
}

} // namespace

namespace RemoteConfigLog {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + escaped(text, maximumQuotedLength, true) + QLatin1Char('"');
}

QString printable(const QString &text)
{
    return escaped(text, maximumLineLength, false);
}

} // namespace RemoteConfigLog
