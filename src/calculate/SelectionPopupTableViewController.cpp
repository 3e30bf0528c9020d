/*
 * Backs the selection popup. The colour getters read the shared colour theme, the setters emit
 * their change signals only on real changes, and didSelectRow dismisses the popup before handing
 * the chosen row to the completion.
 */
#include "calculate/SelectionPopupTableViewController.h"

#include "look/ColorManager.h"

void SelectionPopupTableViewController::setRowWidth(int width)
{
    if (width == m_rowWidth)
        return;
    m_rowWidth = width;
    emit rowWidthChanged();
}

QColor SelectionPopupTableViewController::tableViewBgColor() const
{
    return ColorManager::primaryDarkColor();
}

QColor SelectionPopupTableViewController::tableViewSeparatorColor() const
{
    return ColorManager::primaryDarkColor();
}

QColor SelectionPopupTableViewController::cellBgColor() const
{
    return ColorManager::primaryMediumColor();
}

QColor SelectionPopupTableViewController::cellHighlightColor() const
{
    return ColorManager::primaryColor();
}

QColor SelectionPopupTableViewController::cellTextColor() const
{
    return ColorManager::barTextColor();
}

void SelectionPopupTableViewController::setSelectedIndex(std::optional<int> index)
{
    // Two empty optionals compare equal, so clearing the selection twice emits only once.
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

void SelectionPopupTableViewController::setData(const QStringList &data)
{
    if (data == m_data)
        return;
    m_data = data;
    emit dataChanged();
}

void SelectionPopupTableViewController::didSelectRow(int row)
{
    // Rows outside data are ignored: with three strings, row 3 or -1 neither dismisses nor calls
    // the completion.
    if (row < 0 || row >= m_data.size())
        return;
    // The completion may replace what presented the popup; the popup goes anyway.
    const auto completion = m_completion;
    emit dismiss();
    if (completion)
        completion(row);
}
