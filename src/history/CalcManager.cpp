/*
 * Shows the history either from the database, read a page at a time through m_pages, or, while
 * changes wait, from m_calculations and m_positions, which run in parallel, with
 * m_positionsByLatex indexing positions by LaTeX text. Every edit goes through change(): it tries
 * the transaction at once, and if that failure may pass, it copies the file's records into memory,
 * applies the edit there and queues the transaction in m_pending. storePending() replays the queue
 * strictly in order, driven by m_retry with a doubling interval, and returns to reading the file
 * once the queue is empty. Added records carry provisional ids counting up from the lowest qint64
 * until landed() maps them to stored positions, which later queued changes look up through
 * storedPosition().
 */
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
// retryLater doubles the interval after each failure and clips it here: 500, 1000, 2000, 4000,
// 8000, 16000, then 30000 from then on.
constexpr int longestRetryMilliseconds = 30000;
// How often the end of the database's page check is polled.
constexpr int pageCheckWatchMilliseconds = 100;

// Anything that is not a map, including the invalid QVariant of a missing key, gives nullopt; a
// map's result is whatever fromDictionary answers.
std::optional<Calculation> storedCalculation(const QVariant &dictionary)
{
    if (dictionary.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return Calculation::fromDictionary(dictionary.toMap());
}

} // namespace

// Created with new and never destroyed, so no destructor runs during static teardown.
CalcManager &CalcManager::shared()
{
    static CalcManager *manager = new CalcManager;
    return *manager;
}

// shared() opens the file first; the version check may empty the history, so it runs before
// seeding, or the example would be removed with everything else.
void CalcManager::prepareAtLaunch()
{
    CalcManager &manager = shared();
    manager.checkHistoryDataBaseVersion();
    manager.seedExampleCalculation();
}

// m_pages is built from m_database, which the header declares before it, so the database object
// exists when the pages take it.
CalcManager::CalcManager()
    : m_userDefaults(PreferencesStore::standard())
    , m_database(StoreFiles::historyDatabase())
    , m_pages(m_database)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(firstRetryMilliseconds);
    // A retry emits only once the queue has drained, when storePending has switched the screens
    // back to the file.
    connect(&m_retry, &QTimer::timeout, this, [this] {
        storePending();
        if (m_pending.isEmpty())
            emit calculationsChanged();
    });
    // Without a QCoreApplication instance, no last save is tried at quit.
    if (QCoreApplication::instance()) {
        // A last try for changes that still wait.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
            if (!m_pending.isEmpty())
                storePending();
        });
    }
    // Damage that only the check of every page finds is handled when it ends.
    m_pageCheckWatch.setInterval(pageCheckWatchMilliseconds);
    // Started on each successful open; when settlePageCheck answers true, the cached pages are
    // dropped so the screens read the file again.
    connect(&m_pageCheckWatch, &QTimer::timeout, this, [this] {
        if (!m_database.pageCheckEnded())
            return;
        m_pageCheckWatch.stop();
        if (m_database.settlePageCheck()) {
            m_pages.clear();
            emit calculationsChanged();
        }
    });
    // Last, so the watch's interval and connection exist before openDatabase starts it.
    openDatabase();
}

// Answers false and leaves memory as it is when the file cannot be opened; a later storePending or
// refresh tries again.
bool CalcManager::openDatabase()
{
    // Only a file that does not exist yet is filled from the earlier version's history; an
    // existing file opens with empty contents.
    const bool created = !QFileInfo::exists(StoreFiles::historyDatabase());
    const auto stored = m_database.open(created ? earlierHistory() : HistoryDatabase::Contents());
    if (!stored)
        return false;
    m_pageCheckWatch.start();
    // Memory holds newer records while changes wait.
    if (m_pending.isEmpty())
        adopt(*stored);
    // Marked moved only once the file is on disk, so a failed creation leaves the legacy history
    // for a later open.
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
    // Positions count down from the record count, so the first record gets the highest: three
    // records get 3, 2, 1.
    for (qsizetype i = contents.calculations.size(); i > 0; --i)
        contents.positions.append(i);
    contents.currentCalculation = storedCalculation(values.value(QStringLiteral("CurrentCalculation")));
    contents.currentSelectedCalculation
        = storedCalculation(values.value(QStringLiteral("CurrentSelectedCalculation")));
    return contents;
}

void CalcManager::adopt(const HistoryDatabase::Contents &contents)
{
    m_currentCalculation = contents.currentCalculation;
    m_currentSelectedCalculation = contents.currentSelectedCalculation;
    // Records read from a damaged file that could not be replaced are only
    // in memory.
    if (contents.recordsRead && !m_database.isOpen())
        keepInMemory(contents);
    else
        showRecordsFromFile();
}

// The index is rebuilt from both lists, so each of its entries names a position present in
// m_positions.
void CalcManager::keepInMemory(const HistoryDatabase::Contents &records)
{
    m_recordsInMemory = true;
    m_pages.clear();
    m_calculations = records.calculations;
    m_positions = records.positions;
    m_positionsByLatex.clear();
    // Records with equal LaTeX text share one list in the index.
    for (qsizetype i = 0; i < m_calculations.size(); ++i)
        m_positionsByLatex[m_calculations.at(i).latexString()].append(m_positions.at(i));
}

void CalcManager::holdRecordsInMemory()
{
    // Records already held carry earlier waiting changes; reading the file again would drop them.
    if (m_recordsInMemory)
        return;
    HistoryDatabase::Contents read;
    if (m_database.isOpen())
        read = m_database.readCalculations().value_or(HistoryDatabase::Contents());
    // What cannot be read now is shown again once the changes are stored.
    keepInMemory(read);
}

// m_storedPositions is cleared too: with nothing queued, no change still names a provisional id.
void CalcManager::showRecordsFromFile()
{
    m_recordsInMemory = false;
    m_calculations.clear();
    m_positions.clear();
    m_positionsByLatex.clear();
    m_storedPositions.clear();
    m_pages.clear();
}

void CalcManager::refresh()
{
    // While changes wait, the screens show memory, not the file, so there is nothing to reread.
    if (!m_pending.isEmpty())
        return;
    // A file that failed to open is tried again here.
    if (!m_database.isOpen()) {
        if (openDatabase())
            emit calculationsChanged();
        return;
    }
    // Pages are dropped only when another process changed the file.
    if (m_database.changedElsewhere()) {
        m_pages.clear();
        emit calculationsChanged();
    }
}

qsizetype CalcManager::count()
{
    return m_recordsInMemory ? m_calculations.size() : m_pages.count();
}

std::optional<Calculation> CalcManager::calculationAt(qsizetype index)
{
    if (m_recordsInMemory)
        return index >= 0 && index < m_calculations.size() ? std::optional(m_calculations.at(index))
                                                           : std::nullopt;
    const Calculation *calculation = m_pages.calculationAt(index);
    return calculation ? std::optional(*calculation) : std::nullopt;
}

std::optional<qint64> CalcManager::positionAt(qsizetype index)
{
    if (m_recordsInMemory)
        return index >= 0 && index < m_positions.size() ? std::optional(m_positions.at(index))
                                                        : std::nullopt;
    return m_pages.positionAt(index);
}

// A failed read answers an empty list, the same as an empty history.
QList<Calculation> CalcManager::calculations()
{
    if (m_recordsInMemory)
        return m_calculations;
    const auto read = m_database.readCalculations();
    return read ? read->calculations : QList<Calculation>();
}

bool CalcManager::change(const Change &stored, const std::function<void()> &inMemory)
{
    bool failedNow = false;
    // The direct path needs nothing queued, nothing held in memory and a writable file; otherwise
    // the change must go behind the waiting ones to keep their order.
    if (!m_recordsInMemory && m_pending.isEmpty() && m_database.isWritable()) {
        const bool saved = stored(m_database);
        // Stored, or failed in a way retrying cannot cure: either way the change is over. Only a
        // failure that may pass falls through to queueing.
        if (saved || !m_database.lastFailureMayPass()) {
            if (!saved)
                qWarning() << "A change of the history cannot be stored:" << m_database.lastError();
            m_pages.clear();
            StorageProblems::shared().reportWrite(StorageProblems::Store::History, saved);
            emit calculationsChanged();
            return saved;
        }
        qWarning() << "The history could not be saved:" << m_database.lastError()
                   << "; the change waits in memory and is tried again";
        failedNow = true;
    }
    // The file's records are copied before inMemory edits them, so the edit lands on what the
    // queued transaction will later change.
    holdRecordsInMemory();
    inMemory();
    bool saved = false;
    if (failedNow) {
        // Not tried again at once: a lock would hold the screen twice as long.
        m_pending.append(stored);
        retryLater();
    } else {
        // Otherwise the change joins the queue and the whole queue is tried now, in order.
        saved = save(stored);
    }
    emit calculationsChanged();
    return saved;
}

// Setters and edits both queue here, so a new change never overtakes one that waits.
bool CalcManager::save(Change change)
{
    m_pending.append(std::move(change));
    return storePending();
}

bool CalcManager::storePending()
{
    // A call from change() cancels a scheduled retry; retryLater starts it again if something
    // still fails.
    m_retry.stop();
    // A file that could not be written before may be writable now.
    if (!m_database.isWritable() && !openDatabase()) {
        retryLater();
        return false;
    }
    bool lost = false;
    // Changes run from the front; the first failure that may pass stops the loop, so the later
    // ones keep their order.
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
        lost = true;
    }
    // The interval differs from the first only after a retryLater, so recovery is logged once
    // after failures.
    if (m_retry.interval() != firstRetryMilliseconds)
        qInfo() << "The history is saved again";
    // Reset, so the next failure starts again at 500 ms.
    m_retry.setInterval(firstRetryMilliseconds);
    // Nothing waits: the file holds every change.
    if (m_recordsInMemory)
        showRecordsFromFile();
    // Reported as a failure when any change was dropped along the way.
    StorageProblems::shared().reportWrite(StorageProblems::Store::History, !lost);
    return !lost;
}

// Reports the failure, starts the timer with the current interval, then stores the doubled one for
// the next call, never above 30000 ms.
void CalcManager::retryLater()
{
    StorageProblems::shared().reportWrite(StorageProblems::Store::History, false);
    const int delay = m_retry.interval();
    m_retry.start();
    m_retry.setInterval(std::min(delay * 2, longestRetryMilliseconds));
}

// The mapping is kept even for a record removed meanwhile, since queued removals and moves name it
// by its id. Example: an add queued as the lowest id and stored at 42 makes storedPosition answer
// 42 for that id, and the row's id is replaced by 42 in m_positions and in the index.
void CalcManager::landed(qint64 id, std::optional<qint64> position)
{
    if (!position)
        return;
    // Changes that wait behind this one name the record by its id.
    m_storedPositions.insert(id, *position);
    const qsizetype index = m_positions.indexOf(id);
    if (index < 0 || *position == id)
        return; // taken out meanwhile, or an equal problem won
    const QString &latex = m_calculations.at(index).latexString();
    forget(latex, id);
    m_positionsByLatex[latex].append(*position);
    m_positions.replace(index, *position);
}

// Ids that were never provisional map to themselves, so positions already stored pass through
// unchanged.
qint64 CalcManager::storedPosition(qint64 id) const
{
    return m_storedPositions.value(id, id);
}

// Several positions can share one text; the lowest list index, the topmost record, wins. Each
// candidate costs a linear search of m_positions.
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

// Memory is set before the write is tried, so the getter answers the new value even while the
// write waits.
bool CalcManager::setCurrentCalculation(const std::optional<Calculation> &calculation)
{
    m_currentCalculation = calculation;
    return save([calculation](HistoryDatabase &database) {
        return database.storeSingle(HistoryDatabase::Single::CurrentCalculation, calculation);
    });
}

// As for the current calculation: memory first, then the queued write.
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
        && (m_recordsInMemory ? indexOf(calculation.latexString()) >= 0
                              : m_database.containsCalculation(calculation.latexString())))
        return true;
    // In memory, the record waits under an id below every stored position;
    // once stored, it lies above every record in the file, whatever other
    // processes added.
    const qint64 id = m_nextProvisional++;
    // May run later from the queue, so it copies the record and id; the id is mapped only while
    // records are still held in memory.
    const auto stored = [this, calculation, replaceExisting, id](HistoryDatabase &database) {
        const HistoryDatabase::Added added = database.addCalculation(calculation, replaceExisting);
        if (added.stored && m_recordsInMemory)
            landed(id, added.position);
        return added.stored;
    };
    // change() runs inMemory before it returns, so taking the record by reference is enough.
    return change(stored, [this, &calculation, id] {
        // An equal text still listed here is to be replaced: it leaves both lists and the index
        // before the new record goes on top.
        if (const qsizetype existing = indexOf(calculation.latexString()); existing >= 0)
            forget(m_calculations.takeAt(existing).latexString(), m_positions.takeAt(existing));
        m_calculations.prepend(calculation);
        m_positions.prepend(id);
        m_positionsByLatex[calculation.latexString()].append(id);
    });
}

bool CalcManager::removeCalculation(qsizetype index)
{
    const auto position = positionAt(index);
    if (!position)
        return false;
    // The position is captured, not the index: indexes shift, and a provisional id may have landed
    // by the time this runs.
    const auto stored = [this, position = *position](HistoryDatabase &database) {
        return database.removeCalculation(storedPosition(position));
    };
    return change(stored, [this, index] {
        const qint64 position = m_positions.takeAt(index);
        forget(m_calculations.takeAt(index).latexString(), position);
    });
}

bool CalcManager::swapCalculations(qsizetype i, qsizetype j)
{
    // The records trade places; the rows keep their positions and take each
    // other's contents, in one transaction: a half-done exchange would store
    // one record twice and lose the other.
    const auto positionI = positionAt(i);
    const auto positionJ = positionAt(j);
    if (!positionI || !positionJ)
        return false;
    const auto stored = [this, positionI = *positionI, positionJ = *positionJ](HistoryDatabase &database) {
        return database.swapCalculations(storedPosition(positionI), storedPosition(positionJ));
    };
    return change(stored, [this, i, j] {
        const qint64 positionI = m_positions.at(i);
        const qint64 positionJ = m_positions.at(j);
        const QString &latexI = m_calculations.at(i).latexString();
        const QString &latexJ = m_calculations.at(j).latexString();
        // Equal texts need no index change: one list holds both positions.
        if (latexI != latexJ) {
            QList<qint64> &atI = *m_positionsByLatex.find(latexI);
            atI.replace(atI.indexOf(positionI), positionJ);
            QList<qint64> &atJ = *m_positionsByLatex.find(latexJ);
            atJ.replace(atJ.indexOf(positionJ), positionI);
        }
        // Only the contents trade; m_positions stays as it is, as the database's rows keep their
        // positions.
        m_calculations.swapItemsAt(i, j);
    });
}

bool CalcManager::moveCalculation(qsizetype from, qsizetype to)
{
    // The same index is no change: true, without touching the file.
    if (from == to)
        return true;
    const auto fromPosition = positionAt(from);
    const auto toPosition = positionAt(to);
    if (!fromPosition || !toPosition)
        return false;
    // The rows between keep their positions and take new contents, in one
    // transaction, as in an exchange.
    const auto stored = [this, fromPosition = *fromPosition, toPosition = *toPosition](
                            HistoryDatabase &database) {
        return database.moveCalculation(storedPosition(fromPosition), storedPosition(toPosition));
    };
    return change(stored, [this, from, to] {
        // Every row from first to last takes new contents, so its index entry is dropped and
        // re-added under its new text. Moving 0 to 2 with A, B, C at positions 9, 8, 7 gives B, C,
        // A at 9, 8, 7.
        const qsizetype first = std::min(from, to);
        const qsizetype last = std::max(from, to);
        for (qsizetype k = first; k <= last; ++k)
            forget(m_calculations.at(k).latexString(), m_positions.at(k));
        m_calculations.move(from, to);
        for (qsizetype k = first; k <= last; ++k)
            m_positionsByLatex[m_calculations.at(k).latexString()].append(m_positions.at(k));
    });
}

bool CalcManager::removeAllCalculations()
{
    return change([](HistoryDatabase &database) { return database.removeAllCalculations(); },
        [this] {
            m_calculations.clear();
            m_positions.clear();
            m_positionsByLatex.clear();
        });
}

// Removes one occurrence of the position; an emptied list is erased so that indexOf finds no entry
// at all for that text.
void CalcManager::forget(const QString &latexString, qint64 position)
{
    const auto positions = m_positionsByLatex.find(latexString);
    if (positions == m_positionsByLatex.end())
        return;
    positions->removeOne(position);
    if (positions->isEmpty())
        m_positionsByLatex.erase(positions);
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
    // An empty path with an existing file means the copy failed; with no file there is nothing to
    // keep, and the reset goes ahead without a report.
    if (copy.isEmpty() && QFileInfo::exists(StoreFiles::historyDatabase())) {
        qWarning() << "Could not copy the history aside; it is not reset in this run";
        return;
    }
    if (!copy.isEmpty()) {
        qWarning() << "The history of an earlier version is emptied; it is copied to" << copy;
        StorageProblems::shared().reportHistoryReset(copy);
    }
    // The removal may wait in the queue, yet the version is recorded, so the reset is not repeated
    // at the next launch.
    removeAllCalculations();
    m_userDefaults.setValue(
        PreferenceKeys::lastHistoryDataBaseVersion, currentHistoryDataBaseVersion);
}

// With replaceExisting false, an equal problem already stored keeps its place, so the example is
// added only once however often this runs.
void CalcManager::seedExampleCalculation()
{
    const Calculation example(QStringLiteral("\\frac{1}{?} = \\frac{44}{100\\%}"),
        {{localizedText(QStringLiteral("UIKZpart")), QStringLiteral("1")},
            {localizedText(QStringLiteral("UIKZpercent")), QStringLiteral("44")}},
        {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}});
    addCalculation(example, false);
}
