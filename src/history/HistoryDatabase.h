#pragma once

#include "history/Calculation.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QSqlDatabase;
class QSqlQuery;

// The history as stored: one SQLite file, journal in WAL mode, with the table
// "Calculations" (one row per record with its position; the higher, the
// newer) and the table "SingleCalculations" (the records named
// "CurrentCalculation" and "CurrentSelectedCalculation"). Each record keeps
// its fields under their own names, the dictionaries as JSON text. Every
// change is one transaction. Reading is bounded: no value longer than a
// limit is loaded, and JSON nesting is limited by the parser.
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

    explicit HistoryDatabase(QString filePath);
    ~HistoryDatabase();

    // Opens the file; an absent one is created holding `initial`. Of a file
    // whose structure checks whole, only the current and selected records
    // are read, which is quick however long the history; a file that is not
    // copied aside (with its WAL) under a dated name and replaced by one
    // holding every record that could be read, and the copy is reported to
    // StorageProblems. None when the file exists but cannot be read at all:
    // it is left alone, and every write is refused.
    std::optional<Contents> open(const Contents &initial);
    // The records themselves, after open(). A record that does not read
    // whole is damage, handled as in open(). None when the file cannot be
    // read any more; it is then left alone.
    std::optional<Contents> readCalculations();
    // Some stored record has this LaTeX text (without reading the records).
    bool containsCalculation(const QString &latexString);

    bool addCalculation(qint64 position, const Calculation &calculation,
        std::optional<qint64> replacedPosition);
    bool removeCalculation(qint64 position);
    // Gives rows new contents (records exchanged or shifted).
    bool rewriteCalculations(const QList<std::pair<qint64, Calculation>> &rows);
    bool removeAllCalculations();
    bool storeSingle(Single which, const std::optional<Calculation> &calculation);
    // Makes the file hold exactly `contents`, opening or creating it again
    // first when that is what failed before.
    bool storeEverything(const Contents &contents);

    // What the last failed operation met.
    const QString &lastError() const { return m_lastError; }

    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

private:
    struct Statements;
    struct Loaded;

    bool connect(bool readOnlySnapshot);
    void disconnect();
    QSqlDatabase database() const;
    Loaded load(bool records);
    // Everything readable of a damaged file.
    Contents salvage();
    Contents replaceDamaged(const Contents &salvaged);
    bool transaction(const std::function<bool()> &work);
    bool exec(QSqlQuery &query);
    bool insertAll(const Contents &contents);

    const QString m_filePath;
    const QString m_connectionName;
    std::unique_ptr<Statements> m_statements;
    // False while there is no connection that may write.
    bool m_writable = false;
    // False when the file could not be read: writing would lose it.
    bool m_mayWrite = true;
    QString m_lastError;
};
