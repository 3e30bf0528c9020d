/*
 * Builds a real Qt Quick window from inline QML that holds the app's toolbar controller with its
 * input and result pages, and gives tests ways to reach into it: find items by objectName, click
 * their centres, read each page's controller and tell which page is showing. prepareProcess has to
 * run before the first AppWindow, because it sets the stored-data folder and the application up.
 * The constructor loads the QML, waits until the window is exposed and then until the result page
 * exists. Every lookup walks the live item tree again, so it finds items built after the window
 * opened.
 */
#include "AppWindow.h"

#include "AppSetup.h"
#include "preferences/PreferencesStore.h"
#include "calculate/CalculateViewController.h"
#include "../preferences/StoreLocation.h"
#include "solution/SolutionViewController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// A 420x760 window with the Lato font, close to a phone's size, that fills itself with the app's
// toolbar controller as its only content.
const QByteArray windowQml = R"(
import QtQuick
import QtQuick.Controls
import Ovra

ApplicationWindow {
    width: 420
    height: 760
    visible: true
    font.family: "Lato"
    AppToolbarController {
        anchors.fill: parent
    }
}
)";

// Depth-first and in pre-order: the root is checked before its children, and the first match in
// child order wins. A null root gives null, so a chained lookup on a missing parent also gives
// null.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

} // namespace

void AppWindow::prepareProcess(const QString &settingsFolder, const QString &language)
{
    keepStoredDataIn(settingsFolder);
    AppSetup::prepareApplication(language);
    // A user who has rated the app: no rating prompt over the pages.
    PreferencesStore::standard().setValue(PreferenceKeys::isRatingAlreadyDone, true);
}

AppWindow::AppWindow()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    AppSetup::prepareEngine(*m_engine);
    m_engine->loadData(windowQml);
    // If the QML fails to load, m_window stays null, no waits run, and item() returns null for
    // every name.
    if (!m_engine->rootObjects().isEmpty())
        m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    if (m_window && !QTest::qWaitForWindowExposed(m_window))
        qWarning() << "The window was not shown";
    // The result page is built right after the first frame.
    if (m_window && !QTest::qWaitFor([this] { return item(QStringLiteral("solutionPage")) != nullptr; }))
        qWarning() << "The result page was not built";
}

AppWindow::~AppWindow() = default;

void AppWindow::resize(const QSize &size) const
{
    m_window->resize(size);
    // The content item follows the window's new size asynchronously, so this polls for it. A
    // timeout only warns and lets the test go on.
    if (!QTest::qWaitFor([&] { return m_window->contentItem()->size() == QSizeF(size); }))
        qWarning() << "The window did not take the size" << size;
    // Layouts are polished right before the next frame is drawn.
    QSignalSpy frames(m_window, &QQuickWindow::frameSwapped);
    m_window->contentItem()->update();
    // Forces one frame so that pending polishes run. It waits at most 2 seconds, and a missing
    // frame is not reported.
    frames.wait(2000);
}

QQuickItem *AppWindow::item(const QString &objectName) const
{
    return m_window ? findItem(m_window->contentItem(), objectName) : nullptr;
}

QQuickItem *AppWindow::itemIn(QQuickItem *root, const QString &objectName)
{
    return findItem(root, objectName);
}

void AppWindow::click(QQuickItem *item) const
{
    // The centre in scene coordinates, which QTest takes as window coordinates because the content
    // item fills the window from its origin.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());
}

void AppWindow::click(const QString &objectName) const
{
    if (QQuickItem *found = item(objectName))
        click(found);
    else
        qWarning() << "No item" << objectName << "to click";
}

void AppWindow::clickKeys(const QStringList &objectNames) const
{
    for (const QString &name : objectNames)
        click(name);
}

CalculateViewController *AppWindow::calculate() const
{
    QQuickItem *page = item(QStringLiteral("calculateViewController"));
    // The page item exposes its controller as a QObject property. The result is null when the page
    // is not in the tree.
    return page ? page->property("controller").value<CalculateViewController *>() : nullptr;
}

SolutionViewController *AppWindow::solution() const
{
    QQuickItem *page = item(QStringLiteral("solutionViewController"));
    return page ? page->property("controller").value<SolutionViewController *>() : nullptr;
}

int AppWindow::currentPage() const
{
    QQuickItem *swipe = item(QStringLiteral("pageSwipeView"));
    // -1 when there is no swipe view, which no real page index equals.
    return swipe ? swipe->property("currentIndex").toInt() : -1;
}

bool AppWindow::showsPage(int index) const
{
    QQuickItem *page = item(index == 0 ? QStringLiteral("calculateViewController")
                                       : QStringLiteral("solutionViewController"));
    // Index 0 checks the calculate page and any other index the result page. The page's left edge
    // sitting at scene x 0 means the swipe has come to rest, and not just that currentIndex
    // changed.
    return currentPage() == index && page && qFuzzyIsNull(page->mapToScene(QPointF()).x());
}
