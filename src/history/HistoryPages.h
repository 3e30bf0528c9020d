#pragma once

#include "history/HistoryDatabase.h"

#include <QHash>

#include <optional>

// The stored records, newest first, read from the file a page at a time as
// rows are asked for, so that a history of any length opens at once. What
// is read is kept until clear(), which the store calls when the file
// changes.
class HistoryPages
{
public:
    static constexpr int pageLength = 64;

    explicit HistoryPages(HistoryDatabase &database);

    // Nothing when the file cannot be read.
    qsizetype count();
    // Null when the record cannot be read.
    const Calculation *calculationAt(qsizetype index);
    std::optional<qint64> positionAt(qsizetype index);
    void clear();

private:
    const HistoryDatabase::Page *pageOf(qsizetype index);

    HistoryDatabase &m_database;
    std::optional<qsizetype> m_count;
    QHash<qsizetype, HistoryDatabase::Page> m_pages;
};
