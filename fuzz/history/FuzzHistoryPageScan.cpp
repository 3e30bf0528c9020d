// Arbitrary bytes as a damaged history file and its WAL: the page scan must
// answer in bounded time and memory, never crash, and answer no value
// longer than the limit.

#include "FuzzCheck.h"
#include "history/HistoryPageScan.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    constexpr qint64 maxValueLength = 4096;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // The first half is the file, the rest its WAL.
    const qsizetype half = bytes.size() / 2;
    const auto rows = HistoryPageScan::tableRows(bytes.first(half), bytes.sliced(half), maxValueLength);
    for (const HistoryPageScan::Row &row : rows) {
        for (const QVariant &value : row.values) {
            check(value.typeId() != QMetaType::QByteArray || value.toByteArray().size() <= maxValueLength);
            check(value.typeId() != QMetaType::QString || value.toString().size() <= maxValueLength);
        }
    }
    return 0;
}
