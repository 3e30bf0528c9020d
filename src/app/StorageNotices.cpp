/*
 * Reports the stored-data problems that StorageProblems gathered before the window was up, then
 * keeps listening for later ones. Damaged files share one alert, each reset history gets its own,
 * and failing saves show a toast.
 */
#include "StorageNotices.h"

#include "look/ViewManager.h"
#include "localization/LocalizedText.h"
#include "platform/Presenter.h"
#include "preferences/StorageProblems.h"

#include <QCoreApplication>

namespace {

void showSaveFailed()
{
    ViewManager::showToast(localizedText(QStringLiteral("storedDataNotSaved")));
}

void showDamaged(const QStringList &keptAt)
{
    Presenter::shared().showAlert(localizedText(QStringLiteral("storedDataDamagedTitle")),
        localizedText(QStringLiteral("storedDataDamagedMessage")) + u'\n' + keptAt.join(u'\n'), {});
}

void showHistoryReset(const QString &keptAt)
{
    Presenter::shared().showAlert(localizedText(QStringLiteral("historyResetTitle")),
        localizedText(QStringLiteral("historyResetMessage")) + u'\n' + keptAt, {});
}

} // namespace

void StorageNotices::start()
{
    StorageProblems &problems = StorageProblems::shared();
    // All files known damaged so far go into one alert, one location per line.
    if (!problems.damagedFiles().isEmpty())
        showDamaged(problems.damagedFiles());
    // One alert for each reset history, each naming where its copy is kept.
    for (const QString &keptAt : problems.resetHistories())
        showHistoryReset(keptAt);
    if (problems.isFailingToSave())
        showSaveFailed();
    // Damage can also come to light later, when the history's records are
    // first read. Queued: stores may fail to save on other threads.
    QObject::connect(&problems, &StorageProblems::damagedFileReported, QCoreApplication::instance(),
        [](const QString &keptAt) { showDamaged({keptAt}); }, Qt::QueuedConnection);
    // Every later failure report shows the toast again, delivered through the application object's
    // event loop.
    QObject::connect(&problems, &StorageProblems::saveFailed, QCoreApplication::instance(),
        &showSaveFailed, Qt::QueuedConnection);
}
