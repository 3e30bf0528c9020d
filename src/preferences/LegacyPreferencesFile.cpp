/*
 * Reads the earlier versions' preferences format, salvaging as much as possible. After a magic
 * header comes a little-endian entry count, then for each entry a UTF-16 key and a tagged value.
 * Reader walks the bytes with one cursor and bounds every length against the bytes left. read()
 * stops at the first value that fails and keeps what came before, and a damaged top-level list
 * keeps its items up to the damage.
 */
#include "preferences/LegacyPreferencesFile.h"

#include <QDataStream>
#include <QDateTime>
#include <QtEndian>

#include <optional>

namespace {

const QByteArray fileMagic = QByteArrayLiteral("OvraPreferences1");
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_0;
// Deeper nesting than any key ever held means damage.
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

// Streamed values whose QDataStream readers neither recurse nor allocate by a
// declared count: everything the files held besides string lists.
bool isFlatStreamedType(quint32 typeId)
{
    switch (typeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QChar:
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
    case QMetaType::QUrl:
        return true;
    default:
        return false;
    }
}

class Reader
{
public:
    explicit Reader(const QByteArray &bytes)
        : m_bytes(bytes)
    {
    }

    bool atEnd() const { return m_at == m_bytes.size(); }

    bool skipMagic()
    {
        if (!m_bytes.startsWith(fileMagic))
            return false;
        m_at = fileMagic.size();
        return true;
    }

    // Every length is checked against the bytes left, so a declared 4294967295 with ten bytes
    // remaining is refused before anything is allocated.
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

    std::optional<QString> text()
    {
        const auto n = count();
        // A string of n UTF-16 units takes 2n bytes: "ab" has count 2 and four bytes after it.
        if (!n || !has(2 * qsizetype(*n)))
            return std::nullopt;
        QString text(qsizetype(*n), Qt::Uninitialized);
        qFromLittleEndian<quint16>(m_bytes.constData() + m_at, *n, text.data());
        m_at += 2 * qsizetype(*n);
        return text;
    }

    bool nextIsList() const { return has(1) && m_bytes.at(m_at) == ListTag; }

    // A top-level list keeps its items before a damaged one; `whole` tells.
    // None when not even its length reads.
    std::optional<QVariantList> salvageList(bool &whole)
    {
        // Callers check nextIsList() first, so the byte skipped here is the list tag.
        ++m_at; // the tag
        const auto n = count();
        whole = bool(n);
        if (!n)
            return std::nullopt;
        QVariantList list;
        // Items are read at depth 2, as inside a top-level value; the loop ends at the first
        // unreadable item.
        for (quint32 i = 0; whole && i < *n; ++i) {
            if (auto item = value(2))
                list.append(*item);
            else
                whole = false;
        }
        return list;
    }

    std::optional<QVariant> value(int depth)
    {
        if (depth > maxDepth || !has(1))
            return std::nullopt;
        // The tag byte is consumed before its payload is checked; an unknown tag fails the value.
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
            return map(depth);
        case StreamedTag:
            return streamed();
        default:
            return std::nullopt;
        }
    }

private:
    bool has(qsizetype n) const { return n <= m_bytes.size() - m_at; }

    std::optional<qint64> integer()
    {
        if (!has(8))
            return std::nullopt;
        const qint64 n = qFromLittleEndian<qint64>(m_bytes.constData() + m_at);
        m_at += 8;
        return n;
    }

    std::optional<QVariant> list(int depth)
    {
        const auto n = count();
        if (!n)
            return std::nullopt;
        QVariantList list;
        for (quint32 i = 0; i < *n; ++i) {
            auto item = value(depth + 1);
            if (!item)
                return std::nullopt;
            list.append(*item);
        }
        return list;
    }

    std::optional<QVariant> map(int depth)
    {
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

    std::optional<QVariant> streamed()
    {
        const auto n = count();
        // Under five bytes there is not even the type id and the byte that follows it.
        if (!n || *n < 5)
            return std::nullopt;
        // The cursor moves past the block before its contents are judged, but a refused block
        // still fails the value.
        const QByteArray bytes = m_bytes.sliced(m_at, *n);
        m_at += *n;
        const quint32 typeId = qFromBigEndian<quint32>(bytes.constData());
        // A QStringList's count sits after the type id and one more byte, at offset 5. A 29-byte
        // block therefore allows at most (29 - 9) / 4 = 5 strings, so a declared 6 is refused.
        if (typeId == QMetaType::QStringList) {
            // Each string takes at least its four-byte length.
            if (bytes.size() < 9 || qFromBigEndian<quint32>(bytes.constData() + 5) > (bytes.size() - 9) / 4)
                return std::nullopt;
        } else if (!isFlatStreamedType(typeId)) {
            // Any other type could recurse or allocate by its own declared count, so it is
            // refused.
            return std::nullopt;
        }
        QDataStream in(bytes);
        in.setVersion(streamVersion);
        QVariant value;
        in >> value;
        if (in.status() != QDataStream::Ok)
            return std::nullopt;
        return value;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

} // namespace

namespace LegacyPreferencesFile {

Contents read(const QByteArray &bytes)
{
    Contents contents;
    Reader reader(bytes);
    // Without the magic, or without a readable entry count, nothing is read and whole stays false.
    const auto n = reader.skipMagic() ? reader.count() : std::nullopt;
    if (!n)
        return contents;
    for (quint32 i = 0; i < *n; ++i) {
        const auto key = reader.text();
        if (!key)
            return contents;
        if (reader.nextIsList()) {
            bool whole = false;
            if (auto list = reader.salvageList(whole))
                contents.values.insert(*key, *list);
            // A damaged list still keeps its salvaged items, but reading stops after it.
            if (!whole)
                return contents;
        } else if (auto value = reader.value(1)) {
            contents.values.insert(*key, *value);
        } else {
            return contents;
        }
    }
    // Whole only when every entry read and no bytes trail them.
    contents.whole = reader.atEnd();
    return contents;
}

} // namespace LegacyPreferencesFile
