#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The history screen: every stored calculation, newest first, as rows of a
// table. It keeps no copy of the records: each question about rows is
// answered by the history store, which reads them from the file a page at a
// time. Rows can be
// deleted, moved (the store shifts the records between, as the screen
// does), cleared all after a confirmation, and chosen to reopen a problem on
// a fresh calculate screen.
class HistoryTableViewController : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString toolbarTitle READ toolbarTitle NOTIFY languageChanged)

public:
    // The record's problem as the language in use writes numbers.
    enum Role { LatexStringRole = Qt::UserRole + 1 };

    explicit HistoryTableViewController(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool isEditing() const { return m_editing; }
    QString toolbarTitle() const;

    // Toolbar actions: editing mode on and off; the clear alert.
    Q_INVOKABLE void handleEditButton();
    Q_INVOKABLE void handleClearAllButton();
    // The row's delete action (in editing mode).
    Q_INVOKABLE void commitDeleteForRow(int row);
    Q_INVOKABLE void moveRow(int from, int to);
    // Hands the row's record to the next calculate screen and asks for one.
    Q_INVOKABLE void didSelectRow(int row);

signals:
    void editingChanged();
    // The user chose another language: the title and every row are redrawn.
    void languageChanged();
    // The enclosing navigation drawer shows a fresh calculation.
    void showFreshCalculationRequested();

private:
    void clearHistory();
    void showStoreUnlessStored(bool stored);
    bool isValidRow(int row) const;

    bool m_editing = false;
    // True while this screen changes the store and tells the view itself.
    bool m_changingStore = false;
};
