#pragma once

#include "history/Calculation.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryPages.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class PreferencesStore;

// The calculation history, newest first, and the two records through which
// the screens hand inputs to one another. The database is the truth: every
// change is one transaction on it that reads what it needs from the file,
// so changes of other processes are never overwritten, and the screens read
// the records from the file a page at a time. A change that cannot be
// written (a lock, a full disk, a read-only folder) answers false, is
// reported to StorageProblems, and waits in memory: it is tried again with
// backoff and with the next change, in order with the changes after it.
// While changes wait, the records are held in memory with those changes
// made, and the screens show them from there. One per process, main thread
// only.
class CalcManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 currentHistoryDataBaseVersion = 0;

    // Created on first access, opening the file.
    static CalcManager &shared();
    // Launch order: load, version check, example record.
    static void prepareAtLaunch();

    // The records as the screens show them.
    qsizetype count();
    std::optional<Calculation> calculationAt(qsizetype index);
    // The whole history, read from the file unless changes wait.
    QList<Calculation> calculations();

    // Snapshot of the calculate screen's inputs when it last disappeared.
    const std::optional<Calculation> &currentCalculation() const { return m_currentCalculation; }
    bool setCurrentCalculation(const std::optional<Calculation> &calculation);

    // The record picked in the history, waiting for the next calculate screen.
    const std::optional<Calculation> &currentSelectedCalculation() const
    {
        return m_currentSelectedCalculation;
    }
    bool setCurrentSelectedCalculation(const std::optional<Calculation> &calculation);

    // Puts the record at the top. An equal problem already stored is moved
    // out of the way (replaceExisting) or wins (the list stays as it is).
    // Each answers whether the change is stored.
    bool addCalculation(const Calculation &calculation, bool replaceExisting);
    bool removeCalculation(qsizetype index);
    bool swapCalculations(qsizetype i, qsizetype j);
    // Takes the record out and puts it back at `to`; the records between
    // shift by one place, as a dragged row does on the screen.
    bool moveCalculation(qsizetype from, qsizetype to);
    bool removeAllCalculations();

    void checkHistoryDataBaseVersion();
    void seedExampleCalculation();

    // Changes wait in memory because a write failed.
    bool hasPendingChanges() const { return !m_pending.isEmpty(); }
    // Shows what another process changed.
    void refresh();

signals:
    void calculationsChanged();

private:
    CalcManager();

    using Change = std::function<bool(HistoryDatabase &)>;

    // The stored history when there is none yet: that of an earlier version.
    static HistoryDatabase::Contents earlierHistory();
    bool openDatabase();
    void adopt(const HistoryDatabase::Contents &contents);
    // Before a change that has to wait: the records as the file holds them.
    void holdRecordsInMemory();
    void keepInMemory(const HistoryDatabase::Contents &records);
    void showRecordsFromFile();
    std::optional<qint64> positionAt(qsizetype index);
    // Stores a change of the records. When it has to wait, `inMemory`
    // makes it on the records held in memory.
    bool change(const Change &stored, const std::function<void()> &inMemory);
    // Queues the change and stores every waiting change in order; answers
    // whether all of them are stored.
    bool save(Change change);
    bool storePending();
    void retryLater();
    // A record added in memory is stored at `position`.
    void landed(qint64 id, std::optional<qint64> position);
    // The stored position of a record, however it was known when queued.
    qint64 storedPosition(qint64 id) const;
    // The first record with that LaTeX text, or -1.
    qsizetype indexOf(const QString &latexString) const;
    void forget(const QString &latexString, qint64 position);

    PreferencesStore &m_userDefaults;
    HistoryDatabase m_database;
    HistoryPages m_pages;
    // Only while changes wait: the records with those changes made.
    bool m_recordsInMemory = false;
    QList<Calculation> m_calculations;
    // Each record's row in the database; a record whose change waits has a
    // provisional one until it is stored (from the lowest number up).
    QList<qint64> m_positions;
    qint64 m_nextProvisional = std::numeric_limits<qint64>::min();
    // Provisional positions of records stored meanwhile.
    QHash<qint64, qint64> m_storedPositions;
    QList<Change> m_pending;
    QTimer m_retry;
    QTimer m_pageCheckWatch;
    // The positions of the records with each LaTeX text, so that finding a
    // problem again does not read the whole history.
    QHash<QString, QList<qint64>> m_positionsByLatex;
    std::optional<Calculation> m_currentCalculation;
    std::optional<Calculation> m_currentSelectedCalculation;
};
