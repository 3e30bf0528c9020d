#include "history/CalcManager.h"

#include "localization/LocalizedText.h"
#include "preferences/LegacyPreferences.h"
#include "preferences/PreferencesStore.h"
#include "preferences/StorageProblems.h"
#include "preferences/StoreFiles.h"

#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {

std::optional<Calculation> storedCalculation(const QVariant &dictionary)
{
    if (dictionary.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return Calculation::fromDictionary(dictionary.toMap());
}

} // namespace

CalcManager &CalcManager::shared()
{
    static CalcManager *manager = new CalcManager;
    return *manager;
}

void CalcManager::prepareAtLaunch()
{
    CalcManager &manager = shared();
    manager.checkHistoryDataBaseVersion();
    manager.seedExampleCalculation();
}

CalcManager::CalcManager()
    : m_userDefaults(PreferencesStore::standard())
    , m_database(StoreFiles::historyDatabase())
{
    const bool created = !QFileInfo::exists(StoreFiles::historyDatabase());
    const auto stored = m_database.open(created ? earlierHistory() : HistoryDatabase::Contents());
    if (!stored) {
        // Left untouched on disk; this run keeps its changes in memory.
        m_storedMatches = false;
        return;
    }
    adopt(*stored);
    // A history that could not be created yet is written whole with the first change.
    m_storedMatches = QFileInfo::exists(StoreFiles::historyDatabase());
    if (m_storedMatches)
        LegacyPreferences::shared().markMoved(LegacyPreferences::Part::History);
}

HistoryDatabase::Contents CalcManager::earlierHistory()
{
    HistoryDatabase::Contents contents;
    const QVariantMap values = LegacyPreferences::shared().historyValues();
    for (const QVariant &item : values.value(QStringLiteral("Calculations")).toList()) {
        // A damaged item costs that item only, not the whole history.
        if (const auto calculation = storedCalculation(item))
            contents.calculations.append(*calculation);
    }
    for (qsizetype i = contents.calculations.size(); i > 0; --i)
        contents.positions.append(i);
    contents.currentCalculation = storedCalculation(values.value(QStringLiteral("CurrentCalculation")));
    contents.currentSelectedCalculation
        = storedCalculation(values.value(QStringLiteral("CurrentSelectedCalculation")));
    return contents;
}

void CalcManager::adopt(const HistoryDatabase::Contents &contents)
{
    m_recordsRead = contents.recordsRead;
    m_calculations = contents.calculations;
    m_positions = contents.positions;
    m_positionsByLatex.clear();
    for (qsizetype i = 0; i < m_calculations.size(); ++i)
        m_positionsByLatex[m_calculations.at(i).latexString()].append(m_positions.at(i));
    m_currentCalculation = contents.currentCalculation;
    m_currentSelectedCalculation = contents.currentSelectedCalculation;
}

void CalcManager::readRecords()
{
    if (m_recordsRead)
        return;
    const auto read = m_database.readCalculations();
    // Left untouched on disk when it cannot be read; this run keeps its
    // changes in memory.
    m_storedMatches = m_storedMatches && read;
    HistoryDatabase::Contents contents = read.value_or(HistoryDatabase::Contents());
    // Memory has held these since the start, and may be newer.
    contents.currentCalculation = m_currentCalculation;
    contents.currentSelectedCalculation = m_currentSelectedCalculation;
    adopt(contents);
}

const QList<Calculation> &CalcManager::calculations()
{
    readRecords();
    return m_calculations;
}

HistoryDatabase::Contents CalcManager::contents() const
{
    return {m_calculations, m_positions, m_currentCalculation, m_currentSelectedCalculation};
}

bool CalcManager::save(const std::function<bool(HistoryDatabase &)> &change)
{
    if (!m_storedMatches)
        readRecords(); // all of them are written
    const bool saved
        = m_storedMatches ? change(m_database) : m_database.storeEverything(contents());
    if (!saved && m_storedMatches)
        qWarning() << "The history could not be saved:" << m_database.lastError()
                   << "; it is kept in memory and saved whole with the next change";
    else if (saved && !m_storedMatches)
        qInfo() << "The history is saved again";
    m_storedMatches = saved;
    StorageProblems::shared().reportWrite(StorageProblems::Store::History, saved);
    return saved;
}

qsizetype CalcManager::indexOfPosition(qint64 position) const
{
    const auto found
        = std::lower_bound(m_positions.cbegin(), m_positions.cend(), position, std::greater<>());
    return found - m_positions.cbegin();
}

qsizetype CalcManager::indexOf(const QString &latexString) const
{
    const auto positions = m_positionsByLatex.constFind(latexString);
    if (positions == m_positionsByLatex.cend())
        return -1;
    // The newest of them comes first in the list.
    return indexOfPosition(*std::max_element(positions->cbegin(), positions->cend()));
}

bool CalcManager::setCurrentCalculation(const std::optional<Calculation> &calculation)
{
    m_currentCalculation = calculation;
    return save([&](HistoryDatabase &database) {
        return database.storeSingle(HistoryDatabase::Single::CurrentCalculation, calculation);
    });
}

bool CalcManager::setCurrentSelectedCalculation(const std::optional<Calculation> &calculation)
{
    m_currentSelectedCalculation = calculation;
    return save([&](HistoryDatabase &database) {
        return database.storeSingle(HistoryDatabase::Single::CurrentSelectedCalculation, calculation);
    });
}

bool CalcManager::addCalculation(const Calculation &calculation, bool replaceExisting)
{
    // Seeding at every start finds the example without reading the records.
    if (!replaceExisting
        && (m_recordsRead ? indexOf(calculation.latexString()) >= 0
                          : m_database.containsCalculation(calculation.latexString())))
        return true;
    readRecords();
    const qsizetype existing = indexOf(calculation.latexString());
    std::optional<qint64> replaced;
    if (existing >= 0) {
        replaced = m_positions.takeAt(existing);
        forget(m_calculations.takeAt(existing).latexString(), *replaced);
    }
    const qint64 position = m_positions.isEmpty() ? 1 : m_positions.first() + 1;
    m_calculations.prepend(calculation);
    m_positions.prepend(position);
    m_positionsByLatex[calculation.latexString()].append(position);
    // Removal and insertion are one transaction: a history without the
    // problem is never stored.
    const bool saved = save([&](HistoryDatabase &database) {
        return database.addCalculation(position, calculation, replaced);
    });
    emit calculationsChanged();
    return saved;
}

bool CalcManager::removeCalculation(qsizetype index)
{
    readRecords();
    const qint64 position = m_positions.takeAt(index);
    forget(m_calculations.takeAt(index).latexString(), position);
    const bool saved = save(
        [position](HistoryDatabase &database) { return database.removeCalculation(position); });
    emit calculationsChanged();
    return saved;
}

bool CalcManager::swapCalculations(qsizetype i, qsizetype j)
{
    // The records trade places; the rows keep their positions and take each
    // other's contents, in one transaction: a half-done exchange would store
    // one record twice and lose the other.
    readRecords();
    const qint64 positionI = m_positions.at(i);
    const qint64 positionJ = m_positions.at(j);
    const QString &latexI = m_calculations.at(i).latexString();
    const QString &latexJ = m_calculations.at(j).latexString();
    if (latexI != latexJ) {
        QList<qint64> &atI = *m_positionsByLatex.find(latexI);
        atI.replace(atI.indexOf(positionI), positionJ);
        QList<qint64> &atJ = *m_positionsByLatex.find(latexJ);
        atJ.replace(atJ.indexOf(positionJ), positionI);
    }
    m_calculations.swapItemsAt(i, j);
    const bool saved = save([&](HistoryDatabase &database) {
        return database.rewriteCalculations(
            {{positionI, m_calculations.at(i)}, {positionJ, m_calculations.at(j)}});
    });
    emit calculationsChanged();
    return saved;
}

bool CalcManager::moveCalculation(qsizetype from, qsizetype to)
{
    readRecords();
    if (from == to)
        return true;
    // The rows between keep their positions and take new contents, in one
    // transaction, as in an exchange.
    const qsizetype first = std::min(from, to);
    const qsizetype last = std::max(from, to);
    for (qsizetype k = first; k <= last; ++k)
        forget(m_calculations.at(k).latexString(), m_positions.at(k));
    m_calculations.move(from, to);
    QList<std::pair<qint64, Calculation>> rows;
    for (qsizetype k = first; k <= last; ++k) {
        m_positionsByLatex[m_calculations.at(k).latexString()].append(m_positions.at(k));
        rows.append({m_positions.at(k), m_calculations.at(k)});
    }
    const bool saved = save([&](HistoryDatabase &database) { return database.rewriteCalculations(rows); });
    emit calculationsChanged();
    return saved;
}

bool CalcManager::removeAllCalculations()
{
    clearCalculations();
    const bool saved
        = save([](HistoryDatabase &database) { return database.removeAllCalculations(); });
    emit calculationsChanged();
    return saved;
}

void CalcManager::forget(const QString &latexString, qint64 position)
{
    const auto positions = m_positionsByLatex.find(latexString);
    positions->removeOne(position);
    if (positions->isEmpty())
        m_positionsByLatex.erase(positions);
}

void CalcManager::clearCalculations()
{
    m_recordsRead = true;
    m_calculations.clear();
    m_positions.clear();
    m_positionsByLatex.clear();
}

void CalcManager::checkHistoryDataBaseVersion()
{
    if (m_userDefaults.value(PreferenceKeys::lastHistoryDataBaseVersion)
        >= currentHistoryDataBaseVersion)
        return;
    removeAllCalculations();
    m_userDefaults.setValue(
        PreferenceKeys::lastHistoryDataBaseVersion, currentHistoryDataBaseVersion);
}

void CalcManager::seedExampleCalculation()
{
    const Calculation example(QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{localizedText(QStringLiteral("UIKZpart")), QStringLiteral("1")},
            {localizedText(QStringLiteral("UIKZpercent")), QStringLiteral("44")}},
        {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
    addCalculation(example, false);
}
