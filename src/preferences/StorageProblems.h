#pragma once

#include <QObject>
#include <QStringList>

#include <atomic>

// What went wrong with the stored data during this run, for the shell to tell
// the user: files found damaged at start-up (and where each is kept now), and
// whether saving currently fails. One per process; damage is reported on
// the main thread, writes from any thread.
class StorageProblems : public QObject
{
    Q_OBJECT

public:
    // The stores that report here; each fails or works on its own.
    enum class Store { Preferences, History };

    static StorageProblems &shared();

    // A file that could not be read whole: everything readable was kept, and
    // the damaged file is kept at `keptAt` (a copy, or the file itself when
    // no copy could be made and it was left untouched).
    void reportDamagedFile(const QString &keptAt);
    const QStringList &damagedFiles() const { return m_damagedFiles; }

    // The history of an earlier version was emptied; the old one is kept at `keptAt`.
    void reportHistoryReset(const QString &keptAt);
    const QStringList &resetHistories() const { return m_resetHistories; }

    // The outcome of every write of stored data.
    void reportWrite(Store store, bool succeeded);
    // Some store's last write failed.
    bool isFailingToSave() const { return m_failingStores.load() != 0; }

signals:
    void damagedFileReported(const QString &keptAt);
    void historyResetReported(const QString &keptAt);
    // A store failed to save after its previous write had worked (or on its
    // first write): once per run of failures, not on every failed write.
    void saveFailed();

private:
    StorageProblems() = default;

    QStringList m_damagedFiles;
    QStringList m_resetHistories;
    // Stores may write from any thread.
    std::atomic<int> m_failingStores = 0;
};
