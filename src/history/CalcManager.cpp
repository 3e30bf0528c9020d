#include "history/CalcManager.h"

#include "localization/LocalizedText.h"
#include "preferences/LegacyPreferences.h"
#include "preferences/PreferencesStore.h"
#include "preferences/StorageProblems.h"
#include "preferences/StoreFiles.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

#include <algorithm>

namespace {

// The first retry of a failed write, and the longest wait between retries.
constexpr int firstRetryMilliseconds = 500;
constexpr int longestRetryMilliseconds = 30000;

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
    m_retry.setSingleShot(true);
    m_retry.setInterval(firstRetryMilliseconds);
    connect(&m_retry, &QTimer::timeout, this, [this] {
        const bool hadRecords = m_recordsRead;
        storePending();
        if (m_pending.isEmpty() || hadRecords != m_recordsRead)
            emit calculationsChanged();
    });
    if (QCoreApplication::instance()) {
        // A last try for changes that still wait.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (!m_pending.isEmpty())
                storePending();
        });
    }
    if (!openDatabase())
        m_recordsRead = false; // read once the file can be opened
}

bool CalcManager::openDatabase()
{
    const bool created = !QFileInfo::exists(StoreFiles::historyDatabase());
    const auto stored = m_database.open(created ? earlierHistory() : HistoryDatabase::Contents());
    if (!stored)
        return false;
    if (m_pending.isEmpty()) {
        adopt(*stored);
    } else {
        // Memory holds newer records; the file is read again once they are stored.
        m_reloadWhenStored = true;
    }
    if (QFileInfo::exists(StoreFiles::historyDatabase()))
        LegacyPreferences::shared().markMoved(LegacyPreferences::Part::History);
    return true;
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
    // While changes wait, memory is newer than the file.
    if (m_recordsRead || !m_pending.isEmpty() || !m_database.isOpen())
        return;
    reloadRecords();
}

void CalcManager::reloadRecords()
{
    const auto read = m_database.readCalculations();
    if (!read)
        return; // left as it is; memory stays what the screens show
    adopt(*read);
}

void CalcManager::refresh()
{
    if (!m_pending.isEmpty())
        return;
    if (!m_database.isOpen()) {
        if (!openDatabase())
            return;
        reloadRecords();
        emit calculationsChanged();
        return;
    }
    if (m_recordsRead && m_database.changedElsewhere()) {
        reloadRecords();
        emit calculationsChanged();
    }
}

const QList<Calculation> &CalcManager::calculations()
{
    readRecords();
    return m_calculations;
}

bool CalcManager::save(Change change)
{
    m_pending.append(std::move(change));
    return storePending();
}

bool CalcManager::storePending()
{
    m_retry.stop();
    // A file that could not be written before may be writable now.
    if (!m_database.isWritable() && !openDatabase()) {
        retryLater();
        return false;
    }
    bool lost = false;
    while (!m_pending.isEmpty()) {
        if (m_pending.first()(m_database)) {
            m_pending.removeFirst();
            continue;
        }
        if (m_database.lastFailureMayPass()) {
            // A read-only connection may be writable next time.
            if (m_pending.size() == 1 || !m_retry.isActive())
                qWarning() << "The history could not be saved:" << m_database.lastError()
                           << "; the change waits in memory and is tried again";
            retryLater();
            return false;
        }
        // The change itself cannot be stored (a value beyond the limits):
        // trying again would only hold back the changes after it.
        qWarning() << "A change of the history cannot be stored:" << m_database.lastError();
        m_pending.removeFirst();
        m_reloadWhenStored = true;
        lost = true;
    }
    if (m_retry.interval() != firstRetryMilliseconds)
        qInfo() << "The history is saved again";
    m_retry.setInterval(firstRetryMilliseconds);
    m_storedPositions.clear();
    const bool changedElsewhere = m_database.changedElsewhere();
    if ((m_reloadWhenStored || changedElsewhere) && (m_recordsRead || m_reloadWhenStored))
        reloadRecords();
    m_reloadWhenStored = false;
    StorageProblems::shared().reportWrite(StorageProblems::Store::History, !lost);
    return !lost;
}

void CalcManager::retryLater()
{
    StorageProblems::shared().reportWrite(StorageProblems::Store::History, false);
    const int delay = m_retry.interval();
    m_retry.start();
    m_retry.setInterval(std::min(delay * 2, longestRetryMilliseconds));
}

void CalcManager::landed(qint64 id, std::optional<qint64> position)
{
    const qsizetype index = m_positions.indexOf(id);
    if (!position || index < 0) {
        m_reloadWhenStored = true; // an equal problem stored elsewhere won
        if (position)
            m_storedPositions.insert(id, *position);
        return;
    }
    m_storedPositions.insert(id, *position);
    if (*position == id)
        return;
    const QString &latex = m_calculations.at(index).latexString();
    forget(latex, id);
    m_positionsByLatex[latex].append(*position);
    m_positions.replace(index, *position);
    // Memory keeps the file's order only when the new one is above the rest.
    if (index + 1 < m_positions.size() && m_positions.at(index + 1) >= *position)
        m_reloadWhenStored = true;
}

qint64 CalcManager::storedPosition(qint64 id) const
{
    return m_storedPositions.value(id, id);
}

qsizetype CalcManager::indexOf(const QString &latexString) const
{
    const auto positions = m_positionsByLatex.constFind(latexString);
    if (positions == m_positionsByLatex.cend())
        return -1;
    qsizetype first = -1;
    for (const qint64 position : *positions) {
        const qsizetype index = m_positions.indexOf(position);
        if (index >= 0 && (first < 0 || index < first))
            first = index;
    }
    return first;
}

bool CalcManager::setCurrentCalculation(const std::optional<Calculation> &calculation)
{
    m_currentCalculation = calculation;
    return save([calculation](HistoryDatabase &database) {
        return database.storeSingle(HistoryDatabase::Single::CurrentCalculation, calculation);
    });
}

bool CalcManager::setCurrentSelectedCalculation(const std::optional<Calculation> &calculation)
{
    m_currentSelectedCalculation = calculation;
    return save([calculation](HistoryDatabase &database) {
        return database.storeSingle(HistoryDatabase::Single::CurrentSelectedCalculation, calculation);
    });
}

bool CalcManager::addCalculation(const Calculation &added, bool replaceExisting)
{
    // A copy: the caller may hand in a record of the list, which changes below.
    const Calculation calculation = added;
    // Seeding at every start finds the example without reading the records.
    if (!replaceExisting
        && (m_recordsRead ? indexOf(calculation.latexString()) >= 0
                          : m_database.containsCalculation(calculation.latexString())))
        return true;
    readRecords();
    if (const qsizetype existing = indexOf(calculation.latexString()); existing >= 0) {
        if (!replaceExisting)
            return true;
        forget(m_calculations.takeAt(existing).latexString(), m_positions.takeAt(existing));
    }
    // Stored above every record in the file, whatever other processes added.
    const qint64 id = m_nextProvisional++;
    m_calculations.prepend(calculation);
    m_positions.prepend(id);
    m_positionsByLatex[calculation.latexString()].append(id);
    const bool saved = save([this, calculation, replaceExisting, id](HistoryDatabase &database) {
        const HistoryDatabase::Added added = database.addCalculation(calculation, replaceExisting);
        if (added.stored)
            landed(id, added.position);
        return added.stored;
    });
    emit calculationsChanged();
    return saved;
}

bool CalcManager::removeCalculation(qsizetype index)
{
    readRecords();
    const qint64 position = m_positions.takeAt(index);
    forget(m_calculations.takeAt(index).latexString(), position);
    const bool saved = save([this, position](HistoryDatabase &database) {
        return database.removeCalculation(storedPosition(position));
    });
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
    const bool saved = save([this, positionI, positionJ](HistoryDatabase &database) {
        return database.swapCalculations(storedPosition(positionI), storedPosition(positionJ));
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
    const qint64 fromPosition = m_positions.at(from);
    const qint64 toPosition = m_positions.at(to);
    m_calculations.move(from, to);
    for (qsizetype k = first; k <= last; ++k)
        m_positionsByLatex[m_calculations.at(k).latexString()].append(m_positions.at(k));
    const bool saved = save([this, fromPosition, toPosition](HistoryDatabase &database) {
        return database.moveCalculation(storedPosition(fromPosition), storedPosition(toPosition));
    });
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
    if (positions == m_positionsByLatex.end())
        return;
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
    if (m_userDefaults.wasSalvaged()) {
        // Read from a damaged file: no reason to empty the history.
        qWarning() << "The stored history version comes from a damaged preferences file; the "
                      "history is kept";
        m_userDefaults.setValue(
            PreferenceKeys::lastHistoryDataBaseVersion, currentHistoryDataBaseVersion);
        return;
    }
    // The old history is kept aside, and the user told where.
    const QString copy = m_database.copyAside(QStringLiteral("reset"));
    if (copy.isEmpty() && QFileInfo::exists(StoreFiles::historyDatabase())) {
        qWarning() << "Could not copy the history aside; it is not reset in this run";
        return;
    }
    if (!copy.isEmpty()) {
        qWarning() << "The history of an earlier version is emptied; it is copied to" << copy;
        StorageProblems::shared().reportHistoryReset(copy);
    }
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
