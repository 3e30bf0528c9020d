#include "preferences/PreferencesFileCheck.h"

#include <QByteArrayView>
#include <QStringDecoder>

namespace {

bool isValidUtf8(QByteArrayView line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(line);
    return !decoder.hasError() && !decoded.contains(QChar(0));
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the escape at line[i] (a backslash) as QSettings does, and answers
// the index after it, or -1 when it could hide something from this check:
// an "@" written as a number (QSettings decides a value's type by its first
// character), an escape that QSettings drops, or a line continuation.
qsizetype afterEscape(QByteArrayView line, qsizetype i)
{
    if (++i >= line.size())
        return -1;
    const char c = line.at(i++);
    if (QByteArrayView("abfnrtv\"?'\\").contains(c))
        return i;
    const int base = c == 'x' ? 16 : (c >= '0' && c <= '7' ? 8 : 0);
    if (base == 0 || (base == 16 && (i >= line.size() || hexValue(line.at(i)) < 0)))
        return -1;
    // Digits run on as long as they last, in 16 bits, as QSettings reads them.
    char16_t value = base == 8 ? char16_t(c - '0') : 0;
    while (i < line.size() && hexValue(line.at(i)) >= 0 && hexValue(line.at(i)) < base) {
        value = char16_t(value * base + hexValue(line.at(i)));
        ++i;
    }
    return value == u'@' ? -1 : i;
}

// A list element or value that QSettings would take as a typed value. "@@"
// stands for a literal "@", and "@Invalid()" for an empty list; both are
// written by QSettings itself for plain values.
bool startsTypedValue(QByteArrayView rest)
{
    return rest.startsWith('@') && !rest.startsWith("@@") && !rest.startsWith("@Invalid()");
}

// A "key=value" line whose value QSettings reads without QDataStream. The
// scan mirrors QSettings' own: quotes toggle, an unquoted ';' starts a
// comment, unquoted ',' separate list elements, leading blanks and quotes of
// an element are dropped before its type is decided.
bool isSafeEntry(QByteArrayView line)
{
    bool quoted = false;
    bool seenEquals = false;
    bool elementStart = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (elementStart) {
            if (c == ' ' || c == '\t' || c == '"') {
                if (c == '"')
                    quoted = !quoted;
                continue;
            }
            elementStart = false;
            if (startsTypedValue(line.sliced(i)))
                return false;
        }
        switch (c) {
        case '\\': {
            const qsizetype next = afterEscape(line, i);
            if (next < 0)
                return false;
            i = next - 1;
            break;
        }
        case '"':
            quoted = !quoted;
            break;
        case ';':
            if (!quoted)
                return seenEquals;
            break;
        case '=':
            if (!quoted && !seenEquals)
                seenEquals = elementStart = true;
            break;
        case ',':
            if (!quoted && seenEquals)
                elementStart = true;
            break;
        default:
            break;
        }
    }
    return seenEquals && !quoted;
}

// QSettings skips only spaces and tabs before a line's first character; a
// line of other white space (vertical tab, form feed) is an error to it.
QByteArrayView withoutBlanks(QByteArrayView line)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && isBlank(line.back()))
        line.chop(1);
    return line;
}

bool isReadableLine(QByteArrayView line)
{
    if (!isValidUtf8(line))
        return false;
    const QByteArrayView trimmed = withoutBlanks(line);
    if (trimmed.isEmpty() || trimmed.startsWith(';'))
        return true;
    if (trimmed.startsWith('[')) {
        // A quote, comment or escape would make QSettings read the header
        // differently, or fail on it.
        return trimmed.contains(']') && !trimmed.contains(';') && !trimmed.contains('"')
            && !trimmed.contains('\\');
    }
    return isSafeEntry(trimmed);
}

} // namespace

namespace PreferencesFileCheck {

Result check(const QByteArray &text, bool complete)
{
    Result result;
    result.whole = complete;
    qsizetype start = 0;
    while (start < text.size()) {
        // QSettings ends a line at either character.
        qsizetype end = start;
        while (end < text.size() && text.at(end) != '\n' && text.at(end) != '\r')
            ++end;
        if (end == text.size()) {
            // Cut off: a value may be missing its end.
            result.whole = false;
            break;
        }
        const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
        if (isReadableLine(line)) {
            result.readable += line;
            result.readable += '\n';
        } else {
            result.whole = false;
        }
        start = end + 1;
    }
    return result;
}

} // namespace PreferencesFileCheck
