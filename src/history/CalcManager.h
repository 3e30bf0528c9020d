#pragma once

#include "history/Calculation.h"
#include "history/HistoryDatabase.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;

// The calculation history, newest first, and the two records through which
// the screens hand inputs to one another. The list in memory is what the
// screens show; every change is written through to the history database in
// one transaction. A change that cannot be written answers false and is
// reported to StorageProblems; the next change then writes the whole
// history again, so memory and file never disagree unnoticed. One per
// process, main thread only.
class CalcManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 currentHistoryDataBaseVersion = 0;

    // Created on first access, loading everything stored.
    static CalcManager &shared();
    // Launch order: load, version check, example record.
    static void prepareAtLaunch();

    // The records are read from the file when first asked for, so that a
    // long history costs nothing at start-up.
    const QList<Calculation> &calculations();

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

signals:
    void calculationsChanged();

private:
    CalcManager();

    // The stored history when there is none yet: that of an earlier version.
    static HistoryDatabase::Contents earlierHistory();
    void adopt(const HistoryDatabase::Contents &contents);
    void readRecords();
    HistoryDatabase::Contents contents() const;
    // Writes one change, or everything when an earlier write failed.
    bool save(const std::function<bool(HistoryDatabase &)> &change);
    // The first record with that LaTeX text, or -1.
    qsizetype indexOf(const QString &latexString) const;
    qsizetype indexOfPosition(qint64 position) const;
    void forget(const QString &latexString, qint64 position);
    void clearCalculations();

    PreferencesStore &m_userDefaults;
    HistoryDatabase m_database;
    QList<Calculation> m_calculations;
    // Each record's row in the database, falling with the index.
    QList<qint64> m_positions;
    // The positions of the records with each LaTeX text, so that finding a
    // problem again does not read the whole history.
    QHash<QString, QList<qint64>> m_positionsByLatex;
    std::optional<Calculation> m_currentCalculation;
    std::optional<Calculation> m_currentSelectedCalculation;
    // The database holds what memory holds.
    bool m_storedMatches = true;
    // False until the records are read from the file.
    bool m_recordsRead = true;
};
