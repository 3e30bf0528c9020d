/*
 * Recovers table rows from the raw bytes of an SQLite database file and its WAL without going
 * through SQLite, so that a damaged file can still be salvaged. tableRows tries every power-of-two
 * page size, and for each one rowsWithPageSize feeds every whole page of the file and every WAL
 * frame through a Scanner. Scanner reads only table leaf pages, gathers each cell's payload
 * together with its overflow chain, and decodes the record into values. Every read goes through
 * Bytes, which refuses anything past its end, so a damaged cell is skipped instead of being read
 * out of bounds.
 */
#include "history/HistoryPageScan.h"

#include <QSet>

#include <cstring>

#include <optional>

namespace {

// Page 1 begins with the 100-byte database header, so its b-tree header starts at 100; a WAL
// starts with a 32-byte header and each of its frames with a 24-byte header.
constexpr int headerSize = 100;
constexpr int walHeaderSize = 32;
constexpr int walFrameHeaderSize = 24;
constexpr quint8 tableLeafPage = 0x0d;

// The caller checks the range first, and at most 4 bytes fit; the bytes 0x01 0x02 give 258.
quint32 bigEndian(const uchar *at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

// A view of bytes that answers nothing beyond its end.
class Bytes
{
public:
    Bytes(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData()))
        , m_size(bytes.size())
    {
    }
    Bytes(const uchar *data, qint64 size)
        : m_data(data)
        , m_size(size)
    {
    }

    qint64 size() const { return m_size; }
    bool has(qint64 at, qint64 length) const
    {
        // Comparing length against m_size - at, rather than at + length against m_size, means no
        // sum can overflow.
        return at >= 0 && length >= 0 && at <= m_size && length <= m_size - at;
    }
    std::optional<quint32> number(qint64 at, int bytes) const
    {
        if (!has(at, bytes))
            return std::nullopt;
        return bigEndian(m_data + at, bytes);
    }
    // Nothing is checked here: callers call has() first.
    Bytes part(qint64 at, qint64 length) const { return Bytes(m_data + at, length); }
    const uchar *data() const { return m_data; }

    // An SQLite varint at `at`; `at` moves past it.
    std::optional<qint64> varint(qint64 &at) const
    {
        quint64 value = 0;
        for (int i = 0; i < 9; ++i) {
            if (!has(at, 1))
                return std::nullopt;
            const uchar byte = m_data[at++];
            if (i == 8)
                return qint64((value << 8) | byte);
            value = (value << 7) | (byte & 0x7f);
            if (!(byte & 0x80))
                return qint64(value);
        }
        return std::nullopt;
    }

private:
    const uchar *m_data;
    qint64 m_size;
};

struct Layout
{
    qint64 pageSize = 4096;
    qint64 usableSize = 4096;
};

// The layout with `pageSize`, and the reserved bytes the header names
// unless that field is damaged.
Layout layoutOf(const QByteArray &file, qint64 pageSize)
{
    Layout layout;
    layout.pageSize = pageSize;
    // Header byte 20 counts the bytes reserved at the end of each page; an unreadable header
    // counts as none reserved.
    const auto reserved = Bytes(file).number(20, 1).value_or(0);
    layout.usableSize = layout.pageSize - reserved;
    // Fewer than 480 usable bytes is taken as a damaged field, and the reserve is ignored: page
    // 512 with 40 reserved would give 472, so 512 is used.
    if (layout.usableSize < 480)
        layout.usableSize = layout.pageSize;
    return layout;
}

class Scanner
{
public:
    Scanner(const Bytes &file, const Layout &layout, qint64 maxValueLength)
        : m_file(file)
        , m_layout(layout)
        , m_maxValueLength(maxValueLength)
    {
    }

    // Every cell of a table leaf page.
    void scanPage(const Bytes &page, qint64 headerAt, QList<HistoryPageScan::Row> &rows) const
    {
        // Only table leaf pages hold rows; interior, index and free pages are passed over. The
        // cell count is at bytes 3–4, and the pointer array follows the 8-byte leaf header.
        if (page.number(headerAt, 1) != tableLeafPage)
            return;
        const auto cells = page.number(headerAt + 3, 2);
        if (!cells)
            return;
        const qint64 pointers = headerAt + 8;
        for (quint32 cell = 0; cell < *cells; ++cell) {
            const auto offset = page.number(pointers + 2 * qint64(cell), 2);
            // A pointer that is unreadable or points into the header ends the page; a single cell
            // that does not decode is skipped alone.
            if (!offset || *offset < pointers)
                return;
            if (auto row = readCell(page, *offset))
                rows.append(std::move(*row));
        }
    }

private:
    std::optional<HistoryPageScan::Row> readCell(const Bytes &page, qint64 at) const
    {
        const auto payloadSize = page.varint(at);
        const auto rowid = page.varint(at);
        // A payload above five times the value limit is refused before anything is copied.
        if (!payloadSize || !rowid || *payloadSize < 1 || *payloadSize > 5 * m_maxValueLength)
            return std::nullopt;
        const auto payload = this->payload(page, at, *payloadSize);
        if (!payload)
            return std::nullopt;
        auto values = record(Bytes(*payload));
        if (!values)
            return std::nullopt;
        return HistoryPageScan::Row{*rowid, std::move(*values)};
    }

    // The payload, with the overflow pages it continues on.
    std::optional<QByteArray> payload(const Bytes &page, qint64 at, qint64 size) const
    {
        const qint64 usable = m_layout.usableSize;
        // Beyond usable - 35 bytes, only part of the payload stays on the page. With usable 4096
        // and size 5000, least is 489 and k is 489 + 4511 % 4092 = 908, so 908 bytes stay local
        // and 4092 fill one overflow page.
        const qint64 most = usable - 35;
        qint64 local = size;
        if (size > most) {
            const qint64 least = (usable - 12) * 32 / 255 - 23;
            const qint64 k = least + (size - least) % (usable - 4);
            local = k <= most ? k : least;
        }
        if (!page.has(at, local))
            return std::nullopt;
        QByteArray bytes(reinterpret_cast<const char *>(page.data() + at), local);
        if (local == size)
            return bytes;
        auto next = page.number(at + local, 4);
        // A chain that loops back is cut off rather than followed forever; page 0 ends a chain too
        // early. Overflow pages are taken from the main file only.
        QSet<quint32> visited;
        while (bytes.size() < size) {
            if (!next || *next == 0 || visited.contains(*next))
                return std::nullopt;
            visited.insert(*next);
            // Page numbers count from 1, and each overflow page starts with the 4-byte number of
            // the next one.
            const qint64 pageAt = (qint64(*next) - 1) * m_layout.pageSize;
            if (!m_file.has(pageAt, usable))
                return std::nullopt;
            const qint64 take = std::min<qint64>(usable - 4, size - bytes.size());
            bytes.append(reinterpret_cast<const char *>(m_file.data() + pageAt + 4), take);
            next = m_file.number(pageAt, 4);
        }
        return bytes;
    }

    std::optional<QVariantList> record(const Bytes &payload) const
    {
        qint64 at = 0;
        const auto headerLength = payload.varint(at);
        // The header length counts its own varint, so it must reach at least past it and fit
        // within the payload.
        if (!headerLength || *headerLength < at || *headerLength > payload.size())
            return std::nullopt;
        QList<qint64> types;
        while (at < *headerLength) {
            const auto type = payload.varint(at);
            // Serial types 10 and 11 are reserved, so a record that names them is damage.
            if (!type || *type < 0 || type == 10 || type == 11)
                return std::nullopt;
            types.append(*type);
        }
        if (at != *headerLength)
            return std::nullopt;
        QVariantList values;
        qint64 body = *headerLength;
        for (const qint64 type : types) {
            const qint64 length = valueLength(type);
            if (length > m_maxValueLength || !payload.has(body, length))
                return std::nullopt;
            values.append(value(payload.part(body, length), type));
            body += length;
        }
        // The values must fill the payload exactly; leftover bytes mean the cell was misread.
        if (body != payload.size())
            return std::nullopt;
        return values;
    }

    static qint64 valueLength(qint64 type)
    {
        static constexpr qint64 integerLengths[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
        // From 12 on, even types are blobs of (N-12)/2 bytes and odd types are text of (N-13)/2
        // bytes; type 19 is 3 bytes of text.
        return type < 10 ? integerLengths[type] : (type - 12 - (type & 1)) / 2;
    }

    static QVariant value(const Bytes &bytes, qint64 type)
    {
        if (type == 0)
            return {};
        // Types 8 and 9 are the constants 0 and 1, with no body.
        if (type == 8 || type == 9)
            return qint64(type - 8);
        if (type == 7) {
            quint64 bits = 0;
            for (int i = 0; i < 8; ++i)
                bits = (bits << 8) | bytes.data()[i];
            double number;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        if (type < 7) {
            qint64 number = 0;
            for (qint64 i = 0; i < bytes.size(); ++i)
                number = qint64((quint64(number) << 8) | bytes.data()[i]);
            // The 3 bytes 0xFF 0xFF 0xFE read as 0xFFFFFE; shifting by 40 and back gives -2.
            const int unused = int(64 - 8 * bytes.size());
            if (unused > 0 && unused < 64) // sign-extend
                number = qint64(quint64(number) << unused) >> unused;
            return number;
        }
        const QByteArray raw(reinterpret_cast<const char *>(bytes.data()), bytes.size());
        if (type & 1)
            return QString::fromUtf8(raw);
        return raw;
    }

    const Bytes m_file;
    const Layout m_layout;
    const qint64 m_maxValueLength;
};

} // namespace

namespace HistoryPageScan {

static QList<Row> rowsWithPageSize(
    const QByteArray &file, const QByteArray &wal, qint64 maxValueLength, qint64 pageSize)
{
    const Layout layout = layoutOf(file, pageSize);
    const Bytes bytes(file);
    const Scanner scanner(bytes, layout, maxValueLength);
    QList<Row> rows;
    // A partial page at the end of the file is not scanned.
    for (qint64 at = 0; bytes.has(at, layout.pageSize); at += layout.pageSize)
        scanner.scanPage(bytes.part(at, layout.pageSize), at == 0 ? headerSize : 0, rows);

    // The WAL's frames hold whole pages of the same size.
    const Bytes walBytes(wal);
    // Bytes 8–11 of the WAL header give its page size; a WAL with another size is not scanned
    // under this layout.
    const auto walPageSize = walBytes.number(8, 4);
    if (walPageSize && *walPageSize == layout.pageSize) {
        const qint64 frame = walFrameHeaderSize + layout.pageSize;
        // Every whole frame is scanned, whether or not it was committed, and its rows are added
        // alongside those of the file, so the same rowid can appear more than once.
        for (qint64 at = walHeaderSize; walBytes.has(at, frame); at += frame) {
            const auto pageNumber = walBytes.number(at, 4);
            scanner.scanPage(walBytes.part(at + walFrameHeaderSize, layout.pageSize),
                pageNumber == 1u ? headerSize : 0, rows);
        }
    }
    return rows;
}

QList<Row> tableRows(const QByteArray &file, const QByteArray &wal, qint64 maxValueLength)
{
    // The header's page size may be the damaged field: each size is tried.
    QList<Row> most;
    // The size that yields the most rows wins; on a tie the smaller size stays, since only a
    // strictly larger count replaces it.
    for (qint64 pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        QList<Row> rows = rowsWithPageSize(file, wal, maxValueLength, pageSize);
        if (rows.size() > most.size())
            most = std::move(rows);
    }
    return most;
}

} // namespace HistoryPageScan
