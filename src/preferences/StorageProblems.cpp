/*
 * Collects storage problems for the shell: damage and reset paths are appended and signalled on
 * each report, and write outcomes are folded into one bit per store.
 */
#include "preferences/StorageProblems.h"

StorageProblems &StorageProblems::shared()
{
    static StorageProblems problems;
    return problems;
}

void StorageProblems::reportDamagedFile(const QString &keptAt)
{
    m_damagedFiles.append(keptAt);
    emit damagedFileReported(keptAt);
}

void StorageProblems::reportWrite(Store store, bool succeeded)
{
    const int bit = 1 << int(store);
    if (succeeded) {
        m_failingStores.fetch_and(~bit);
        return;
    }
    // fetch_or returns the old bits, so only the first failure after a success emits.
    if (!(m_failingStores.fetch_or(bit) & bit))
        emit saveFailed();
}

void StorageProblems::reportHistoryReset(const QString &keptAt)
{
    m_resetHistories.append(keptAt);
    emit historyResetReported(keptAt);
}
