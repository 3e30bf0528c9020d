#include "StorageNotices.h"

#include "ViewManager.h"
#include "localization/LocalizedText.h"
#include "platform/Presenter.h"
#include "preferences/StorageProblems.h"

#include <QCoreApplication>

namespace {

void showSaveFailed()
{
    ViewManager::showToast(localizedText(QStringLiteral("storedDataNotSaved")));
}

} // namespace

void StorageNotices::start()
{
    StorageProblems &problems = StorageProblems::shared();
    if (!problems.damagedFiles().isEmpty()) {
        Presenter::shared().showAlert(localizedText(QStringLiteral("storedDataDamagedTitle")),
            localizedText(QStringLiteral("storedDataDamagedMessage")) + u'\n'
                + problems.damagedFiles().join(u'\n'),
            {});
    }
    if (problems.isFailingToSave())
        showSaveFailed();
    // Queued: stores may fail to save on other threads.
    QObject::connect(&problems, &StorageProblems::saveFailed, QCoreApplication::instance(),
        &showSaveFailed, Qt::QueuedConnection);
}
