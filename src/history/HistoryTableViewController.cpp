/*
 * Serves the history screen's table as a list model that keeps no rows of its own: the row count
 * and each row's text are asked of the shared store on every call. Changes the screen makes itself
 * (delete, move, clear) wrap the store call in the model's matching begin and end calls, with
 * m_changingStore set so a calculationsChanged arriving in between is ignored. Changes from
 * elsewhere and a language switch reset the whole model. A store call that reports it did not
 * store its change also resets the model, so the view is rebuilt from what the store now holds.
 */
#include "history/HistoryTableViewController.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "history/CalcManager.h"
#include "localization/LocalizedText.h"
#include "localization/NumberConvention.h"
#include "platform/NotificationCenter.h"
#include "platform/Presenter.h"

#include <QPointer>

namespace {

CalcManager &store()
{
    return CalcManager::shared();
}

QString key(const char *literal)
{
    return QString::fromLatin1(literal);
}

} // namespace

HistoryTableViewController::HistoryTableViewController(QObject *parent)
    : QAbstractListModel(parent)
{
    // What another process changed shows when the screen opens.
    store().refresh();
    // Changes made elsewhere reach the table as a reload.
    connect(&store(), &CalcManager::calculationsChanged, this, [this] {
        // The screen's own change already tells the view row by row; a reset arriving inside
        // beginRemoveRows or beginMoveRows would clash with that pending change.
        if (m_changingStore)
            return;
        beginResetModel();
        endResetModel();
    });
    NotificationCenter::shared().observe(QStringLiteral("AppLanguageDidChangeNotification"), this,
                                         [this](const QVariantMap &) {
                                             beginResetModel();
                                             endResetModel();
                                             emit languageChanged();
                                         });
}

int HistoryTableViewController::rowCount(const QModelIndex &parent) const
{
    // A list model has no children, so a valid parent gets zero rows; the store's count is
    // narrowed to int.
    return parent.isValid() ? 0 : int(store().count());
}

QVariant HistoryTableViewController::data(const QModelIndex &index, int role) const
{
    if (role != LatexStringRole)
        return {};
    // A null record gives an empty QVariant, so that row shows nothing instead of failing.
    const auto calculation = store().calculationAt(index.row());
    return calculation ? NumberConvention::current().latex(calculation->latexString()) : QVariant();
}

QHash<int, QByteArray> HistoryTableViewController::roleNames() const
{
    return {{LatexStringRole, "latexString"}};
}

QString HistoryTableViewController::toolbarTitle() const
{
    return localizedText(QStringLiteral("History"), QStringLiteral("Toolbar title for history view"));
}

bool HistoryTableViewController::isValidRow(int row) const
{
    return row >= 0 && row < store().count();
}

void HistoryTableViewController::handleEditButton()
{
    m_editing = !m_editing;
    emit editingChanged();
}

void HistoryTableViewController::handleClearAllButton()
{
    // The alert outlives this call; the guard makes the Clear action do nothing if the screen was
    // destroyed before the user tapped it.
    QPointer<HistoryTableViewController> screen(this);
    Presenter::shared().showAlert(
        localizedText(QStringLiteral("Clear History"), QStringLiteral("Alert view title for clearing history")),
        localizedText(QStringLiteral("Are you sure to delete your whole history?"),
                      QStringLiteral("Alert view message for clearing history")),
        {{localizedText(QStringLiteral("Clear"), QStringLiteral("Alert view action -Clear- for clearing history")),
          AlertAction::Style::Default,
          [screen] {
              if (screen)
                  screen->clearHistory();
          }},
         {localizedText(QStringLiteral("Cancel"), QStringLiteral("Alert view action -Cancel- for clearing history")),
          AlertAction::Style::Cancel,
          {}}});
}

void HistoryTableViewController::clearHistory()
{
    // The count is logged before removal, so the event records how many rows were cleared.
    AnalyticsLogger::logEvent(key(AnalyticsManager::tappedHistoryClear),
                              {{key(AnalyticsManager::calcCountKey), store().count()}});
    m_changingStore = true;
    beginResetModel();
    store().removeAllCalculations();
    endResetModel();
    m_changingStore = false;
}

void HistoryTableViewController::commitDeleteForRow(int row)
{
    if (!isValidRow(row))
        return;
    AnalyticsLogger::logEvent(key(AnalyticsManager::tappedHistoryDeleteSingleCalc));
    m_changingStore = true;
    // Begin must come before the store changes, so the view asks for rows again only after
    // endRemoveRows.
    beginRemoveRows({}, row, row);
    const bool stored = store().removeCalculation(row);
    endRemoveRows();
    m_changingStore = false;
    showStoreUnlessStored(stored);
}

void HistoryTableViewController::moveRow(int from, int to)
{
    // beginMoveRows refuses a move that leaves the row in place, which from == to would give.
    // Example: from 2 to 5 gives destination 6; from 5 to 2 gives destination 2.
    if (!isValidRow(from) || !isValidRow(to) || from == to)
        return;
    m_changingStore = true;
    // A model move names the row before which the moved one lands.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    const bool stored = store().moveCalculation(from, to);
    endMoveRows();
    m_changingStore = false;
    showStoreUnlessStored(stored);
}

void HistoryTableViewController::showStoreUnlessStored(bool stored)
{
    // A change that was refused, or waits, may leave other rows than the view made.
    if (stored)
        return;
    beginResetModel();
    endResetModel();
}

void HistoryTableViewController::didSelectRow(int row)
{
    const auto chosen = store().calculationAt(row);
    if (!chosen)
        return;
    // Redrawn without the selection highlight.
    emit dataChanged(index(row), index(row));
    // The record is copied before the two setters run, so the copy used below does not depend on
    // the store's memory afterwards.
    const Calculation calculation = *chosen;
    store().setCurrentCalculation(std::nullopt);
    store().setCurrentSelectedCalculation(calculation);

    QVariantMap parameters;
    // The record's input parameters are copied entry by entry into a QVariantMap for the analytics
    // event.
    for (auto field = calculation.inputParameters().cbegin(); field != calculation.inputParameters().cend(); ++field)
        parameters.insert(field.key(), field.value());
    AnalyticsLogger::logEvent(key(AnalyticsManager::tappedHistoryItem),
                              {{key(AnalyticsManager::calcParametersKey), parameters},
                               {key(AnalyticsManager::latexStringKey), calculation.latexString()}});
    emit showFreshCalculationRequested();
}
