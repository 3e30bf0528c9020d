/*
 * Logs every menu button tap, even during a calculation; only outside one does it request the side
 * menu.
 */
#include "AppToolbarController.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "calculate/IsCalculating.h"

void AppToolbarController::handleMenuButton()
{
    AnalyticsLogger::logEvent(QString::fromLatin1(AnalyticsManager::tappedMenuButton));
    if (isCalculating)
        return;
    emit toggleLeftViewRequested();
}
