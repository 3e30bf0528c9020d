#pragma once

#include <QQmlApplicationEngine>
#include <QString>

#include <memory>

class QQuickItem;
class QQuickWindow;

// The whole app launched as main() launches it, in a real (offscreen)
// window, for tests that use its navigation: the drawer with its side menu,
// the top bar and what it shows. One per process (the app delegate is).
class LaunchedApp
{
public:
    // Keeps the stored data in `folder`, as a user past the first start
    // (introduction seen, privacy accepted, app rated); `language` as on the command
    // line. Stored data and settings may be changed between this and the launch.
    static void prepare(const QString &folder, const QString &language = {});
    // Launches (after prepare()) and waits for the window and the side menu.
    LaunchedApp();
    ~LaunchedApp();

    QQuickWindow *window() const { return m_window; }
    // The navigation drawer, its current content (a top bar with what it
    // shows) and what that top bar shows (page tabs or history screen).
    QQuickItem *drawer() const;
    QQuickItem *content() const;
    QQuickItem *contentScreen() const;
    QQuickItem *historyScreen() const;

    // No content slides in or out, and the menu is open or closed.
    bool settled() const;
    bool menuOpened() const;
    // Closed and its closing slide over.
    bool menuHidden() const;
    // Opened with the menu button, its slide over.
    bool openMenu() const;
    // The side menu's row, or null when the menu does not show it.
    QQuickItem *menuRow(int section, int row) const;
    // Opens the menu and taps the row.
    bool chooseMenuRow(int section, int row) const;

    QQuickItem *item(const QString &objectName) const;
    static QQuickItem *itemIn(QQuickItem *root, const QString &objectName);
    void click(QQuickItem *item) const;
    void click(const QString &objectName) const;
    // Runs the event loop until a frame has been drawn.
    void waitForFrame() const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
