#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QQmlApplicationEngine;
class QQmlEngine;
class QJSEngine;
class QQuickItem;

// The application delegate: runs the start-up sequence, owns the window with
// the first screen set, and makes fresh screen sets for the side menu and the
// history screen.
class AppDelegate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AppDelegate &shared();
    static AppDelegate *create(QQmlEngine *, QJSEngine *);

    // The start-up sequence; loads the window (Main.qml) into the engine.
    // Returns true; a window that does not load is a defect of the build.
    bool didFinishLaunching(QQmlApplicationEngine &engine);

    QQuickWindow *window() const { return m_window; }
    // The window's AppNavigationDrawerController, or null.
    QQuickItem *navigationDrawer() const;

    // A fresh top bar with new calculate and solution pages replaces the
    // drawer's content; the side menu closes once the transition is over.
    Q_INVOKABLE void showFreshCalculation();
    Q_INVOKABLE void closeMenu();

signals:
    // The application became active (also right after launch).
    void didBecomeActive();

private:
    AppDelegate() = default;

    // Until completed once: the onboarding pages, then the privacy prompt.
    void presentStartupScreens();
    void applicationDidBecomeActive();
    void fetchRemoteConfiguration();

    QPointer<QQuickWindow> m_window;
};
