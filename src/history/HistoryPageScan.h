#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

// Rows of an SQLite file read straight from its pages, without SQLite and
// without its schema: every cell of every table leaf page (and of the pages
// in a WAL beside it), with the overflow pages it names. For a file whose
// header, schema or b-tree is damaged, it finds the rows that still sit
// intact on their pages. Every length and offset is checked against the
// bytes at hand, so any input is safe to scan.
namespace HistoryPageScan {

struct Row
{
    qint64 rowid = 0;
    // Null, qint64, double, QString (UTF-8 text) or QByteArray (blob).
    QVariantList values;
};

// Rows in page order, those of the WAL after those of the file. A value
// longer than `maxValueLength` ends the scan of that cell.
QList<Row> tableRows(const QByteArray &file, const QByteArray &wal, qint64 maxValueLength);

} // namespace HistoryPageScan
