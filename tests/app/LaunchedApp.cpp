/*
 * Starts the whole app in a real window and gives navigation tests ways to find, wait on and click
 * its items. prepare must run before the constructor: it points stored data at a folder, sets up
 * the application and marks the first-start prompts as done. The constructor builds the engine,
 * lets the app delegate launch into it and waits for the window and the drawer. The lookups walk
 * from the drawer to its content and the screen it shows, giving null wherever a step is missing.
 * settled, openMenu and chooseMenuRow poll with QTest::qWaitFor, so callers wait out slide
 * animations.
 */
#include "LaunchedApp.h"

#include "AppDelegate.h"
#include "AppSetup.h"
#include "preferences/PreferencesStore.h"
#include "../preferences/StoreLocation.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

void LaunchedApp::prepare(const QString &folder, const QString &language)
{
    // Stored data is redirected first, so the values set below go to the given folder.
    keepStoredDataIn(folder);
    AppSetup::prepareApplication(language);
    // Past the first start: no introduction, privacy or rating prompt over the window.
    PreferencesStore::standard().setValue(PreferenceKeys::isOnboardingFinished, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isDsgvoAccepted, true);
    PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);
}

LaunchedApp::LaunchedApp()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    AppSetup::prepareEngine(*m_engine);
    AppDelegate::shared().didFinishLaunching(*m_engine);
    m_window = AppDelegate::shared().window();
    // An unexposed window only warns, and later lookups may then return null.
    if (!QTest::qWaitForWindowExposed(m_window))
        qWarning() << "The window was not shown";
    // The side menu's drawer is built right after the first frame.
    if (!QTest::qWaitFor([this] { return drawer()->property("drawer").value<QObject *>() != nullptr; }))
        qWarning() << "The side menu was not built";
}

LaunchedApp::~LaunchedApp() = default;

QQuickItem *LaunchedApp::drawer() const
{
    return AppDelegate::shared().navigationDrawer();
}

QQuickItem *LaunchedApp::content() const
{
    return drawer()->property("content").value<QQuickItem *>();
}

QQuickItem *LaunchedApp::contentScreen() const
{
    QQuickItem *toolbar = content();
    // Null while the drawer has no content.
    return toolbar ? toolbar->property("contentScreen").value<QQuickItem *>() : nullptr;
}

QQuickItem *LaunchedApp::historyScreen() const
{
    QQuickItem *screen = contentScreen();
    // Null unless the shown screen is the history screen, recognised by its objectName.
    return screen && screen->objectName() == QLatin1String("historyTableViewController") ? screen : nullptr;
}

bool LaunchedApp::menuOpened() const
{
    QObject *leftDrawer = drawer()->property("drawer").value<QObject *>();
    // A drawer that is not built yet counts as not opened.
    return leftDrawer && leftDrawer->property("opened").toBool();
}

bool LaunchedApp::menuHidden() const
{
    QObject *leftDrawer = drawer()->property("drawer").value<QObject *>();
    // A drawer that is not built yet is not hidden either, so settled stays false until it exists.
    return leftDrawer && !leftDrawer->property("visible").toBool();
}

bool LaunchedApp::settled() const
{
    // Both stacks must exist and neither may be in a transition. A missing stack also counts as
    // not settled.
    for (QQuickItem *stack : {itemIn(drawer(), QStringLiteral("drawerContent")), itemIn(content(), QStringLiteral("toolbarContent"))}) {
        if (!stack || stack->property("busy").toBool())
            return false;
    }
    // A drawer still sliding is visible but not yet opened, so it satisfies neither check.
    return menuHidden() || menuOpened();
}

bool LaunchedApp::openMenu() const
{
    // Waits first so the click never lands during a transition. qWaitFor gives up after its
    // default five seconds.
    if (!QTest::qWaitFor([this] { return settled(); }))
        return false;
    // Clicking an open menu would close it, so only a closed menu is clicked.
    if (!menuOpened())
        click(itemIn(content(), QStringLiteral("menuButton")));
    return QTest::qWaitFor([this] { return menuOpened(); });
}

QQuickItem *LaunchedApp::menuRow(int section, int row) const
{
    return item(QStringLiteral("menuRow%1_%2").arg(section).arg(row));
}

bool LaunchedApp::chooseMenuRow(int section, int row) const
{
    if (!openMenu())
        return false;
    QQuickItem *found = nullptr;
    // The row may appear only after the menu has laid out, so the lookup is retried, and found
    // keeps the last result.
    if (!QTest::qWaitFor([&] { return (found = menuRow(section, row)) != nullptr; }))
        return false;
    click(found);
    return true;
}

QQuickItem *LaunchedApp::item(const QString &objectName) const
{
    return itemIn(m_window->contentItem(), objectName);
}

QQuickItem *LaunchedApp::itemIn(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    // Only a visible item matches. The search is depth-first in child order, so the first visible
    // match wins.
    if (root->objectName() == objectName && root->isVisible())
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = itemIn(child, objectName))
            return found;
    }
    return nullptr;
}

void LaunchedApp::click(QQuickItem *item) const
{
    if (!item) {
        qWarning() << "Nothing to click";
        return;
    }
    // The item's centre is mapped to scene coordinates, which are the window's coordinates for the
    // click.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void LaunchedApp::click(const QString &objectName) const
{
    click(item(objectName));
}

void LaunchedApp::waitForFrame() const
{
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    m_window->contentItem()->update();
    // update asks for a new frame even when nothing changed. The wait gives up after two seconds
    // and its result is ignored.
    frames.wait(2000);
}
