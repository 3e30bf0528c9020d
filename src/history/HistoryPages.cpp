#include "history/HistoryPages.h"

namespace {

// A screen shows a few pages at a time; a long scroll reads anew.
constexpr qsizetype pagesKept = 32;

} // namespace

HistoryPages::HistoryPages(HistoryDatabase &database)
    : m_database(database)
{
}

qsizetype HistoryPages::count()
{
    // Kept when it fails too: a locked file would be asked again for every row.
    if (!m_count)
        m_count = m_database.countCalculations().value_or(0);
    return *m_count;
}

const Calculation *HistoryPages::calculationAt(qsizetype index)
{
    const HistoryDatabase::Page *page = pageOf(index);
    const qsizetype inPage = index % pageLength;
    return page && inPage < page->calculations.size() ? &page->calculations.at(inPage) : nullptr;
}

std::optional<qint64> HistoryPages::positionAt(qsizetype index)
{
    const HistoryDatabase::Page *page = pageOf(index);
    const qsizetype inPage = index % pageLength;
    if (!page || inPage >= page->positions.size())
        return std::nullopt;
    return page->positions.at(inPage);
}

void HistoryPages::clear()
{
    m_count.reset();
    m_pages.clear();
}

const HistoryDatabase::Page *HistoryPages::pageOf(qsizetype index)
{
    if (index < 0 || index >= count())
        return nullptr;
    const qsizetype number = index / pageLength;
    if (const auto page = m_pages.constFind(number); page != m_pages.cend())
        return &*page;
    // The page after a read one starts below its last row, which costs no
    // walk from the top.
    std::optional<qint64> below;
    if (const auto before = m_pages.constFind(number - 1);
        before != m_pages.cend() && before->positions.size() == pageLength)
        below = before->positions.constLast();
    auto read = m_database.readPage(number * pageLength, pageLength, below);
    if (!read)
        return nullptr;
    if (m_pages.size() >= pagesKept)
        m_pages.clear();
    return &*m_pages.insert(number, std::move(*read));
}
