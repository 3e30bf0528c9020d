/*
 * Checks QML text with regular expressions and brace counting instead of a parser. offenders first
 * blanks the comments in every file. It then learns which type names are made from Text or Label,
 * and whether each such type sets plain text. A second pass finds every element of those types and
 * looks only at its own lines. An element is reported when its text binding is not a literal and
 * neither it nor its type sets plain text. Lines are counted by newlines, which comment blanking
 * keeps.
 */
#include "PlainTextLint.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

// bodyStart is just past the opening brace; bodyEnd is just past the matching closing brace.
struct Element {
    qsizetype start = 0; // of the type name
    qsizetype bodyStart = 0;
    qsizetype bodyEnd = 0;
};

// The source with comments blanked out (line breaks kept); strings stay.
QString withoutComments(const QString &source)
{
    QString text = source;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Quoted text is skipped whole, escapes included, so a "//" inside a string is not taken
        // for a comment.
        if (c == u'"' || c == u'\'' || c == u'`') {
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
        } else if (text.mid(i, 2) == QLatin1String("//")) {
            for (; i < text.size() && text.at(i) != u'\n'; ++i)
                text[i] = u' ';
        } else if (text.mid(i, 2) == QLatin1String("/*")) {
            for (; i < text.size() && text.mid(i, 2) != QLatin1String("*/"); ++i) {
                if (text.at(i) != u'\n')
                    text[i] = u' ';
            }
            if (i + 1 < text.size())
                text[i] = text[i + 1] = u' ';
            ++i;
        }
    }
    return text;
}

// The index just past the brace that closes the one before from.
qsizetype closingBrace(const QString &text, qsizetype from)
{
    // Starts at depth 1 because from is already inside the opening brace. Braces in strings are
    // skipped, and unbalanced text gives the end of the text.
    int depth = 1;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"' || c == u'\'' || c == u'`') {
            for (++i; i < text.size() && text.at(i) != c; ++i) {
                if (text.at(i) == u'\\')
                    ++i;
            }
        } else if (c == u'{') {
            ++depth;
        } else if (c == u'}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The element's own lines: its body without the bodies nested in it.
QString ownLines(const QString &text, const Element &element)
{
    QString own;
    int depth = 0;
    // bodyEnd - 1 is the closing brace itself, so it is left out. A nested body keeps only its two
    // braces: "text: a\n Text { x }" becomes "text: a\n Text {}".
    for (qsizetype i = element.bodyStart; i < element.bodyEnd - 1; ++i) {
        const QChar c = text.at(i);
        if (c == u'}')
            --depth;
        if (depth == 0)
            own.append(c);
        if (c == u'{')
            ++depth;
    }
    return own;
}

QList<Element> elementsOf(const QString &text, const QStringList &types)
{
    QList<Element> elements;
    // The lookbehind rejects a name that ends a longer word or a dotted name, so "Controls.Label
    // {" does not match Label.
    const QRegularExpression declaration(QStringLiteral("(?<![\\w.])(%1)\\s*\\{").arg(types.join(u'|')));
    for (auto it = declaration.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        elements.append({match.capturedStart(1), match.capturedEnd(), closingBrace(text, match.capturedEnd())});
    }
    return elements;
}

bool setsPlainText(const QString &ownLines)
{
    // Only a line holding nothing but the textFormat assignment counts; a textFormat that shares
    // its line with other bindings is not seen.
    static const QRegularExpression plain(QStringLiteral("(?m)^\\s*textFormat\\s*:\\s*(Text|Label)\\.PlainText\\s*;?\\s*$"));
    return plain.match(ownLines).hasMatch();
}

// The text binding, or nothing when the element binds none.
std::optional<QString> textBinding(const QString &ownLines)
{
    // Only the first line that starts with "text:" counts. "property string text: name" starts
    // with "property", so it is not a binding.
    static const QRegularExpression binding(QStringLiteral("(?m)^\\s*text\\s*:\\s*(.*)$"));
    const QRegularExpressionMatch match = binding.match(ownLines);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).trimmed();
}

bool isLiteral(const QString &expression)
{
    // A single- or double-quoted string with escapes, optionally followed by a semicolon; anything
    // more, such as a concatenation, is not a literal.
    static const QRegularExpression literal(QStringLiteral("^(\"(?:[^\"\\\\]|\\\\.)*\"|'(?:[^'\\\\]|\\\\.)*')\\s*;?$"));
    return literal.match(expression).hasMatch();
}

} // namespace

QStringList PlainTextLint::offenders(const QMap<QString, QString> &files)
{
    // Types made from a Text or a Label, and whether they set plain text.
    QMap<QString, bool> types{{QStringLiteral("Text"), false}, {QStringLiteral("Label"), false}};
    QMap<QString, QString> texts;
    for (auto file = files.begin(); file != files.end(); ++file)
        texts.insert(file.key(), withoutComments(file.value()));
    // "component Row: Label {" adds Row, marked plain only if its own lines set plain text.
    const QRegularExpression component(QStringLiteral("component\\s+(\\w+)\\s*:\\s*(Text|Label)\\s*\\{"));
    const QRegularExpression fileRoot(QStringLiteral("^(?:\\s*(?:import|pragma)[^\\n]*\\n)*\\s*(Text|Label)\\s*\\{"));
    for (auto file = texts.begin(); file != texts.end(); ++file) {
        for (auto it = component.globalMatch(file.value()); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const Element element{match.capturedStart(2), match.capturedEnd(), closingBrace(file.value(), match.capturedEnd())};
            types.insert(match.captured(1), setsPlainText(ownLines(file.value(), element)));
        }
        if (const QRegularExpressionMatch match = fileRoot.match(file.value()); match.hasMatch()) {
            const Element element{match.capturedStart(1), match.capturedEnd(), closingBrace(file.value(), match.capturedEnd())};
            types.insert(QFileInfo(file.key()).baseName(), setsPlainText(ownLines(file.value(), element)));
        }
    }

    QStringList offenders;
    for (auto file = texts.begin(); file != texts.end(); ++file) {
        const QString &text = file.value();
        // The keys include Text and Label themselves, both marked false, so they are exempt only
        // when the element sets plain text itself.
        for (const Element &element : elementsOf(text, types.keys())) {
            const QString own = ownLines(text, element);
            const std::optional<QString> binding = textBinding(own);
            // The type name runs from start to the next whitespace or brace.
            const QString type = text.mid(element.start, text.indexOf(QRegularExpression(QStringLiteral("[\\s{]")), element.start) - element.start);
            if (!binding || isLiteral(*binding) || setsPlainText(own) || types.value(type))
                continue;
            // The line is the number of newlines before the type name, plus one.
            offenders.append(QStringLiteral("%1:%2").arg(file.key()).arg(text.left(element.start).count(u'\n') + 1));
        }
    }
    return offenders;
}
