#pragma once

#include "history/Calculation.h"

#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

class PreferencesStore;

// The calculation history, newest first, kept in the preferences store and
// written back after every change, and the two records through which the
// screens hand inputs to one another. One per process, main thread only.
class CalcManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 currentHistoryDataBaseVersion = 0;

    // Created on first access, loading everything stored.
    static CalcManager &shared();
    // Launch order: load, version check, example record.
    static void prepareAtLaunch();

    const QList<Calculation> &calculations() const { return m_calculations; }

    // Snapshot of the calculate screen's inputs when it last disappeared.
    const std::optional<Calculation> &currentCalculation() const { return m_currentCalculation; }
    void setCurrentCalculation(const std::optional<Calculation> &calculation);

    // The record picked in the history, waiting for the next calculate screen.
    const std::optional<Calculation> &currentSelectedCalculation() const
    {
        return m_currentSelectedCalculation;
    }
    void setCurrentSelectedCalculation(const std::optional<Calculation> &calculation);

    // Puts the record at the top. An equal problem already stored is moved
    // out of the way (replaceExisting) or wins (the list stays as it is).
    void addCalculation(const Calculation &calculation, bool replaceExisting);
    void removeCalculation(qsizetype index);
    void swapCalculations(qsizetype i, qsizetype j);
    void removeAllCalculations();

    void checkHistoryDataBaseVersion();
    void seedExampleCalculation();

signals:
    void calculationsChanged();

private:
    CalcManager();

    QList<Calculation> loadCalculations();
    void clearCalculations();
    // Saves the list and tells observers, after each change of it.
    void calculationsEdited();
    void saveCalculations();
    void saveCurrentCalculation();
    void saveCurrentSelectedCalculation();

    PreferencesStore &m_userDefaults;
    QList<Calculation> m_calculations;
    // The stored form of m_calculations, edited alongside it, so a save of a
    // long history converts nothing.
    QVariantList m_storedCalculations;
    std::optional<Calculation> m_currentCalculation;
    std::optional<Calculation> m_currentSelectedCalculation;
};
