// Arbitrary bytes as the history file: opening it, counting, reading pages
// (from the top and below a position), the check of every page and reading
// it whole must end in bounded time and never crash; a page holds at most
// what was asked for, newest first.

#include "FuzzCheck.h"
#include "history/HistoryDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void checkPage(const std::optional<HistoryDatabase::Page> &page, int limit)
{
    if (!page)
        return;
    check(page->positions.size() == page->calculations.size() && page->positions.size() <= limit);
    for (qsizetype i = 1; i < page->positions.size(); ++i)
        check(page->positions.at(i) < page->positions.at(i - 1));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver is a plugin, found through the application.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("history.sqlite"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    HistoryDatabase database(path);
    if (!database.open({}))
        return 0;
    database.countCalculations();
    const auto top = database.readPage(0, 8);
    checkPage(top, 8);
    if (top && !top->positions.isEmpty())
        checkPage(database.readPage(0, 8, top->positions.constLast()), 8);
    checkPage(database.readPage(3, 4), 4);
    database.settlePageCheck();
    database.readCalculations();
    return 0;
}
