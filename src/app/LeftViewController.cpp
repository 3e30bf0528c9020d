/*
 * Backs the side menu as a flat list model in which each row carries its section and its row
 * within that section. The rows come from walking sections 0 up to the section count. Titles of
 * sections 0 and 1 are looked up at construction and again on every language change; app rows take
 * their names from the remote configuration's lists. Selecting a row dispatches by section to the
 * main, contact or app action: main rows emit signals for the drawer or open prompts, and contact
 * rows first check the connection. viewWillAppear and viewWillDisappear pair up the observation of
 * new menu data and of the app becoming active.
 */
#include "LeftViewController.h"

#include "AppDelegate.h"
#include "LanguageSwitch.h"
#include "ProductInfo.h"
#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "engagement/DsgvoManager.h"
#include "engagement/OnboardingManager.h"
#include "engagement/RatingViewController.h"
#include "localization/LocalizedText.h"
#include "platform/CheckInternetConnection.h"
#include "platform/NotificationCenter.h"
#include "platform/UrlOpener.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigManager.h"

#include <QLocale>
#include <QTimer>

namespace {

// Sections 2 and 3 exist only when both app lists have entries; otherwise the table has sections 0
// and 1.
enum Section { mainSection = 0, contactSection = 1, multiAppSection = 2, singleAppSection = 3 };

QString key(const char *literal)
{
    return QString::fromLatin1(literal);
}

void logEvent(const char *name, const QVariantMap &parameters = {})
{
    AnalyticsLogger::logEvent(key(name), parameters);
}

// Empty links are left out without a word; others go to the opener, which
// refuses what is not a web link.
bool openLink(const QString &link)
{
    return !link.isEmpty() && UrlOpener::open(link);
}

} // namespace

// The app lists are copied here and change afterwards only through didUpdateMenu.
LeftViewController::LeftViewController(QObject *parent)
    : QAbstractListModel(parent)
    , m_multiApps(RemoteConfigManager::shared().multiApps())
    , m_singleApps(RemoteConfigManager::shared().singleApps())
{
    lookUpRowTitles();
    // This must run before the loop: m_numberOfSections starts at 1, so without it only section 0
    // would be listed.
    updateSections();
    // With 3 multi apps and 2 single apps, for example, the list gets 5 + 2 + 3 + 2 = 14 rows.
    for (int section = 0; section < m_numberOfSections; ++section) {
        for (int row = 0; row < numberOfRowsInSection(section); ++row)
            m_tableRows.append({section, row});
    }
    // Its own receiver: leaving the screen ends the other observations only.
    NotificationCenter::shared().observe(QStringLiteral("AppLanguageDidChangeNotification"),
                                         &m_languageObserver, [this](const QVariantMap &) {
                                             // Titles come first, then the reset rebuilds the rows
                                             // from them, then the headers redraw in the new
                                             // language.
                                             lookUpRowTitles();
                                             reloadData();
                                             emit headerTitlesChanged();
                                         });
}

// Five main rows and two contact rows; their order must match the cases of mainAction and
// contactAction.
void LeftViewController::lookUpRowTitles()
{
    m_mainSectionRows = {localizedText(QStringLiteral("Calculate Title"), QStringLiteral("Left Menu: navigate to calculation")),
                         localizedText(QStringLiteral("History"), QStringLiteral("Left Menu: navigate to history")),
                         localizedText(QStringLiteral("introduction"), QStringLiteral("Left Menu: Introduction")),
                         localizedText(QStringLiteral("privacyPolicy"), QStringLiteral("Left Menu: Privacy Policy")),
                         localizedText(QStringLiteral("Language"), QStringLiteral("Left Menu: choose the app's language"))};
    m_contactSectionRows = {localizedText(QStringLiteral("Discord"), QStringLiteral("Discord")),
                            localizedText(QStringLiteral("Rate this App"), QStringLiteral("Left Menu: Rate this App"))};
}

int LeftViewController::rowCount(const QModelIndex &parent) const
{
    // A flat list: children of any valid index have no rows.
    return parent.isValid() ? 0 : int(m_tableRows.size());
}

QVariant LeftViewController::data(const QModelIndex &index, int role) const
{
    // Rows out of range and unknown roles give an invalid QVariant.
    if (!index.isValid() || index.row() >= m_tableRows.size())
        return {};
    const TableRow &tableRow = m_tableRows.at(index.row());
    switch (role) {
    case SectionRole: return tableRow.section;
    case RowRole: return tableRow.row;
    case TitleRole: return titleForRow(tableRow.section, tableRow.row);
    default: return {};
    }
}

QHash<int, QByteArray> LeftViewController::roleNames() const
{
    return {{SectionRole, "section"}, {RowRole, "row"}, {TitleRole, "title"}};
}

void LeftViewController::updateSections()
{
    // One empty app list hides both app sections, so the count is either 2 or 4.
    const int sections = !m_multiApps.isEmpty() && !m_singleApps.isEmpty() ? 4 : 2;
    // sectionsChanged is emitted only when the count really changes.
    if (sections == m_numberOfSections)
        return;
    m_numberOfSections = sections;
    emit sectionsChanged();
}

// The count is recomputed on each call, because the app lists may have changed since the last
// count.
int LeftViewController::numberOfSectionsInTable()
{
    updateSections();
    return m_numberOfSections;
}

const QList<AppMetaData> &LeftViewController::appsOfSection(int section) const
{
    // Sections other than 2 all map to the single apps, so callers reach this only for sections 2
    // and 3.
    return section == multiAppSection ? m_multiApps : m_singleApps;
}

int LeftViewController::numberOfRowsInSection(int section) const
{
    switch (section) {
    case mainSection: return int(m_mainSectionRows.size());
    case contactSection: return int(m_contactSectionRows.size());
    default: return int(appsOfSection(section).size());
    }
}

QString LeftViewController::titleForRow(int section, int row) const
{
    switch (section) {
    // value() gives an empty title for a row out of range.
    case mainSection: return m_mainSectionRows.value(row);
    case contactSection: return m_contactSectionRows.value(row);
    default: {
        const QList<AppMetaData> &apps = appsOfSection(section);
        if (row < 0 || row >= apps.size())
            return {};
        // The language part of the current locale picks the name; "de_DE", for example, gives
        // "de".
        return appDisplayName(apps.at(row), QLocale().name().section(QLatin1Char('_'), 0, 0));
    }
    }
}

QString LeftViewController::headerTitle(int section) const
{
    switch (section) {
    case contactSection:
        return QLatin1Char(' ') + localizedText(QStringLiteral("Visit us:"), QStringLiteral("Left Menu: Section Header: Contact"));
    case multiAppSection:
        return QLatin1Char(' ') + localizedText(QStringLiteral("All in one:"), QStringLiteral("Left Menu: Section Header: Multi apps"));
    case singleAppSection:
        return QLatin1Char(' ') + localizedText(QStringLiteral("Other apps:"), QStringLiteral("Left Menu: Section Header: Single apps"));
    default: return {};
    }
}

// Always four entries indexed by section; the first one is empty.
QStringList LeftViewController::headerTitles() const
{
    return {headerTitle(0), headerTitle(1), headerTitle(2), headerTitle(3)};
}

qreal LeftViewController::headerHeight(int section) const
{
    return section == mainSection ? 0 : 30;
}

QString LeftViewController::appDisplayName(const AppMetaData &app, const QString &languageCode)
{
    return app.appName.value(languageCode, app.appName.value(QStringLiteral("en")));
}

QString LeftViewController::communityURL()
{
    const QString stored = PreferencesStore::standard().value(PreferenceKeys::communityURL);
    return stored.isEmpty() ? QLatin1String(ProductInfo::communityUrl) : stored;
}

void LeftViewController::didUpdateMenu()
{
    m_singleApps = RemoteConfigManager::shared().singleApps();
    m_multiApps = RemoteConfigManager::shared().multiApps();
    // The reset runs from the event loop, after the notification or signal that called this has
    // returned.
    QTimer::singleShot(0, this, &LeftViewController::reloadData);
}

void LeftViewController::reloadData()
{
    // A full reset is needed because the section count and the rows may both change, for example
    // from 2 to 4 sections once both app lists arrive.
    beginResetModel();
    m_tableRows.clear();
    const int sections = numberOfSectionsInTable();
    for (int section = 0; section < sections; ++section) {
        for (int row = 0; row < numberOfRowsInSection(section); ++row)
            m_tableRows.append({section, row});
    }
    endResetModel();
}

void LeftViewController::viewWillAppear()
{
    // Dropping earlier observations first means that two calls still observe only once. The
    // language observation is made with m_languageObserver as its receiver, so it survives this.
    viewWillDisappear(); // observe once
    NotificationCenter::shared().observe(QStringLiteral("didLoadMenu"), this,
                                         [this](const QVariantMap &) { didUpdateMenu(); });
    m_becameActive = connect(&AppDelegate::shared(), &AppDelegate::didBecomeActive, this,
                             &LeftViewController::didUpdateMenu);
}

void LeftViewController::viewWillDisappear()
{
    // This removes only observations with this object as receiver, so the language one stays.
    NotificationCenter::shared().removeObserver(this);
    disconnect(m_becameActive);
}

void LeftViewController::didSelectRow(int section, int row)
{
    // Rows out of range of their section do nothing.
    if (row < 0 || row >= numberOfRowsInSection(section))
        return;
    switch (section) {
    case mainSection: mainAction(row); break;
    case contactSection: contactAction(row); break;
    // In the app sections the row indexes that section's app list.
    default: appAction(appsOfSection(section).at(row)); break;
    }
}

void LeftViewController::mainAction(int row)
{
    // Row numbers follow the order of m_mainSectionRows in lookUpRowTitles.
    switch (row) {
    case 0:
        logEvent(AnalyticsManager::tappedMenuCalculate);
        emit showFreshCalculationRequested();
        break;
    case 1:
        logEvent(AnalyticsManager::tappedMenuHistory);
        emit showHistoryRequested();
        break;
    case 2:
        logEvent(AnalyticsManager::tappedOnboarding);
        presentIntroduction();
        break;
    case 3:
        logEvent(AnalyticsManager::tappedPrivacyPolicy);
        presentPrivacyPrompt();
        break;
    case 4:
        logEvent(AnalyticsManager::tappedMenuLanguage);
        LanguageSwitch::presentChoice();
        break;
    }
}

void LeftViewController::contactAction(int row)
{
    switch (row) {
    case 0:
        logEvent(AnalyticsManager::tappedDiscord);
        // The address is read when the connection check answers, not at the tap.
        whenOnline([] { openLink(communityURL()); });
        break;
    case 1:
        logEvent(AnalyticsManager::tappedRateApp);
        whenOnline([] { RatingViewController::openRatingPage(); });
        break;
    }
}

void LeftViewController::appAction(const AppMetaData &app)
{
    // The pro app's link is tried first, then the plain one. Empty links count as failures, so
    // only when neither opens does the store page open, the pro store in the pro edition.
    const bool hasApp = openLink(app.appURLPro) || openLink(app.appURL);
    if (!hasApp)
        openLink(RemoteConfigManager::shared().isProEdition() ? app.storeURLPro : app.storeURL);
    // The log records whether an app link opened, and the app's English name.
    logEvent(AnalyticsManager::tappedAppLink, {{key(AnalyticsManager::hasAppKey), hasApp},
                                               {key(AnalyticsManager::ovraAppKey), app.appName.value(QStringLiteral("en"))}});
}

void LeftViewController::whenOnline(const std::function<void()> &action)
{
    checkInternetConnection(action);
}

void LeftViewController::presentIntroduction()
{
    // Completing the pages stores "isOnboardingFinished".
    std::unique_ptr<OnboardingPresenter> onboarding = OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages());
    onboarding->setPresentationStyle(Presenter::PresentationStyle::FormSheet);
    OnboardingPresenter::present(std::move(onboarding), true);
}

void LeftViewController::presentPrivacyPrompt()
{
    // Read again on request: closing it unanswered leaves the choice as it was.
    DsgvoManager::showDsgvoAlert({}, AlertClosing::AlsoWithoutAnswer);
}
