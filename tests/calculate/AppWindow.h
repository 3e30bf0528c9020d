#pragma once

#include <QObject>
#include <QSize>
#include <QQmlApplicationEngine>
#include <QString>

#include <memory>

class CalculateViewController;
class QQuickItem;
class QQuickWindow;
class SolutionViewController;

// The app's top bar with its two pages (input and result) in a real window,
// as the app shows them, for tests that click and type as a person would.
class AppWindow
{
public:
    // Before the first window of the process: the app's own set-up, with the
    // stored preferences and history in the given folder, in the language asked
    // for as on the app's command line (empty: the stored or the system language),
    // as a user who has already rated the app.
    static void prepareProcess(const QString &settingsFolder, const QString &language = {});

    AppWindow();
    ~AppWindow();

    QQuickWindow *window() const { return m_window; }
    // Resizes the window and waits until its layouts have followed.
    void resize(const QSize &size) const;
    // The item with that object name anywhere in the window, or null.
    QQuickItem *item(const QString &objectName) const;
    // The item with that object name inside another item, or null.
    static QQuickItem *itemIn(QQuickItem *root, const QString &objectName);

    // A left click in the middle of the item.
    void click(QQuickItem *item) const;
    void click(const QString &objectName) const;
    void clickKeys(const QStringList &objectNames) const;

    CalculateViewController *calculate() const;
    SolutionViewController *solution() const;
    int currentPage() const;
    // The page is the current one and its slide-in has ended.
    bool showsPage(int index) const;

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
