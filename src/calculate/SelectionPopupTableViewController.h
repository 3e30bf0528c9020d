#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// A small list popup for picking one string. The presenter sets data,
// optionally selectedIndex and completion, and presents it; choosing a row
// calls completion with the row and dismisses the popup.
class SelectionPopupTableViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(int rowWidth READ rowWidth WRITE setRowWidth NOTIFY rowWidthChanged)
    Q_PROPERTY(int textAlignment READ textAlignment CONSTANT)
    Q_PROPERTY(QColor tableViewBgColor READ tableViewBgColor CONSTANT)
    Q_PROPERTY(QColor tableViewSeparatorColor READ tableViewSeparatorColor CONSTANT)
    Q_PROPERTY(QColor cellBgColor READ cellBgColor CONSTANT)
    Q_PROPERTY(QColor cellHighlightColor READ cellHighlightColor CONSTANT)
    Q_PROPERTY(QColor cellTextColor READ cellTextColor CONSTANT)
    // -1: no row is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndexOrNone NOTIFY selectedIndexChanged)
    Q_PROPERTY(QStringList data READ data WRITE setData NOTIFY dataChanged)
    // Preferred content size: rowWidth wide, one rowHeight per string.
    Q_PROPERTY(qreal preferredHeight READ preferredHeight NOTIFY dataChanged)

public:
    using QObject::QObject;

    qreal rowHeight() const { return 40.0; }
    int rowWidth() const { return m_rowWidth; }
    void setRowWidth(int width);
    int textAlignment() const { return Qt::AlignHCenter; }
    QColor tableViewBgColor() const;
    QColor tableViewSeparatorColor() const;
    QColor cellBgColor() const;
    QColor cellHighlightColor() const;
    QColor cellTextColor() const;

    std::optional<int> selectedIndex() const { return m_selectedIndex; }
    int selectedIndexOrNone() const { return m_selectedIndex.value_or(-1); }
    void setSelectedIndex(std::optional<int> index);
    const QStringList &data() const { return m_data; }
    void setData(const QStringList &data);
    qreal preferredHeight() const { return rowHeight() * m_data.size(); }
    void setCompletion(std::function<void(int)> completion) { m_completion = std::move(completion); }

    // The user chose a row: the completion runs, then the popup goes.
    Q_INVOKABLE void didSelectRow(int row);

signals:
    void rowWidthChanged();
    void selectedIndexChanged();
    void dataChanged();
    void dismiss();

private:
    int m_rowWidth = 80;
    std::optional<int> m_selectedIndex;
    QStringList m_data;
    std::function<void(int)> m_completion;
};
