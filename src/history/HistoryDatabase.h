#pragma once

#include "history/Calculation.h"
#include "history/HistoryPageScan.h"

#include <QDeadlineTimer>
#include <QList>
#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;
struct sqlite3;

// The history as stored: one SQLite file, journal in WAL mode, with the table
// "Calculations" (one row per record with its position; the higher, the
// newer) and the table "SingleCalculations" (the records named
// "CurrentCalculation" and "CurrentSelectedCalculation"). The file is the
// truth: every change is one transaction that reads what it needs from the
// file itself, so changes of other processes are never overwritten. Reading
// is bounded: no value longer than a limit is loaded, JSON nesting is
// limited by the parser, and the checks run in bounded time.
// A file holding anything but our own tables is damage, and its schema is
// never evaluated: views, triggers and queries of the file never run.
class HistoryDatabase
{
public:
    struct Contents
    {
        QList<Calculation> calculations; // newest first
        QList<qint64> positions; // of each record, falling
        std::optional<Calculation> currentCalculation;
        std::optional<Calculation> currentSelectedCalculation;
        // False when the records were not read yet (readCalculations()).
        bool recordsRead = true;
    };

    enum class Single { CurrentCalculation, CurrentSelectedCalculation };

    // Positions stay at or below this; beyond, the rows are numbered anew.
    static constexpr qint64 largestPosition = qint64(1) << 62;

    explicit HistoryDatabase(QString filePath);
    ~HistoryDatabase();

    // Opens the file; an absent one is created holding `initial`. Of a file
    // whose header and schema check whole, only the current and selected
    // records are read, which is quick however long the history; SQLite's
    // check of every page then runs on a thread of its own (see
    // settlePageCheck()). A file that is damaged is copied aside (with its
    // WAL) under a dated name and replaced by one holding every record that
    // could be read, and the copy is reported to StorageProblems. A file
    // that cannot be opened for writing is opened read-only with its WAL.
    // None when the file cannot be read now (a lock, no access): it is left
    // untouched, and open() may be tried again later.
    std::optional<Contents> open(const Contents &initial);
    // The page check has ended; its result waits for settlePageCheck().
    bool pageCheckEnded() const;
    // Takes the page check's result, waiting for it if it still runs; a
    // damaged file is handled as in open(). Every write and every reading
    // of the whole history does this first. True when the file was
    // replaced.
    bool settlePageCheck();
    bool isOpen() const;
    bool isWritable() const { return m_writable; }
    // The records themselves, after open(). A record that does not read
    // whole is damage, handled as in open(). None when the file cannot be
    // read now; it is then left alone.
    std::optional<Contents> readCalculations();
    // Up to `limit` records, newest first: those below the position
    // `below` when given (the page after one already read, found without
    // counting from the top), else from the `offset`-th on. A record that
    // does not read whole is damage, handled as in open(), and the page is
    // read again from the file that replaces it. None when the file cannot
    // be read now.
    struct Page
    {
        QList<qint64> positions; // falling
        QList<Calculation> calculations;
    };
    std::optional<Page> readPage(qint64 offset, int limit, std::optional<qint64> below = {});
    // How many records are stored; none when the file cannot be read now.
    std::optional<qint64> countCalculations();
    // Some stored record has this LaTeX text.
    bool containsCalculation(const QString &latexString);
    // Another process committed a change since this connection last read
    // or wrote.
    bool changedElsewhere();

    // Each change is one transaction; false when it is not stored (the
    // file is not touched then).
    struct Added
    {
        bool stored = false;
        // Whether a row was added; not when an equal problem won.
        bool inserted = false;
        // The position of the record with that LaTeX text now.
        std::optional<qint64> position;
    };
    // Puts the record above every stored one. An equal problem already
    // stored (the newest with that LaTeX text) is taken out
    // (replaceExisting) or wins (nothing is written).
    Added addCalculation(const Calculation &calculation, bool replaceExisting);
    bool removeCalculation(qint64 position);
    // The two rows trade contents.
    bool swapCalculations(qint64 position, qint64 otherPosition);
    // The row's contents go to `to`, those of the rows between shift by one.
    bool moveCalculation(qint64 from, qint64 to);
    bool removeAllCalculations();
    bool storeSingle(Single which, const std::optional<Calculation> &calculation);

    // Copies the file and its WAL aside under a dated name with `reason`;
    // empty when there is nothing to copy or it failed.
    QString copyAside(const QString &reason);

    // What the last failed operation met.
    const QString &lastError() const { return m_lastError; }
    // The last failure came from access to the file (a lock, a full disk,
    // no permission): the same change may work later.
    bool lastFailureMayPass() const;

    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

private:
    struct Loaded;
    enum class Mode { Write, ReadOnly, WithoutWal };
    struct PageCheck
    {
        enum Result { Sound, Damaged, NotRead } result = NotRead;
        QString error;
    };

    static PageCheck checkPages(const QByteArray &uri);
    // The file as the page check reads it: read-only, with its WAL if this
    // connection uses one.
    QByteArray pageCheckUri() const;
    void startPageCheck();

    bool connect(Mode mode);
    void disconnect();
    QSqlDatabase database() const;
    Loaded load(bool records);
    Loaded loadPage(qint64 offset, int limit, std::optional<qint64> below);
    Loaded checkStructure();
    bool migrate();
    // Everything readable of a damaged file; through the schema only when
    // it is ours.
    Contents salvage(bool schemaIsOurs);
    QList<HistoryPageScan::Row> scanPages() const;
    Contents replaceDamaged(const Contents &salvaged);
    bool create(const Contents &contents);
    bool transaction(const std::function<bool()> &work);
    bool exec(QSqlQuery &query);
    bool insertAll(const QSqlDatabase &database, const Contents &contents);
    std::optional<qint64> nextPosition();
    bool renumber();
    std::optional<QList<std::pair<qint64, Calculation>>> rowsBetween(qint64 a, qint64 b);
    bool updateRow(qint64 position, const Calculation &calculation);

    const QString m_filePath;
    const QString m_connectionName;
    sqlite3 *m_handle = nullptr;
    // While set, statements past it are interrupted.
    QDeadlineTimer m_deadline = QDeadlineTimer::Forever;
    bool m_writable = false;
    Mode m_mode = Mode::Write;
    // The connection's data version when it last read or wrote.
    qint64 m_dataVersion = -1;
    QString m_lastError;
    int m_lastErrorCode = 0;
    std::future<PageCheck> m_pageCheck;
};
