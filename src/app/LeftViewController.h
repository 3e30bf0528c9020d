#pragma once

#include "remote/AppMetaData.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The side menu: a table of up to four sections. Section 0 holds the app's
// own destinations (calculation, history, introduction, privacy) and the
// language choice, section 1
// the contact rows (community chat, rating), sections 2 and 3 the maker's
// apps for many topics and for one topic, shown only when both lists have
// entries. As a list model it has one row per table row, with its section
// and its row in that section; each section's header comes from headerTitle().
class LeftViewController : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numberOfSections READ numberOfSections NOTIFY sectionsChanged)
    // headerTitle() of sections 0 to 3, redrawn when the user chooses another language.
    Q_PROPERTY(QStringList headerTitles READ headerTitles NOTIFY headerTitlesChanged)

public:
    enum Role { SectionRole = Qt::UserRole + 1, RowRole, TitleRole };

    // Row titles are fixed here, in the language in use, until the user
    // chooses another; the app lists are those of the remote configuration
    // at this moment.
    explicit LeftViewController(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int numberOfSections() const { return m_numberOfSections; }
    const QStringList &mainSectionRows() const { return m_mainSectionRows; }
    const QStringList &contactSectionRows() const { return m_contactSectionRows; }
    const QList<AppMetaData> &multiApps() const { return m_multiApps; }
    const QList<AppMetaData> &singleApps() const { return m_singleApps; }

    // The table's questions. The section count is recomputed on each ask.
    int numberOfSectionsInTable();
    int numberOfRowsInSection(int section) const;
    QString titleForRow(int section, int row) const;
    // One space and the section's localized header; empty for section 0
    // and sections past 3.
    Q_INVOKABLE QString headerTitle(int section) const;
    QStringList headerTitles() const;
    // 0 for section 0, 30 for every other.
    Q_INVOKABLE qreal headerHeight(int section) const;

    Q_INVOKABLE void didSelectRow(int section, int row);
    // Takes the app lists again and reloads the table from the event loop.
    Q_INVOKABLE void didUpdateMenu();

    // While the menu is on screen it follows new app lists and the app
    // becoming active.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewWillDisappear();

    // The app's name in that language, else in English, else empty.
    static QString appDisplayName(const AppMetaData &app, const QString &languageCode);
    // The community chat's address: the preference "communityURL", or the
    // product's own when that is empty.
    static QString communityURL();

signals:
    void sectionsChanged();
    void headerTitlesChanged();
    // The enclosing navigation drawer shows a fresh calculation, or the
    // history in its current top bar.
    void showFreshCalculationRequested();
    void showHistoryRequested();

private:
    struct TableRow
    {
        int section;
        int row;
    };

    void lookUpRowTitles();
    void updateSections();
    void reloadData();
    const QList<AppMetaData> &appsOfSection(int section) const;
    void mainAction(int row);
    void contactAction(int row);
    void appAction(const AppMetaData &app);
    // Runs the action when the network answers; else the "noInternet" alert.
    void whenOnline(const std::function<void()> &action);
    void presentIntroduction();
    void presentPrivacyPrompt();

    int m_numberOfSections = 1;
    QStringList m_mainSectionRows;
    QStringList m_contactSectionRows;
    QList<AppMetaData> m_multiApps;
    QList<AppMetaData> m_singleApps;
    QList<TableRow> m_tableRows;
    QMetaObject::Connection m_becameActive;
    QObject m_languageObserver;
};
