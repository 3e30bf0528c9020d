/*
 * Encodes the preferences map to bytes and decodes it back, in a tagged little-endian format with
 * the same header and tags as the earlier versions' file. Writer appends to a doubling buffer;
 * values it has no tag for go through QDataStream under a fixed version. decode() is strict where
 * the legacy reader salvages: a wrong header, any unreadable value or trailing bytes reject the
 * whole file.
 */
#include "preferences/PreferencesFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace {

// The trailing digit is the layout version.
const QByteArray fileMagic = QByteArrayLiteral("OvraPreferences1");
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
// Deeper nesting than any key holds means a damaged file; refusing it keeps
// the reader's recursion bounded.
constexpr int maxDepth = 64;

enum Tag : char {
    BoolTag = 'b',
    IntegerTag = 'i',
    TextTag = 's',
    DateTag = 'd',
    ListTag = 'l',
    MapTag = 'm',
    StreamedTag = 'v',
};

// Typed views into a variant, sparing the copies of toString(), toList()...
template <typename T>
const T &as(const QVariant &value)
{
    // Only valid when the variant's typeId is T's, which each caller has just checked in its
    // switch case.
    return *static_cast<const T *>(value.constData());
}

class Writer
{
public:
    explicit Writer(const QByteArray &header) { put(header.constData(), header.size()); }

    QByteArray bytes()
    {
        // The buffer has grown past what was written; cutting it to m_used drops the unused tail
        // before handing it out.
        m_bytes.truncate(m_used);
        return std::move(m_bytes);
    }

    void value(const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // The tag, then one byte, 0 or 1.
            tag(BoolTag);
            *room(1) = char(value.toBool());
            return;
        case QMetaType::Int:
        // Int and LongLong share the eight-byte form, so an Int reads back as a qint64.
        case QMetaType::LongLong:
            tag(IntegerTag);
            integer(value.toLongLong());
            return;
        case QMetaType::QString:
            tag(TextTag);
            text(as<QString>(value));
            return;
        case QMetaType::QDateTime:
            // An invalid date has no millisecond value, so it falls through to the streamed form.
            if (value.toDateTime().isValid()) {
                tag(DateTag);
                integer(value.toDateTime().toMSecsSinceEpoch());
                return;
            }
            break;
        case QMetaType::QVariantList: {
            const QVariantList &list = as<QVariantList>(value);
            tag(ListTag);
            // The list's size goes first, so the reader can check it before reading items.
            count(list.size());
            for (const QVariant &item : list)
                this->value(item);
            return;
        }
        case QMetaType::QVariantMap:
            tag(MapTag);
            map(as<QVariantMap>(value));
            return;
        default:
            break;
        }
        // Any other type, such as UInt or QStringList, is streamed into a block prefixed with its
        // byte length, so the reader can cut the block out.
        QByteArray streamed;
        QDataStream out(&streamed, QIODevice::WriteOnly);
        out.setVersion(streamVersion);
        out << value;
        tag(StreamedTag);
        count(streamed.size());
        put(streamed.constData(), streamed.size());
    }

    void map(const QVariantMap &map)
    {
        count(map.size());
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            text(it.key());
            value(it.value());
        }
    }

private:
    // Room for n more bytes. The buffer grows by doubling and is written
    // through pointers: a long history is millions of small pieces.
    char *room(qsizetype n)
    {
        // A 16-byte buffer that needs 20 grows to 32, not 20; doubling keeps appending millions of
        // pieces linear in time.
        if (m_used + n > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_used + n));
        char *at = m_bytes.data() + m_used;
        m_used += n;
        return at;
    }

    void put(const char *data, qsizetype n) { std::memcpy(room(n), data, n); }
    void tag(Tag tag) { *room(1) = char(tag); }
    // Counts are four-byte little-endian unsigned integers, as the reader expects.
    void count(qsizetype n) { qToLittleEndian(quint32(n), room(4)); }
    void integer(qint64 n) { qToLittleEndian(n, room(8)); }

    void text(const QString &text)
    {
        // The size in UTF-16 units, then two bytes per unit.
        count(text.size());
        // constData(), unlike utf16(), never copies a literal's static data.
        qToLittleEndian<quint16>(text.constData(), text.size(), room(2 * text.size()));
    }

    QByteArray m_bytes;
    qsizetype m_used = 0;
};

class Reader
{
public:
    explicit Reader(const QByteArray &bytes, qsizetype from)
        : m_bytes(bytes)
        , m_at(from)
    {
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

    std::optional<QVariant> value(int depth)
    {
        // Nesting beyond maxDepth fails the value, keeping recursion bounded for any input.
        if (depth > maxDepth || !has(1))
            return std::nullopt;
        switch (m_bytes.at(m_at++)) {
        case BoolTag:
            if (!has(1))
                return std::nullopt;
            return QVariant(m_bytes.at(m_at++) != 0);
        case IntegerTag:
            if (auto n = integer())
                return QVariant(*n);
            return std::nullopt;
        case TextTag:
            if (auto s = text())
                return QVariant(*s);
            return std::nullopt;
        case DateTag:
            if (auto ms = integer())
                return QVariant(QDateTime::fromMSecsSinceEpoch(*ms, Qt::UTC));
            return std::nullopt;
        case ListTag:
            return list(depth);
        case MapTag:
            if (auto m = map(depth))
                return QVariant(*m);
            return std::nullopt;
        case StreamedTag:
            return streamed();
        default:
            return std::nullopt;
        }
    }

    std::optional<QVariantMap> map(int depth)
    {
        // Each entry is a UTF-16 key then a value; a later duplicate key overwrites the earlier
        // one.
        const auto n = count();
        if (!n)
            return std::nullopt;
        QVariantMap map;
        for (quint32 i = 0; i < *n; ++i) {
            auto key = text();
            auto item = key ? value(depth + 1) : std::nullopt;
            if (!item)
                return std::nullopt;
            map.insert(*key, *item);
        }
        return map;
    }

private:
    bool has(qsizetype n) const { return n <= m_bytes.size() - m_at; }

    // n can be at most the bytes left, so 4294967295 with ten bytes remaining is refused.
    std::optional<quint32> count()
    {
        if (!has(4))
            return std::nullopt;
        const quint32 n = qFromLittleEndian<quint32>(m_bytes.constData() + m_at);
        m_at += 4;
        // Every element takes at least one byte.
        if (!has(n))
            return std::nullopt;
        return n;
    }

    std::optional<qint64> integer()
    {
        if (!has(8))
            return std::nullopt;
        const qint64 n = qFromLittleEndian<qint64>(m_bytes.constData() + m_at);
        m_at += 8;
        return n;
    }

    std::optional<QString> text()
    {
        const auto n = count();
        if (!n || !has(2 * qsizetype(*n)))
            return std::nullopt;
        QString text(qsizetype(*n), Qt::Uninitialized);
        qFromLittleEndian<quint16>(m_bytes.constData() + m_at, *n, text.data());
        m_at += 2 * qsizetype(*n);
        return text;
    }

    std::optional<QVariant> list(int depth)
    {
        const auto n = count();
        if (!n)
            return std::nullopt;
        QVariantList list;
        // The count was checked against the bytes left, so this reservation is never larger than
        // the file itself.
        list.reserve(*n);
        for (quint32 i = 0; i < *n; ++i) {
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        return list;
    }

    std::optional<QVariant> streamed()
    {
        const auto n = count();
        if (!n)
            return std::nullopt;
        // The stream sees only the block, so it cannot read past it into later values.
        QDataStream in(m_bytes.sliced(m_at, *n));
        in.setVersion(streamVersion);
        QVariant value;
        in >> value;
        // The cursor moves past the declared length, whatever the stream consumed.
        m_at += *n;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        return value;
    }

    const QByteArray &m_bytes;
    qsizetype m_at;
};

} // namespace

namespace PreferencesFile {

QByteArray encode(const QVariantMap &values)
{
    Writer writer(fileMagic);
    writer.map(values);
    return writer.bytes();
}

std::optional<QVariantMap> decode(const QByteArray &bytes)
{
    // A file of another layout fails here, before any value is read.
    if (!bytes.startsWith(fileMagic))
        return std::nullopt;
    Reader reader(bytes, fileMagic.size());
    auto values = reader.map(0);
    // Bytes after the top-level map mean damage, so the whole file is refused rather than partly
    // used.
    if (!values || !reader.atEnd())
        return std::nullopt;
    return values;
}

} // namespace PreferencesFile
