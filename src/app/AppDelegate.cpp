/*
 * The launch sequence runs in a fixed order. It records the first start time once, sets up
 * analytics and remote configuration, prepares calculations, loads Main.qml, then shows the
 * start-up screens and hooks activation. Each activation fetches remote configuration and emits
 * didBecomeActive. The drawer helpers find the drawer by its object name and call its QML
 * functions by name.
 */
#include "AppDelegate.h"

#include "AppSetup.h"
#include "StorageNotices.h"
#include "analytics/AnalyticsLogger.h"
#include "engagement/DsgvoManager.h"
#include "engagement/OnboardingManager.h"
#include "history/CalcManager.h"
#include "preferences/PreferencesStore.h"
#include "remote/RemoteConfigClient.h"
#include "remote/RemoteConfigManager.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

AppDelegate &AppDelegate::shared()
{
    static AppDelegate delegate;
    return delegate;
}

AppDelegate *AppDelegate::create(QQmlEngine *, QJSEngine *)
{
    // C++ ownership stops the QML engine from deleting the static singleton it is handed.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

bool AppDelegate::didFinishLaunching(QQmlApplicationEngine &engine)
{
    PreferencesStore &preferences = PreferencesStore::standard();
    // The time is written only when absent, so the stored value stays the time of the very first
    // launch.
    if (!preferences.contains(PreferenceKeys::firstAppStartAt))
        preferences.setValue(PreferenceKeys::firstAppStartAt, QDateTime::currentDateTime());

    AnalyticsLogger::configure();
    RemoteConfigClient::shared().configure();
    RemoteConfigManager::shared().applyActiveValues(); // apps, ads, offers, video tutorials

    CalcManager::prepareAtLaunch(); // version check, then the example entry

    // Main.qml holds the side menu, the top bar with the page tabs and the drawer.
    AppSetup::loadWindow(engine, QUrl(QStringLiteral("qrc:/Ovra/Main.qml")));
    const auto roots = engine.rootObjects();
    // The last root object is taken. A root that is not a QQuickWindow gives null, and the program
    // ends just below.
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constLast());
    if (!m_window)
        qFatal("The main window did not load");

    StorageNotices::start();

    presentStartupScreens();

    // The signal catches later activations. The state is also checked right after connecting
    // because the app may already be active, and then no signal would come.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
    });
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        applicationDidBecomeActive();
    return true;
}

void AppDelegate::presentStartupScreens()
{
    const PreferencesStore &preferences = PreferencesStore::standard();
    if (!preferences.value(PreferenceKeys::isOnboardingFinished))
        OnboardingPresenter::present(OnboardingManager::makeOnboardingPresenter(OnboardingManager::mainPages()), false);
    // Queued: it comes on top of the onboarding pages, or else over the drawer.
    if (!preferences.value(PreferenceKeys::isDsgvoAccepted))
        DsgvoManager::showDsgvoAlert();
}

QQuickItem *AppDelegate::navigationDrawer() const
{
    if (!m_window)
        return nullptr;
    return m_window->findChild<QQuickItem *>(QStringLiteral("appNavigationDrawer"));
}

void AppDelegate::showFreshCalculation()
{
    // Both helpers do nothing while the window or the drawer cannot be found.
    if (QQuickItem *drawer = navigationDrawer())
        QMetaObject::invokeMethod(drawer, "showFreshScreenSet");
}

void AppDelegate::closeMenu()
{
    if (QQuickItem *drawer = navigationDrawer())
        QMetaObject::invokeMethod(drawer, "closeLeftView");
}

void AppDelegate::applicationDidBecomeActive()
{
    fetchRemoteConfiguration();
    emit didBecomeActive();
}

void AppDelegate::fetchRemoteConfiguration()
{
    // Whether the network is asked is the client's decision under this expiration.
    constexpr qint64 expirationSeconds = 6 * 60 * 60;
    RemoteConfigClient::shared().fetch(
        expirationSeconds, [](RemoteConfigFetchStatus status, const std::optional<QString> &error) {
            RemoteConfigManager::shared().handleFetchCompletion(status, error);
        });
}
