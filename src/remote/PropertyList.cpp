/*
 * Parses an XML property list into QVariant values by walking a pull-based QXmlStreamReader with a
 * recursive Reader. document() checks the <plist> root and its single value. value() passes each
 * element by name to dictionary(), array() or the scalar parsers, and each step leaves the stream
 * on its element's end tag for the caller to continue from. All methods share one stream and one
 * error string, and fail() keeps only the first message, so callers unwinding after a failure
 * cannot replace its cause. read() is the entry point and supplies a generic message if none was
 * kept.
 */
#include "remote/PropertyList.h"

#include <QDateTime>
#include <QXmlStreamReader>

namespace {

// Bounds the reader's recursion on hostile input.
constexpr int maxDepth = 128;

class Reader
{
public:
    explicit Reader(const QByteArray &xml) : m_xml(xml) {}

    std::optional<QVariant> document()
    {
        // Comments, a DOCTYPE and whitespace before the root fall into nextElement's default case
        // and are skipped.
        if (!nextElement() || m_xml.name() != QLatin1String("plist")) {
            fail(QStringLiteral("the root element is not <plist>"));
            return std::nullopt;
        }
        // On a stream error, nextElement has already failed with the parser's message, and this
        // later fail call cannot replace it.
        if (!nextElement()) {
            fail(QStringLiteral("<plist> holds no value"));
            return std::nullopt;
        }
        // value(0) leaves the reader on the root value's end tag, so the next nextElement call
        // looks for a sibling: a start element means a second value, while </plist> returns false.
        std::optional<QVariant> root = value(0);
        if (root && nextElement())
            fail(QStringLiteral("<plist> holds more than one value"));
        // Whatever follows </plist> must still be well-formed XML.
        while (!failed() && !m_xml.atEnd())
            m_xml.readNext();
        // Reading to the end makes QXmlStreamReader report malformed trailing content or an
        // unclosed document; its message counts only if no earlier fault was kept.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return failed() ? std::nullopt : root;
    }

    QString error() const { return m_error; }

private:
    // Moves to the next start element inside the current one; false at its end.
    bool nextElement()
    {
        // Returns true on a child's start tag and false on the current element's end tag, so
        // callers take children one at a time; comments, processing instructions and
        // whitespace-only text are passed over.
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                // Non-whitespace text between elements, such as stray text inside <dict>, is an
                // error; the message quotes at most 40 characters.
                if (!m_xml.isWhitespace()) {
                    fail(QStringLiteral("unexpected text \"%1\"").arg(m_xml.text().left(40)));
                    return false;
                }
                break;
            default:
                break;
            }
        }
        // The stream ran out before an end tag, normally because of a parse error, whose message
        // is recorded.
        if (m_xml.hasError())
            fail(m_xml.errorString());
        return false;
    }

    // The value whose start element the reader is on; afterwards the reader
    // is on its end element.
    std::optional<QVariant> value(int depth)
    {
        // The root is depth 0 and each dict or array adds one, so a value at depth 129 fails,
        // which bounds the recursion.
        if (depth > maxDepth) {
            fail(QStringLiteral("nested deeper than %1").arg(maxDepth));
            return std::nullopt;
        }
        const QString name = m_xml.name().toString();
        if (name == QLatin1String("dict"))
            return dictionary(depth);
        if (name == QLatin1String("array"))
            return array(depth);
        // <true/> and <false/> must be empty; empty() consumes their end tag.
        if (name == QLatin1String("true") || name == QLatin1String("false"))
            return empty(name) ? std::optional<QVariant>(name == QLatin1String("true")) : std::nullopt;
        // Every other type is a text element. Its text is read before the name is checked, so an
        // unknown element that has child elements fails as an element inside a text.
        const std::optional<QString> text = elementText();
        if (!text)
            return std::nullopt;
        if (name == QLatin1String("string"))
            return QVariant(*text);
        if (name == QLatin1String("integer"))
            return integer(*text);
        if (name == QLatin1String("real"))
            return real(*text);
        if (name == QLatin1String("date"))
            return date(*text);
        if (name == QLatin1String("data"))
            return data(*text);
        fail(QStringLiteral("unknown element <%1>").arg(name));
        return std::nullopt;
    }

    std::optional<QVariant> dictionary(int depth)
    {
        QVariantMap map;
        // Entries alternate <key> and value. Each pass reads one key's text, then moves to its
        // value's start tag; the loop ends when nextElement reaches </dict>.
        while (nextElement()) {
            if (m_xml.name() != QLatin1String("key")) {
                fail(QStringLiteral("<%1> where a <key> belongs").arg(m_xml.name()));
                return std::nullopt;
            }
            const std::optional<QString> key = elementText();
            if (!key)
                return std::nullopt;
            if (!nextElement()) {
                fail(QStringLiteral("the key \"%1\" has no value").arg(key->left(40)));
                return std::nullopt;
            }
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            // A repeated key replaces the earlier value, since QVariantMap::insert overwrites.
            map.insert(*key, *item);
        }
        // failed() catches a loop that ended because nextElement hit stray text or a stream error
        // rather than </dict>.
        return failed() ? std::nullopt : std::optional<QVariant>(map);
    }

    std::optional<QVariant> array(int depth)
    {
        QVariantList list;
        while (nextElement()) {
            std::optional<QVariant> item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        return failed() ? std::nullopt : std::optional<QVariant>(list);
    }

    bool empty(const QString &name)
    {
        // Any child element is an error; otherwise nextElement has stopped on the element's own
        // end tag.
        if (nextElement())
            fail(QStringLiteral("<%1/> holds an element").arg(name));
        return !failed();
    }

    // The text of the element the reader is on, up to its end element.
    std::optional<QString> elementText()
    {
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::Characters:
                // Text may arrive as several Characters tokens, for example around a CDATA
                // section, so they are joined.
                text += m_xml.text();
                break;
            case QXmlStreamReader::EndElement:
                return text;
            case QXmlStreamReader::StartElement:
                fail(QStringLiteral("<%1> inside a text").arg(m_xml.name()));
                return std::nullopt;
            case QXmlStreamReader::EntityReference:
                // Declared nowhere it could be read: its text is unknown.
                fail(QStringLiteral("unknown entity &%1;").arg(m_xml.name()));
                return std::nullopt;
            default:
                break;
            }
        }
        fail(m_xml.hasError() ? m_xml.errorString() : QStringLiteral("unexpected end"));
        return std::nullopt;
    }

    std::optional<QVariant> integer(const QString &text)
    {
        bool ok = false;
        // Surrounding whitespace is allowed. toLongLong fails on empty text and on values outside
        // qint64, such as 9223372036854775808.
        const qint64 number = text.trimmed().toLongLong(&ok);
        if (!ok)
            return invalid(QStringLiteral("integer"), text);
        return QVariant(number);
    }

    std::optional<QVariant> real(const QString &text)
    {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            return invalid(QStringLiteral("real"), text);
        return QVariant(number);
    }

    std::optional<QVariant> date(const QString &text)
    {
        // Converting to UTC gives every returned date the same time spec, whatever offset the text
        // carried.
        const QDateTime date = QDateTime::fromString(text.trimmed(), Qt::ISODate);
        if (!date.isValid())
            return invalid(QStringLiteral("date"), text);
        return QVariant(date.toUTC());
    }

    std::optional<QVariant> data(const QString &text)
    {
        // Base64 in plists is often wrapped over lines. simplified() turns tabs and newlines into
        // single spaces and remove() drops them, so the strict decoder sees only the encoded
        // characters and fails on anything else.
        const QByteArray base64 = text.simplified().remove(QLatin1Char(' ')).toLatin1();
        auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return invalid(QStringLiteral("data"), text);
        return QVariant(*decoded);
    }

    std::optional<QVariant> invalid(const QString &type, const QString &text)
    {
        fail(QStringLiteral("\"%1\" is not a valid <%2>").arg(text.left(40), type));
        return std::nullopt;
    }

    void fail(const QString &message)
    {
        if (m_error.isEmpty())
            m_error = message;
    }

    bool failed() const { return !m_error.isEmpty(); }

    QXmlStreamReader m_xml;
    QString m_error;
};

} // namespace

namespace PropertyList {

std::optional<QVariant> read(const QByteArray &xml, QString *error)
{
    // *error is written only on failure. The fallback message keeps it non-empty even if the
    // Reader stopped without recording one.
    Reader reader(xml);
    std::optional<QVariant> root = reader.document();
    if (!root)
        *error = reader.error().isEmpty() ? QStringLiteral("not a property list") : reader.error();
    return root;
}

} // namespace PropertyList
