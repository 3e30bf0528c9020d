/*
 * Keeps the calculation history in an SQLite file with two tables: Calculations, whose records are
 * ordered by an integer position where higher is newer, and SingleCalculations, keyed by name, of
 * which two names are read. open() checks the file's header, schema and version in bounded time
 * before reading any record, and falls back to read-only connections when it cannot write. It then
 * starts a page check on another thread, which settlePageCheck() collects before the next full
 * read or change. Any sign of damage leads to salvage(), which takes what SQLite still returns and
 * then scans the raw pages, and then to replaceDamaged(), which copies the file aside and rebuilds
 * it from the salvaged records. Each change to the open file runs inside transaction(), which
 * takes the write lock with BEGIN IMMEDIATE and rolls back on failure.
 */
#include "history/HistoryDatabase.h"

#include "history/HistoryPageScan.h"

#include "preferences/SetAside.h"
#include "preferences/StorageProblems.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <functional>
#include <numeric>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace {

// 1: the tables; 2: and the index of the LaTeX texts.
constexpr int schemaVersion = 2;
// Beyond any history a person makes; a longer file is scanned this far.
constexpr qint64 maxScannedBytes = 512 * 1024 * 1024;
// Checks at opening that take longer say the file is not one we wrote.
constexpr int checkMilliseconds = 5000;
// Records take a few hundred bytes. A longer value is damage and is never
// loaded, whatever length the file declares for it.
constexpr int maxValueLength = 1024 * 1024;
// A connection waits up to a second for another connection's lock before SQLite reports
// SQLITE_BUSY.
const QString connectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000");

// These statement texts also serve as the expected schema: checkStructure accepts a table or index
// only when the SQL that SQLite stored for it equals one of them character for character. Editing
// one therefore makes existing files read as damaged unless the version handling changes with it.
const QString createCalculations = QStringLiteral(
    "CREATE TABLE Calculations(position INTEGER PRIMARY KEY, _latexString TEXT NOT NULL, "
    "inputParameters TEXT NOT NULL, solutionSteps TEXT NOT NULL, setupParameter TEXT NOT NULL)");
const QString createSingleCalculations = QStringLiteral(
    "CREATE TABLE SingleCalculations(name TEXT PRIMARY KEY, _latexString TEXT NOT NULL, "
    "inputParameters TEXT NOT NULL, solutionSteps TEXT NOT NULL, setupParameter TEXT NOT NULL) "
    "WITHOUT ROWID");
const QString createCalculationsByLatex = QStringLiteral(
    "CREATE INDEX CalculationsByLatex ON Calculations(_latexString)");
// Ends with a space so that WHERE, ORDER BY and LIMIT clauses can be appended directly.
const QString selectCalculations = QStringLiteral(
    "SELECT position, _latexString, inputParameters, solutionSteps, setupParameter "
    "FROM Calculations ");
const QString insertCalculation = QStringLiteral(
    "INSERT INTO Calculations(position, _latexString, inputParameters, solutionSteps, "
    "setupParameter) VALUES(?, ?, ?, ?, ?)");
// INSERT OR REPLACE on the name key keeps at most one row per name.
const QString storeSingleCalculation = QStringLiteral(
    "INSERT OR REPLACE INTO SingleCalculations(name, _latexString, inputParameters, "
    "solutionSteps, setupParameter) VALUES(?, ?, ?, ?, ?)");

const QString currentCalculationName = QStringLiteral("CurrentCalculation");
const QString currentSelectedCalculationName = QStringLiteral("CurrentSelectedCalculation");

// Damage calls for salvage and replacement of the file; Access leaves the file as it is and
// reports a failure that may pass.
enum class Failure { None, Damage, Access };

// Access is what stands between the app and the file (locks, permissions, a
// full disk); everything else SQLite reports is about the file's contents.
Failure failureOfCode(int code)
{
    // Extended result codes carry the primary code in their low byte, so SQLITE_IOERR_SHORT_READ,
    // for instance, counts as SQLITE_IOERR.
    switch (code & 0xff) {
    case SQLITE_OK: // an error of the driver, not of the file
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
        return Failure::Access;
    default:
        return Failure::Damage;
    }
}

int codeOf(const QSqlError &error)
{
    // The driver reports SQLite's code as text; text that is not a number gives 0, which is
    // SQLITE_OK and so counts as Access.
    return error.nativeErrorCode().toInt() & 0xff;
}

Failure failureOf(const QSqlError &error)
{
    return error.isValid() ? failureOfCode(codeOf(error)) : Failure::None;
}

// Reads four bytes starting at `at` as one unsigned number, most significant byte first; the
// caller must keep at + 3 inside bytes.
quint32 bigEndian32(const QByteArray &bytes, int at)
{
    return (quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16)
        | (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3]));
}

// The header as SQLite writes it. SQLite itself takes some header faults
// (an unknown schema format) for a limit of the reader, not for damage.
bool headerIsSound(const QByteArray &header)
{
    // An existing file that is empty or shorter than 100 bytes is never sound, so open() sends it
    // to salvage.
    if (header.size() < 100 || !header.startsWith(QByteArray("SQLite format 3\0", 16)))
        return false;
    // The page size is stored big-endian in bytes 16 and 17; accepted values are the powers of two
    // from 512 to 32768, and the value 1.
    const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
    const bool pageSizeKnown
        = pageSize == 1 || (pageSize >= 512 && pageSize <= 32768 && (pageSize & (pageSize - 1)) == 0);
    const auto isOneOrTwo = [](char c) { return c == 1 || c == 2; };
    // Every further field must hold the fixed or small value that SQLite writes; any other value
    // sends the file to salvage rather than leaving the judgement to SQLite.
    return pageSizeKnown && isOneOrTwo(header[18]) && isOneOrTwo(header[19]) && header[21] == 64
        && header[22] == 32 && header[23] == 32 && bigEndian32(header, 44) <= 4
        && bigEndian32(header, 56) <= 3;
}

QString jsonText(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// Input values are all strings, so every object value is a JSON string, which
// RecordReader::inputParameters requires when reading.
QString inputParametersJson(const Calculation::InputParameters &inputs)
{
    QJsonObject object;
    for (auto it = inputs.cbegin(); it != inputs.cend(); ++it)
        object.insert(it.key(), it.value());
    return jsonText(QJsonDocument(object));
}

// An empty list is stored as the compact text "[]", which RecordReader::solutionSteps recognises
// without parsing it.
QString solutionStepsJson(const QList<QVariantMap> &steps)
{
    QJsonArray array;
    for (const QVariantMap &step : steps)
        array.append(QJsonObject::fromVariantMap(step));
    return jsonText(QJsonDocument(array));
}

// Binds a record's fields from `column` on, in the tables' column order.
void bindRecord(QSqlQuery &query, int column, const Calculation &calculation)
{
    // A null QString would be bound as SQL NULL.
    const QString &latex = calculation.latexString();
    query.bindValue(column, latex.isNull() ? QStringLiteral("") : latex);
    query.bindValue(column + 1, inputParametersJson(calculation.inputParameters()));
    query.bindValue(column + 2, solutionStepsJson(calculation.solutionSteps()));
    query.bindValue(
        column + 3, jsonText(QJsonDocument(QJsonObject::fromVariantMap(calculation.setupParameter()))));
}

// Gives a document only for a string column that parses without error; NULL, numbers and blobs
// from damaged rows give nullopt.
std::optional<QJsonDocument> json(const QVariant &column)
{
    if (column.typeId() != QMetaType::QString)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(column.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

// Records from rows. A field that does not read takes its empty value, as
// in the stored dictionaries; a row without its LaTeX text, or whose fields
// all fail, is no record. Either way the rows count as damaged.
class RecordReader
{
public:
    // Reads the four record fields starting at column; the caller keeps the position or the name
    // in the columns before them.
    std::optional<Calculation> read(const QSqlQuery &row, int column)
    {
        return read(row.value(column), row.value(column + 1), row.value(column + 2),
            row.value(column + 3));
    }

    std::optional<Calculation> read(const QVariant &latex, const QVariant &inputs,
        const QVariant &steps, const QVariant &setup)
    {
        // Without string LaTeX text there is nothing that identifies the record, so the row is
        // rejected outright and counted as a failed field.
        if (latex.typeId() != QMetaType::QString)
            return damaged<std::optional<Calculation>>();
        // Each failed helper below raises m_failedFields, so the difference counts this row's
        // failed JSON fields. E.g. unreadable inputs and setup give 2, and the record is kept with
        // those two fields empty; 3 drops the row.
        const int failedBefore = m_failedFields;
        Calculation calculation(latex.toString(), inputParameters(inputs), solutionSteps(steps),
            setupParameter(setup));
        if (m_failedFields - failedBefore == 3)
            return std::nullopt;
        return calculation;
    }

    // Cleared by any failed field or rejected row, and also by load() for repeated positions;
    // callers salvage when it ends up false.
    bool whole = true;

private:
    // All or nothing: one non-string value empties the whole input map and counts as one failure.
    Calculation::InputParameters inputParameters(const QVariant &column)
    {
        const auto document = json(column);
        if (!document || !document->isObject())
            return damaged<Calculation::InputParameters>();
        Calculation::InputParameters inputs;
        const QJsonObject object = document->object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!it.value().isString())
                return damaged<Calculation::InputParameters>();
            inputs.insert(it.key(), it.value().toString());
        }
        return inputs;
    }

    QList<QVariantMap> solutionSteps(const QVariant &column)
    {
        // The common empty case skips the parser.
        if (column.typeId() == QMetaType::QString && column.toString() == u"[]")
            return {};
        const auto document = json(column);
        if (!document || !document->isArray())
            return damaged<QList<QVariantMap>>();
        QList<QVariantMap> steps;
        for (const QJsonValue &step : document->array()) {
            if (!step.isObject())
                return damaged<QList<QVariantMap>>();
            steps.append(step.toObject().toVariantMap());
        }
        return steps;
    }

    QVariantMap setupParameter(const QVariant &column)
    {
        if (column.typeId() != QMetaType::QString)
            return damaged<QVariantMap>();
        // Nearly every record names the same calculator.
        const QString text = column.toString();
        // Cached by the exact JSON text, and only after a successful parse, so a malformed text is
        // parsed and counted as damage on every row that holds it.
        if (const auto known = m_setups.constFind(text); known != m_setups.cend())
            return *known;
        const auto document = json(column);
        if (!document || !document->isObject())
            return damaged<QVariantMap>();
        const QVariantMap setup = document->object().toVariantMap();
        m_setups.insert(text, setup);
        return setup;
    }

    // Marks the reader as not whole, counts one failed field and returns the empty value of the
    // field's type, so a helper can write `return damaged<T>()`.
    template <typename T>
    T damaged()
    {
        whole = false;
        ++m_failedFields;
        return {};
    }

    // Lives as long as the reader, so one reader per read pass shares parsed setups across all of
    // its rows.
    QHash<QString, QVariantMap> m_setups;
    int m_failedFields = 0;
};

// SingleCalculations rows hold the name in column 0 and the record from column 1 on, in the order
// of storeSingleCalculation.
void bindSingle(QSqlQuery &query, const QString &name, const Calculation &calculation)
{
    query.bindValue(0, name);
    bindRecord(query, 1, calculation);
}

// Damaged pages may hand rows out of order.
void sortNewestFirst(HistoryDatabase::Contents &contents)
{
    // Sorts a list of indices and rebuilds both lists from it, so positions and calculations stay
    // paired; e.g. positions [3, 9, 5] give order [1, 2, 0] and positions [9, 5, 3].
    QList<qsizetype> order(contents.positions.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
        [&](qsizetype a, qsizetype b) { return contents.positions.at(a) > contents.positions.at(b); });
    HistoryDatabase::Contents sorted;
    for (qsizetype i : order) {
        sorted.positions.append(contents.positions.at(i));
        sorted.calculations.append(contents.calculations.at(i));
    }
    contents.positions = sorted.positions;
    contents.calculations = sorted.calculations;
}

// With its WAL: what other connections committed is part of the file.
// Without one, the file alone is all there is.
QString readOnlyUri(const QString &path, bool withWal)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)
        + (withWal ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1"));
}

// While the deadline is set, statements past it stop.
int stopPastDeadline(void *deadline)
{
    // A non-zero return makes SQLite stop the running statement with SQLITE_INTERRUPT. Outside
    // checkStructure the timer is reset to Forever, so it never expires and ordinary queries run
    // on.
    return static_cast<const QDeadlineTimer *>(deadline)->hasExpired() ? 1 : 0;
}

qint64 threadCpuNanoseconds()
{
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only the CPU time used by the calling thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Counted in the thread's own CPU time, so that a busy machine, which slows
// the check, does not make a sound file look damaged.
int stopPastCpuBudget(void *budgetEnd)
{
    // budgetEnd is absolute: the thread's CPU time at the start plus the allowance.
    return threadCpuNanoseconds() > *static_cast<const qint64 *>(budgetEnd) ? 1 : 0;
}

} // namespace

// The outcome of one read pass. whole is false after any failed query, unreadable field, rejected
// row or repeated position, and also when failure is None but some rows or fields did not read.
struct HistoryDatabase::Loaded
{
    Contents contents;
    Failure failure = Failure::None;
    // Primary SQLite code of the last failure, which open() uses to tell a lock (BUSY, LOCKED)
    // from other access failures.
    int errorCode = SQLITE_OK;
    bool whole = true;
    // Only our own tables: queries on them run nothing of the file's.
    bool schemaIsOurs = false;
    // user_version as checkStructure found it; open() migrates a writable file whose version
    // differs from schemaVersion.
    int version = 0;
    QString error;

    // Records a failed query; a driver error that carries no SQLite code counts as Access through
    // failureOfCode.
    void failed(const QSqlError &sqlError)
    {
        error = sqlError.text();
        errorCode = codeOf(sqlError);
        failure = failureOf(sqlError);
        whole = false;
    }
};

// SQLite's check of every page, on a connection of its own that only reads
// (safe on any thread), with a small page cache. One that does not end
// within its budget is damage.
HistoryDatabase::PageCheck HistoryDatabase::checkPages(const QByteArray &uri)
{
    PageCheck check;
    qint64 budgetEnd = threadCpuNanoseconds() + qint64(checkMilliseconds) * 1'000'000;
    sqlite3 *handle = nullptr;
    // sqlite3_open_v2 may set handle even when it fails, and the close below releases it;
    // statement stays null on early failure, which sqlite3_finalize accepts.
    int code = sqlite3_open_v2(uri.constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt *statement = nullptr;
    if (code == SQLITE_OK) {
        // A value longer than the cap fails with an error instead of being loaded, whatever length
        // the damaged file declares.
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, maxValueLength);
        // The handler runs every 1000 virtual machine steps and stops the check once the budget is
        // spent.
        sqlite3_progress_handler(handle, 1000, &stopPastCpuBudget, &budgetEnd);
        sqlite3_exec(handle,
            "PRAGMA cell_size_check = ON; PRAGMA trusted_schema = OFF; PRAGMA cache_size = 64",
            nullptr, nullptr, nullptr);
        // quick_check(1) stops at the first problem it finds and returns one row, "ok" when it
        // finds none.
        code = sqlite3_prepare_v2(handle, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    }
    if (code == SQLITE_OK)
        code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        const auto text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
        check.error = QString::fromUtf8(text ? text : "");
        check.result = check.error == u"ok" ? PageCheck::Sound : PageCheck::Damaged;
    } else {
        // SQLITE_INTERRUPT is not in the access list, so a check that ran out of budget counts as
        // damage. Only access codes give NotRead, which settlePageCheck retries once.
        check.error = code == SQLITE_INTERRUPT ? QStringLiteral("the check did not end in time")
                                               : QString::fromUtf8(sqlite3_errstr(code));
        check.result = failureOfCode(code) == Failure::Damage ? PageCheck::Damaged : PageCheck::NotRead;
    }
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return check;
}

// The connection name includes this object's address so that several instances keep separate
// QSqlDatabase connections.
HistoryDatabase::HistoryDatabase(QString filePath)
    : m_filePath(std::move(filePath))
    , m_connectionName(QStringLiteral("history-%1").arg(quintptr(this)))
{
}

HistoryDatabase::~HistoryDatabase()
{
    disconnect();
}

QSqlDatabase HistoryDatabase::database() const
{
    // false: hands back the named connection without opening it.
    return QSqlDatabase::database(m_connectionName, false);
}

bool HistoryDatabase::isOpen() const
{
    // Open means connect() obtained the raw sqlite3 handle; a QSqlDatabase that is open without it
    // does not count.
    return m_handle != nullptr;
}

bool HistoryDatabase::connect(Mode mode)
{
    // The connection name is reused, so any earlier connection must be removed first.
    disconnect();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    if (mode != Mode::Write) {
        // ReadOnly still reads the WAL through mode=ro; WithoutWal opens the file as immutable.
        database.setDatabaseName(readOnlyUri(m_filePath, mode == Mode::ReadOnly));
        database.setConnectOptions(
            connectOptions + QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    } else {
        database.setDatabaseName(m_filePath);
        database.setConnectOptions(connectOptions);
    }
    if (!database.open()) {
        m_lastError = database.lastError().text();
        return false;
    }
    // The raw handle is needed for limits, the progress handler and config calls, and it is taken
    // only when the driver reports the type name sqlite3*.
    const QVariant handle = database.driver()->handle();
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        m_handle = *static_cast<sqlite3 *const *>(handle.constData());
    if (!m_handle) {
        m_lastError = QStringLiteral("no SQLite connection");
        disconnect();
        return false;
    }
    // Every connection gets the value cap and the deadline handler; the handler does nothing until
    // checkStructure sets m_deadline.
    sqlite3_limit(m_handle, SQLITE_LIMIT_LENGTH, maxValueLength);
    sqlite3_progress_handler(m_handle, 1000, &stopPastDeadline, &m_deadline);
    QSqlQuery pragma(database);
    // Damaged pages are caught when read, and the file's own schema runs no code.
    pragma.exec(QStringLiteral("PRAGMA cell_size_check = ON"));
    pragma.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    // Deleted records leave nothing behind that a page scan could bring back.
    pragma.exec(QStringLiteral("PRAGMA secure_delete = ON"));
    // With WAL, a commit survives a crash of the app; only a power cut may
    // take the last commits back, never damage the file.
    pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Only Write allows transactions; the mode is kept so that copyAside can reconnect the same
    // way.
    m_writable = mode == Mode::Write;
    m_mode = mode;
    return true;
}

void HistoryDatabase::disconnect()
{
    // Reset even when no connection exists; a data version of -1 makes the next changedElsewhere()
    // report no change.
    m_handle = nullptr;
    m_writable = false;
    m_dataVersion = -1;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// The header, the schema (our objects only, never evaluated) and the
// version, in bounded time. The pages are checked on a thread of their own.
HistoryDatabase::Loaded HistoryDatabase::checkStructure()
{
    Loaded loaded;
    // The deadline covers the statements on this connection until the guard resets it to Forever,
    // on every return path.
    m_deadline = QDeadlineTimer(checkMilliseconds);
    const auto clearDeadline = qScopeGuard([this] { m_deadline = QDeadlineTimer::Forever; });
    QSqlQuery query(database());
    query.setForwardOnly(true);
    int ours = 0;
    int others = 0;
    bool indexed = false;
    // The LIMIT bounds the rows read from a schema table that may be damaged.
    if (query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_schema LIMIT 16"))) {
        while (query.next()) {
            const QString type = query.value(0).toString();
            const QString name = query.value(1).toString();
            const QString sql = query.value(2).toString();
            // A row counts as ours only when its type, name and stored SQL all match; e.g. a
            // Calculations table with an extra column lands in others.
            if (type == u"table"
                && ((name == u"Calculations" && sql == createCalculations)
                    || (name == u"SingleCalculations" && sql == createSingleCalculations)))
                ++ours;
            else if (type == u"index" && name == u"CalculationsByLatex" && sql == createCalculationsByLatex)
                indexed = true;
            else
                ++others;
        }
    }
    // A stop at the deadline shows up as SQLITE_INTERRUPT and therefore as damage, while a lock or
    // permission error keeps its Access kind.
    if (query.lastError().isValid()) {
        loaded.failed(query.lastError());
        return loaded;
    }
    // Both tables and nothing else. The index is optional here; whether it is present separates
    // version 1 from version 2.
    loaded.schemaIsOurs = ours == 2 && others == 0;
    if (!loaded.schemaIsOurs) {
        loaded.failure = Failure::Damage;
        loaded.whole = false;
        loaded.error = QStringLiteral("the file holds other tables, views or triggers than ours");
        return loaded;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        loaded.failed(query.lastError());
        return loaded;
    }
    loaded.version = query.value(0).toInt();
    // Accepts version 2 with or without the index, and version 1 only without it; e.g. version 1
    // with the index, or version 3, is damage.
    if (loaded.version != schemaVersion && !(loaded.version == 1 && !indexed)) {
        loaded.failure = Failure::Damage;
        loaded.whole = false;
        loaded.error = QStringLiteral("unknown version %1").arg(loaded.version);
        return loaded;
    }
    // No bytes beyond the pages the file declares (SQLite never writes them).
    qint64 pages = 0;
    // Extra bytes mean damage; e.g. with 10 pages of 4096 bytes, a file longer than 40960 bytes is
    // damage.
    if (query.exec(QStringLiteral("PRAGMA page_count")) && query.next())
        pages = query.value(0).toLongLong();
    if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next()
        && QFileInfo(m_filePath).size() > pages * query.value(0).toLongLong()) {
        loaded.failure = Failure::Damage;
        loaded.whole = false;
        loaded.error = QStringLiteral("bytes beyond the last page");
    }
    return loaded;
}

// Only ever called on a file whose schema is ours.
HistoryDatabase::Loaded HistoryDatabase::load(bool records)
{
    Loaded loaded;
    loaded.schemaIsOurs = true;
    const QSqlDatabase db = database();

    RecordReader reader;
    Contents &contents = loaded.contents;
    // Positions already taken, so a row met twice, from either direction, is kept only once.
    QSet<qint64> positionsRead;
    // Damaged pages may repeat rows or hold rows that are no records.
    const auto readRow = [&](const QSqlQuery &row, QList<qint64> &positions,
                             QList<Calculation> &calculations, bool atEnd) {
        const qint64 position = row.value(0).toLongLong();
        const auto calculation = reader.read(row, 1);
        // A rejected row or a repeat marks the reader as not whole, which later leads the caller
        // to salvage.
        if (!calculation || positionsRead.contains(position)) {
            reader.whole = false;
            return;
        }
        positionsRead.insert(position);
        // With atEnd the row is appended; otherwise it goes to the front, so the rows read upward
        // end up newest first.
        positions.insert(atEnd ? positions.size() : 0, position);
        calculations.insert(atEnd ? calculations.size() : 0, *calculation);
    };
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // open() passes false, so at start only the two single records are read; readCalculations()
    // and salvage() pass true.
    contents.recordsRead = records;
    if (records && query.exec(selectCalculations + QStringLiteral("ORDER BY position DESC"))) {
        while (query.next())
            readRow(query, contents.positions, contents.calculations, true);
    }
    // When the downward read stops on damage, the rows below the last good position are read
    // upward, so records on both sides of the damage survive. E.g. 90 down to 60 reads, then 1
    // upward until the damage.
    if (records && query.lastError().isValid()) {
        loaded.failed(query.lastError());
        if (loaded.failure == Failure::Access)
            return loaded;
        // Damaged pages: read on from the other end up to them.
        QSqlQuery rest(db);
        rest.setForwardOnly(true);
        rest.prepare(selectCalculations + QStringLiteral("WHERE position < ? ORDER BY position ASC"));
        rest.addBindValue(contents.positions.isEmpty() ? std::numeric_limits<qint64>::max()
                                                       : contents.positions.last());
        QList<qint64> positions;
        QList<Calculation> calculations;
        // Errors of the upward read are not recorded; the first failure has already marked the
        // pass as not whole.
        if (rest.exec()) {
            while (rest.next())
                readRow(rest, positions, calculations, false);
        }
        contents.positions += positions;
        contents.calculations += calculations;
    }
    // A clean downward read is already sorted; after damage, repeats or rejected rows, the order
    // is rebuilt.
    if (!reader.whole || loaded.failure == Failure::Damage)
        sortNewestFirst(contents);

    // The LIMIT bounds the read of a table into which only two names are ever written; other names
    // are ignored.
    if (query.exec(QStringLiteral("SELECT name, _latexString, inputParameters, solutionSteps, "
                                  "setupParameter FROM SingleCalculations LIMIT 8"))) {
        while (query.next()) {
            const QString name = query.value(0).toString();
            // If damaged pages repeat a name, the last row read under it wins.
            if (name == currentCalculationName)
                contents.currentCalculation = reader.read(query, 1);
            else if (name == currentSelectedCalculationName)
                contents.currentSelectedCalculation = reader.read(query, 1);
        }
    }
    if (query.lastError().isValid()) {
        loaded.failed(query.lastError());
        if (loaded.failure == Failure::Access)
            return loaded;
    }
    loaded.whole = loaded.whole && reader.whole;
    // The data version is remembered so that changedElsewhere() can later notice commits made by
    // other connections.
    if (query.exec(QStringLiteral("PRAGMA data_version")) && query.next())
        m_dataVersion = query.value(0).toLongLong();
    return loaded;
}

bool HistoryDatabase::migrate()
{
    // Adds the index and raises user_version in one transaction. The version is read again under
    // the write lock, so when two processes migrate together only one does the work.
    return transaction([&] {
        QSqlQuery query(database());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return false;
        if (query.value(0).toInt() == schemaVersion)
            return true; // another process was first
        return query.exec(createCalculationsByLatex)
            && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion));
    });
}

std::optional<HistoryDatabase::Contents> HistoryDatabase::open(const Contents &initial)
{
    disconnect();
    // Read before SQLite opens the file: closing another handle on it would
    // drop SQLite's locks.
    QFile file(m_filePath);
    // A file that cannot be opened is not judged here. An existing one with an unknown header goes
    // straight to salvage without a schema check, so only the page scan can recover its rows.
    if (file.open(QIODevice::ReadOnly) && !headerIsSound(file.read(100))) {
        file.close();
        qWarning() << "The history" << m_filePath << "is not an SQLite file of a known format";
        return replaceDamaged(salvage(false));
    }
    file.close();
    // Only a missing file is created, with the initial contents as its records.
    if (!QFileInfo::exists(m_filePath)) {
        if (!create(initial)) {
            qWarning() << "Could not create the history" << m_filePath << ":" << m_lastError;
            return std::nullopt;
        }
        // Another process may have created it first.
        if (!connect(Mode::Write))
            return std::nullopt;
    } else if (!connect(Mode::Write)) {
        // A failed write connection is not final: the read-only fallbacks below still try to read
        // the file.
        qWarning() << "Could not open the history" << m_filePath << "for writing:" << m_lastError;
    }

    // The structure first: nothing of a file that is not ours is read.
    const auto checkAndLoad = [this] {
        Loaded checked = checkStructure();
        if (checked.failure != Failure::None)
            return checked;
        // load(false) reads only the single records; the version comes from the structure check,
        // because load() does not read it.
        Loaded loaded = load(false);
        loaded.version = checked.version;
        return loaded;
    };
    Loaded loaded;
    if (isOpen())
        loaded = checkAndLoad();
    // A lock held by another connection gets no read-only fallback; it ends below as a failure to
    // read, with the file left as it is.
    const bool locked = loaded.errorCode == SQLITE_BUSY || loaded.errorCode == SQLITE_LOCKED;
    if ((!isOpen() || loaded.failure == Failure::Access) && !locked) {
        // Read-only, with the WAL: nothing committed is left out.
        qWarning() << "Could not open the history" << m_filePath << "for writing:" << loaded.error
                   << "; reading it as it is";
        if (connect(Mode::ReadOnly))
            loaded = checkAndLoad();
        // SQLite reads a WAL file only where it may make its index beside it.
        if ((!isOpen() || loaded.failure == Failure::Access)
            && QFileInfo(m_filePath + QStringLiteral("-wal")).size() == 0 && connect(Mode::WithoutWal))
            loaded = checkAndLoad();
    }
    if (!isOpen() || loaded.failure == Failure::Access) {
        qWarning() << "Could not read the history" << m_filePath << ":"
                   << (loaded.error.isEmpty() ? m_lastError : loaded.error)
                   << "; it is left as it is, and changes wait in memory";
        // The error of the last attempt is preferred over the error of the first failed connect.
        m_lastError = loaded.error.isEmpty() ? m_lastError : loaded.error;
        disconnect();
        return std::nullopt;
    }
    // Anything short of a clean read goes to salvage, including a foreign schema or an unknown
    // version; schemaIsOurs decides whether SQLite is asked for rows first.
    if (!loaded.whole)
        return replaceDamaged(salvage(loaded.schemaIsOurs));

    // Journal mode and migration need write access, so a read-only opening leaves both as the file
    // has them.
    if (m_writable) {
        {
            QSqlQuery journal(database());
            if (journal.exec(QStringLiteral("PRAGMA journal_mode")) && journal.next()
                && journal.value(0).toString() != u"wal")
                journal.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        }
        if (loaded.version != schemaVersion && !migrate())
            qWarning() << "Could not index the history:" << m_lastError;
    }
    // The page check starts only after a clean structure check and load; settlePageCheck()
    // collects its result.
    startPageCheck();
    return loaded.contents;
}

QByteArray HistoryDatabase::pageCheckUri() const
{
    // The check reads the WAL unless this connection ignores it, so the check sees the same data
    // as the connection.
    return readOnlyUri(m_filePath, m_mode != Mode::WithoutWal).toUtf8();
}

bool HistoryDatabase::pageCheckEnded() const
{
    // valid() is false before any check starts and after get() or replaceDamaged() releases it; a
    // zero wait only asks whether the result is ready.
    return m_pageCheck.valid() && m_pageCheck.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The thread touches nothing but its own SQLite connection, so that a
// process may end while it runs.
void HistoryDatabase::startPageCheck()
{
    // std::async with launch::async runs the check on a new thread. The future's shared state
    // makes releasing m_pageCheck wait for a check that is still running.
    m_pageCheck = std::async(std::launch::async, [uri = pageCheckUri()] {
        // Behind the start-up's own work on a machine with few cores.
        setpriority(PRIO_PROCESS, gettid(), 10);
        return checkPages(uri);
    });
}

bool HistoryDatabase::settlePageCheck()
{
    if (!m_pageCheck.valid())
        return false;
    // get() waits for a check that is still running and leaves the future invalid, so each check
    // is settled once.
    PageCheck check = m_pageCheck.get();
    if (check.result == PageCheck::NotRead) {
        // A passing lock, most likely: once more, now.
        check = checkPages(pageCheckUri());
    }
    // Returns true only when damage was found and handled. A NotRead result after the retry is
    // logged, and the file is then used as it is.
    if (check.result != PageCheck::Damaged) {
        if (check.result == PageCheck::NotRead)
            qWarning() << "Could not check the pages of the history:" << check.error;
        return false;
    }
    qWarning() << "The history" << m_filePath << "is damaged:" << check.error;
    replaceDamaged(salvage(true));
    return true;
}

std::optional<HistoryDatabase::Contents> HistoryDatabase::readCalculations()
{
    // Damage found by the page check is handled before the full read; if replacing the file fails,
    // the connection is closed and this returns nullopt.
    settlePageCheck();
    if (!isOpen())
        return std::nullopt;
    const Loaded loaded = load(true);
    if (loaded.failure == Failure::Access) {
        qWarning() << "Could not read the history" << m_filePath << ":" << loaded.error
                   << "; it is left as it is";
        m_lastError = loaded.error;
        return std::nullopt;
    }
    if (!loaded.whole)
        return replaceDamaged(salvage(true));
    return loaded.contents;
}

HistoryDatabase::Loaded HistoryDatabase::loadPage(qint64 offset, int limit, std::optional<qint64> below)
{
    Loaded loaded;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // With below, a page continues under the last position the caller saw, so deletions elsewhere
    // do not shift it; without it, LIMIT and OFFSET count from the newest.
    if (below) {
        query.prepare(selectCalculations + QStringLiteral("WHERE position < ? ORDER BY position DESC LIMIT ?"));
        query.addBindValue(*below);
    } else {
        query.prepare(selectCalculations + QStringLiteral("ORDER BY position DESC LIMIT ? OFFSET ?"));
    }
    // Bind order follows the placeholders: below then limit, or limit then offset.
    query.addBindValue(limit);
    if (!below)
        query.addBindValue(offset);
    RecordReader reader;
    if (query.exec()) {
        while (query.next()) {
            const auto calculation = reader.read(query, 1);
            // The page ends at the first row that is no record; the reader is then not whole,
            // which sends readPage to salvage.
            if (!calculation)
                break;
            loaded.contents.positions.append(query.value(0).toLongLong());
            loaded.contents.calculations.append(*calculation);
        }
    }
    if (query.lastError().isValid())
        loaded.failed(query.lastError());
    loaded.whole = loaded.whole && reader.whole;
    return loaded;
}

std::optional<HistoryDatabase::Page> HistoryDatabase::readPage(
    qint64 offset, int limit, std::optional<qint64> below)
{
    if (!isOpen())
        return std::nullopt;
    Loaded loaded = loadPage(offset, limit, below);
    if (loaded.failure == Failure::Access) {
        qWarning() << "Could not read the history" << m_filePath << ":" << loaded.error
                   << "; it is left as it is";
        m_lastError = loaded.error;
        return std::nullopt;
    }
    // After a salvage the page is read once more from the rebuilt file; if that is not whole
    // either, nothing is returned rather than part of a page.
    if (!loaded.whole) {
        replaceDamaged(salvage(true));
        if (!isOpen())
            return std::nullopt;
        loaded = loadPage(offset, limit, below);
        if (!loaded.whole)
            return std::nullopt;
    }
    return Page{loaded.contents.positions, loaded.contents.calculations};
}

std::optional<qint64> HistoryDatabase::countCalculations()
{
    if (!isOpen())
        return std::nullopt;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // A failure gives nullopt without setting m_lastError.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM Calculations")) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

bool HistoryDatabase::containsCalculation(const QString &latexString)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT 1 FROM Calculations WHERE _latexString = ? LIMIT 1"));
    query.addBindValue(latexString);
    // A query that fails reads as the text not being contained.
    return query.exec() && query.next();
}

bool HistoryDatabase::changedElsewhere()
{
    if (!isOpen())
        return false;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return false;
    const qint64 version = query.value(0).toLongLong();
    // The first reading after a connect only stores the version; e.g. stored 5 and now 6 gives
    // true and stores 6, and a next call at 6 gives false.
    const bool changed = m_dataVersion >= 0 && version != m_dataVersion;
    m_dataVersion = version;
    return changed;
}

HistoryDatabase::Contents HistoryDatabase::salvage(bool schemaIsOurs)
{
    Contents salvaged;
    if (schemaIsOurs && isOpen()) {
        // Reads once plainly and once with writable_schema, and keeps whichever yields more
        // records; on a tie the plain read wins.
        const Loaded plain = load(true);
        // SQLite refuses a file shorter than its header says, unless told to
        // read what is there; this connection only reads.
        QSqlQuery(database()).exec(QStringLiteral("PRAGMA writable_schema = ON"));
        const Loaded lenient = load(true);
        salvaged = lenient.contents.calculations.size() > plain.contents.calculations.size()
            ? lenient.contents
            : plain.contents;
    }
    // Closed before its bytes are read (which would drop SQLite's locks),
    // leaving the file as it is.
    if (isOpen())
        sqlite3_db_config(m_handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    disconnect();
    // Rows that damaged pages above them hide from SQLite, or that a
    // schema we did not write stands before, still sit on their own pages.
    QSet<qint64> found(salvaged.positions.cbegin(), salvaged.positions.cend());
    Contents scanned;
    RecordReader reader;
    for (const HistoryPageScan::Row &row : scanPages()) {
        // A scanned row must have five columns, and its first column must be null or equal to its
        // rowid, as stored for an INTEGER PRIMARY KEY column.
        if (row.values.size() != 5 || found.contains(row.rowid)
            || !(row.values.at(0).isNull() || row.values.at(0) == QVariant(row.rowid)))
            continue;
        if (const auto calculation
            = reader.read(row.values.at(1), row.values.at(2), row.values.at(3), row.values.at(4))) {
            // found grows as rows are taken, so a rowid met both in the file and in its WAL is
            // taken once, in its first copy met.
            found.insert(row.rowid);
            scanned.positions.append(row.rowid);
            scanned.calculations.append(*calculation);
        }
    }
    if (!scanned.positions.isEmpty()) {
        qWarning() << "Found" << scanned.positions.size() << "more records on the file's pages";
        salvaged.positions += scanned.positions;
        salvaged.calculations += scanned.calculations;
        // Scanned rows come in page order, so the merged list is sorted newest first again.
        sortNewestFirst(salvaged);
    }
    // Marks the records as read, unlike the contents of a start-up load.
    salvaged.recordsRead = true;
    return salvaged;
}

QList<HistoryPageScan::Row> HistoryDatabase::scanPages() const
{
    // Reads the file and its WAL, each up to maxScannedBytes; one that is missing or cannot be
    // opened contributes no bytes.
    const auto bytesOf = [](const QString &path) {
        QFile file(path);
        // Asked for no more than the file holds: a read reserves what it is asked for.
        return file.open(QIODevice::ReadOnly) ? file.read(std::min(file.size(), maxScannedBytes))
                                              : QByteArray();
    };
    return HistoryPageScan::tableRows(
        bytesOf(m_filePath), bytesOf(m_filePath + QStringLiteral("-wal")), maxValueLength);
}

QString HistoryDatabase::copyAside(const QString &reason)
{
    // Returns the path of the copy from SetAside::copy, or an empty string when there is no file
    // to copy; callers treat empty as failure.
    if (!QFileInfo::exists(m_filePath))
        return {};
    // Copying opens and closes the file, which would drop SQLite's locks.
    const bool wasOpen = isOpen();
    const Mode mode = m_mode;
    disconnect();
    // The WAL is copied along with the file, so the copy holds its uncheckpointed commits.
    const QString copy = SetAside::copy(m_filePath, reason, {QStringLiteral("-wal")});
    // The connection is restored in its earlier mode; if reconnecting fails, it stays closed.
    if (wasOpen)
        connect(mode);
    return copy;
}

HistoryDatabase::Contents HistoryDatabase::replaceDamaged(const Contents &salvaged)
{
    qWarning() << "The history" << m_filePath << "could not be read whole;"
               << salvaged.calculations.size() << "records could be read";
    // Before anything is written to it (salvage closed it without a checkpoint).
    disconnect();
    // A check still running looks at the file that is replaced now.
    m_pageCheck = {};
    // If the copy cannot be made, the damaged file stays in place and the salvaged records are
    // returned for use in memory only.
    const QString copy = copyAside(QStringLiteral("damaged"));
    if (copy.isEmpty()) {
        qWarning() << "Could not copy the damaged history aside; it is left as it is, and "
                      "changes wait in memory";
        StorageProblems::shared().reportDamagedFile(m_filePath);
        return salvaged;
    }
    StorageProblems::shared().reportDamagedFile(copy);
    // Copied aside with the file, and it would be replayed into the new one.
    QFile::remove(m_filePath + QStringLiteral("-wal"));
    // The shared-memory index belongs to the removed WAL.
    QFile::remove(m_filePath + QStringLiteral("-shm"));
    // create() places the new file over the damaged one by rename.
    if (create(salvaged) && connect(Mode::Write))
        qWarning() << "Replaced it with the readable records; the damaged file is copied to" << copy;
    else
        qWarning() << "Could not replace the damaged history:" << m_lastError;
    // Returned either way, so callers show the salvaged records even when the file could not be
    // replaced.
    return salvaged;
}

// Builds the file beside its place and puts it there in one step: over a
// damaged file that is copied aside, never over one another process made.
bool HistoryDatabase::create(const Contents &contents)
{
    // Whether a file exists now decides between rename, which overwrites it, and link, which fails
    // with EEXIST if another process placed a file first.
    const bool replacing = QFileInfo::exists(m_filePath);
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        m_lastError = QStringLiteral("could not make the folder");
        return false;
    }
    if (!replacing && QFileInfo::exists(m_filePath + QStringLiteral("-wal"))) {
        // A WAL without its file would be replayed into the new one.
        SetAside::rename(m_filePath + QStringLiteral("-wal"), QStringLiteral("orphaned"));
    }
    // The name carries the process id and this object's address, so concurrent builders never
    // share a temporary file.
    const QString building
        = m_filePath + QStringLiteral(".new-%1-%2").arg(getpid()).arg(quintptr(this));
    // Leftovers of an earlier build under the same name, with their side files, are removed first.
    for (const QString suffix : {u""_qs, u"-journal"_qs, u"-wal"_qs, u"-shm"_qs})
        QFile::remove(building + suffix);
    // Cleared here so that an error set by insertAll is kept and not overwritten below.
    m_lastError.clear();
    const QString connection = m_connectionName + QStringLiteral("-new");
    bool built = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(building);
        QSqlQuery query(db);
        built = db.open() && query.exec(QStringLiteral("BEGIN")) && query.exec(createCalculations)
            && query.exec(createSingleCalculations) && query.exec(createCalculationsByLatex)
            && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(schemaVersion))
            && insertAll(db, contents) && query.exec(QStringLiteral("COMMIT"))
            && query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next()
            && query.value(0).toString() == u"wal";
        if (!built && m_lastError.isEmpty())
            m_lastError = query.lastError().isValid() ? query.lastError().text() : db.lastError().text();
        db.close();
    }
    // Removed after the QSqlDatabase and the query have gone out of scope, so the connection is no
    // longer in use.
    QSqlDatabase::removeDatabase(connection);
    const QByteArray from = QFile::encodeName(building);
    const QByteArray to = QFile::encodeName(m_filePath);
    bool placed = false;
    if (built) {
        placed = replacing ? ::rename(from.constData(), to.constData()) == 0
                           : ::link(from.constData(), to.constData()) == 0;
        // EEXIST from link means another process placed its file first; that file is used and this
        // build is dropped.
        if (!placed && !replacing && errno == EEXIST)
            placed = true; // another process made it first: that one is used
        else if (!placed)
            m_lastError = QString::fromLocal8Bit(strerror(errno));
    }
    // After rename the temporary name is already gone; after link this removes only the extra
    // name, and the placed file stays.
    QFile::remove(building);
    return placed;
}

bool HistoryDatabase::exec(QSqlQuery &query)
{
    // Runs a prepared query; on failure it keeps the error text and primary code for
    // lastFailureMayPass().
    if (query.exec())
        return true;
    m_lastError = query.lastError().text();
    m_lastErrorCode = codeOf(query.lastError());
    return false;
}

bool HistoryDatabase::lastFailureMayPass() const
{
    // True when the last failure was one of access, such as a lock, so the same call may succeed
    // later.
    return failureOfCode(m_lastErrorCode) == Failure::Access;
}

bool HistoryDatabase::transaction(const std::function<bool()> &work)
{
    // Settled first so that no change goes into a file just found damaged; if the replacement
    // fails, the connection is closed and m_writable is false.
    settlePageCheck();
    m_lastErrorCode = SQLITE_OK;
    if (!m_writable) {
        m_lastError = QStringLiteral("the history file is not open for writing");
        m_lastErrorCode = SQLITE_READONLY;
        return false;
    }
    QSqlQuery begin(database());
    // BEGIN IMMEDIATE takes the write lock at once, so a busy file fails here, after the busy
    // timeout, and not partway through the work.
    if (!begin.prepare(QStringLiteral("BEGIN IMMEDIATE")) || !exec(begin))
        return false;
    // work returns false to have everything rolled back; it must not begin or commit a transaction
    // itself.
    if (work()) {
        QSqlQuery commit(database());
        if (commit.prepare(QStringLiteral("COMMIT")) && exec(commit))
            return true;
    }
    // A transaction left open would make every later change fail.
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool HistoryDatabase::insertAll(const QSqlDatabase &database, const Contents &contents)
{
    QSqlQuery insert(database);
    insert.prepare(insertCalculation);
    // positions and calculations must be the same length and are paired by index; each record
    // keeps its own position.
    for (qsizetype i = 0; i < contents.calculations.size(); ++i) {
        insert.bindValue(0, contents.positions.at(i));
        bindRecord(insert, 1, contents.calculations.at(i));
        if (!exec(insert))
            return false;
    }
    QSqlQuery single(database);
    single.prepare(storeSingleCalculation);
    for (const auto &[name, calculation] :
        {std::pair{currentCalculationName, &contents.currentCalculation},
            std::pair{currentSelectedCalculationName, &contents.currentSelectedCalculation}}) {
        // An absent single record is skipped, so no row is left under its name.
        if (!*calculation)
            continue;
        bindSingle(single, name, **calculation);
        if (!exec(single))
            return false;
    }
    return true;
}

// Inside a transaction: above every stored record.
std::optional<qint64> HistoryDatabase::nextPosition()
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT max(position) FROM Calculations")) || !exec(query)
        || !query.next())
        return std::nullopt;
    // An empty table starts at position 1.
    if (query.isNull(0))
        return 1;
    const qint64 top = query.value(0).toLongLong();
    // Releases the read before renumber() rewrites the table.
    query.finish();
    // Below largestPosition the next position is one above the top. At it, the rows are numbered
    // anew from 1 and the lookup runs again; e.g. 1000 rows become 1 to 1000 and the next position
    // is 1001.
    if (top < largestPosition)
        return top + 1;
    if (!renumber())
        return std::nullopt;
    return nextPosition();
}

// Inside a transaction: the rows numbered 1, 2, ... in their order.
bool HistoryDatabase::renumber()
{
    qInfo() << "Numbering the history's records anew";
    QSqlQuery query(database());
    const auto run = [&](const QString &sql) { return query.prepare(sql) && exec(query); };
    // row_number over position keeps the order and closes every gap; e.g. positions 4, 9 and 30
    // become 1, 2 and 3. A temp table left by an earlier run is dropped first.
    return run(QStringLiteral("DROP TABLE IF EXISTS temp.Renumbered"))
        && run(QStringLiteral("CREATE TEMP TABLE Renumbered AS SELECT row_number() OVER (ORDER BY "
                              "position) AS position, _latexString, inputParameters, solutionSteps, "
                              "setupParameter FROM Calculations"))
        && run(QStringLiteral("DELETE FROM Calculations"))
        && run(QStringLiteral("INSERT INTO Calculations(position, _latexString, inputParameters, "
                              "solutionSteps, setupParameter) SELECT position, _latexString, "
                              "inputParameters, solutionSteps, setupParameter FROM temp.Renumbered"))
        && run(QStringLiteral("DROP TABLE temp.Renumbered"));
}

HistoryDatabase::Added HistoryDatabase::addCalculation(
    const Calculation &calculation, bool replaceExisting)
{
    Added added;
    // When the same LaTeX text is already stored, replaceExisting false returns its position with
    // inserted false, while true deletes the newest such row and inserts the record at the top.
    added.stored = transaction([&] {
        QSqlQuery existing(database());
        existing.setForwardOnly(true);
        // Through the index: an ORDER BY would make SQLite walk the table instead.
        existing.prepare(
            QStringLiteral("SELECT max(position) FROM Calculations WHERE _latexString = ?"));
        const QString &latex = calculation.latexString();
        // Bound the way bindRecord binds it, so a null text finds rows stored with the empty text.
        existing.addBindValue(latex.isNull() ? QStringLiteral("") : latex);
        if (!exec(existing))
            return false;
        if (existing.next() && !existing.isNull(0)) {
            const qint64 found = existing.value(0).toLongLong();
            existing.finish();
            if (!replaceExisting) {
                added.position = found;
                return true;
            }
            QSqlQuery remove(database());
            remove.prepare(QStringLiteral("DELETE FROM Calculations WHERE position = ?"));
            remove.addBindValue(found);
            if (!exec(remove))
                return false;
        }
        existing.finish();
        // Taken after the delete; e.g. rows 1, 2 and 3 with the text at 3 lose 3 and get the
        // record back at 3.
        const auto position = nextPosition();
        if (!position)
            return false;
        QSqlQuery insert(database());
        insert.prepare(insertCalculation);
        insert.bindValue(0, *position);
        bindRecord(insert, 1, calculation);
        if (!exec(insert))
            return false;
        added.inserted = true;
        added.position = *position;
        return true;
    });
    return added;
}

bool HistoryDatabase::removeCalculation(qint64 position)
{
    return transaction([&] {
        QSqlQuery remove(database());
        remove.prepare(QStringLiteral("DELETE FROM Calculations WHERE position = ?"));
        remove.addBindValue(position);
        // Deleting a position that does not exist still succeeds.
        return exec(remove);
    });
}

std::optional<QList<std::pair<qint64, Calculation>>> HistoryDatabase::rowsBetween(qint64 a, qint64 b)
{
    QSqlQuery rows(database());
    rows.setForwardOnly(true);
    rows.prepare(
        selectCalculations + QStringLiteral("WHERE position BETWEEN ? AND ? ORDER BY position DESC"));
    // The bounds are put in order, so a and b may come either way round.
    rows.addBindValue(std::min(a, b));
    rows.addBindValue(std::max(a, b));
    if (!exec(rows))
        return std::nullopt;
    RecordReader reader;
    QList<std::pair<qint64, Calculation>> read;
    while (rows.next()) {
        // A record that does not read whole is moved as it was read.
        if (const auto calculation = reader.read(rows, 1))
            read.append({rows.value(0).toLongLong(), *calculation});
    }
    // Errors met while stepping through the rows are recorded here, since exec() covers only the
    // start of the query.
    if (rows.lastError().isValid()) {
        m_lastError = rows.lastError().text();
        m_lastErrorCode = codeOf(rows.lastError());
        return std::nullopt;
    }
    return read;
}

bool HistoryDatabase::updateRow(qint64 position, const Calculation &calculation)
{
    QSqlQuery update(database());
    update.prepare(QStringLiteral("UPDATE Calculations SET _latexString = ?, inputParameters = ?, "
                                  "solutionSteps = ?, setupParameter = ? WHERE position = ?"));
    // The four record fields take parameters 0 to 3 and the position takes 4; an absent position
    // updates nothing and still succeeds.
    bindRecord(update, 0, calculation);
    update.bindValue(4, position);
    return exec(update);
}

bool HistoryDatabase::swapCalculations(qint64 position, qint64 otherPosition)
{
    return transaction([&] {
        const auto one = rowsBetween(position, position);
        const auto other = rowsBetween(otherPosition, otherPosition);
        if (!one || !other)
            return false;
        if (one->isEmpty() || other->isEmpty() || position == otherPosition)
            return true; // gone meanwhile, or nothing to exchange
        // Each row's record moves to the other's position; the positions themselves stay.
        return updateRow(position, other->first().second)
            && updateRow(otherPosition, one->first().second);
    });
}

bool HistoryDatabase::moveCalculation(qint64 from, qint64 to)
{
    return transaction([&] {
        const auto rows = rowsBetween(from, to);
        if (!rows)
            return false;
        QList<qint64> positions;
        QList<Calculation> calculations;
        for (const auto &[position, calculation] : *rows) {
            positions.append(position);
            calculations.append(calculation);
        }
        const qsizetype fromIndex = positions.indexOf(from);
        const qsizetype toIndex = positions.indexOf(to);
        if (fromIndex < 0 || toIndex < 0 || fromIndex == toIndex)
            return true; // gone meanwhile, or nothing to move
        // Rows come newest first, so indices run against positions. E.g. positions [5, 4, 3]
        // moving 3 to 5 give fromIndex 2 and toIndex 0, and the records become [c3, c5, c4] at 5,
        // 4, 3.
        calculations.move(fromIndex, toIndex);
        // Only the rows between the two indices are rewritten; their positions stay, and the
        // records slide one place.
        for (qsizetype k = std::min(fromIndex, toIndex); k <= std::max(fromIndex, toIndex); ++k) {
            if (!updateRow(positions.at(k), calculations.at(k)))
                return false;
        }
        return true;
    });
}

bool HistoryDatabase::removeAllCalculations()
{
    return transaction([&] {
        QSqlQuery remove(database());
        // Only the record list is emptied; the single records stay.
        return remove.prepare(QStringLiteral("DELETE FROM Calculations")) && exec(remove);
    });
}

bool HistoryDatabase::storeSingle(Single which, const std::optional<Calculation> &calculation)
{
    const QString &name = which == Single::CurrentCalculation ? currentCalculationName
                                                              : currentSelectedCalculationName;
    return transaction([&] {
        QSqlQuery query(database());
        // nullopt deletes the named row; a record replaces it.
        if (!calculation) {
            query.prepare(QStringLiteral("DELETE FROM SingleCalculations WHERE name = ?"));
            query.addBindValue(name);
            return exec(query);
        }
        query.prepare(storeSingleCalculation);
        bindSingle(query, name, *calculation);
        return exec(query);
    });
}
