/*
 * Window-level helpers that act on the item tree of Presenter's key window, which is looked up
 * afresh on every call rather than kept. The loading overlay is found by objectName among the
 * content item's direct children, and a toast is found anywhere below it. Overlay changes are
 * queued to the application object's thread and run in the order they were queued, while showToast
 * acts at once on the caller's thread.
 */
#include "look/ViewManager.h"

#include "platform/Presenter.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QString overlayName = QStringLiteral("loadingOverlay");
const QString toastName = QStringLiteral("toast");
const QString toastAreaName = QStringLiteral("toastArea");

QQuickItem *rootView()
{
    QQuickWindow *window = Presenter::keyWindow();
    return window ? window->contentItem() : nullptr;
}

// The key window's top-level item of that name, if any.
QQuickItem *childNamed(const QString &name)
{
    QQuickItem *root = rootView();
    if (!root)
        return nullptr;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

// Every item below root in the visual tree, depth first.
void collectItems(QQuickItem *root, const QString &name, QList<QQuickItem *> &found)
{
    // Pre-order: a match is appended before its own descendants are searched, so an outer toast
    // comes before a nested one.
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            found.append(child);
        collectItems(child, name, found);
    }
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItems(root, name, found);
    return found;
}

// The place the screen in sight keeps for messages: a visible item named
// "toastArea" that lies in the window (pages beside it lie outside).
QQuickItem *toastArea(QQuickItem *root)
{
    // This is the content item's own rectangle. An area counts as on screen when the centre of its
    // scene rectangle falls inside it: in a 400-pixel-wide window, an area at x 400 to 800 has its
    // centre at 600 and is skipped.
    const QRectF window(QPointF(0, 0), root->size());
    const auto areas = itemsNamed(root, toastAreaName);
    for (QQuickItem *area : areas) {
        const QRectF rect = area->mapRectToScene(QRectF(0, 0, area->width(), area->height()));
        if (area->isVisible() && window.contains(rect.center()))
            return area;
    }
    return nullptr;
}

void onMainThread(std::function<void()> work)
{
    // The work is queued even when called on the main thread, so it runs later in the event loop,
    // and a show followed by a hide runs in that order.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

} // namespace

ViewManager &ViewManager::shared()
{
    static ViewManager manager;
    return manager;
}

ViewManager *ViewManager::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine gets the static instance, and C++ ownership stops the engine from deleting
    // it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

QQuickItem *ViewManager::loadingOverlay()
{
    return childNamed(overlayName);
}

QQuickItem *ViewManager::shownToast()
{
    QQuickItem *root = rootView();
    return root ? itemsNamed(root, toastName).value(0) : nullptr;
}

void ViewManager::showLoadingOverlay()
{
    onMainThread([] {
        QQuickItem *root = rootView();
        // The check happens when the queued work runs, not when the method is called, so two quick
        // shows still make one overlay.
        if (!root || loadingOverlay())
            return;
        Presenter::createItem(QStringLiteral("Ovra.Look"), QStringLiteral("LoadingOverlay"), root,
                              {{QStringLiteral("objectName"), overlayName}});
    });
}

void ViewManager::hideLoadingOverlay()
{
    onMainThread([] {
        if (QQuickItem *overlay = loadingOverlay()) {
            // Unparenting takes it out of the tree at once, so a show queued after this finds no
            // overlay and makes a new one while the old one awaits deletion.
            overlay->setParentItem(nullptr);
            overlay->deleteLater();
        }
    });
}

void ViewManager::showToast(const QString &message)
{
    QQuickItem *root = rootView();
    if (!root)
        return;
    QQuickItem *area = toastArea(root);
    QQuickItem *host = area ? area : root;
    QQuickItem *toast = shownToast();
    if (toast && toast->parentItem() != host) {
        // Shown for another screen: the new message goes where this one is seen.
        toast->setObjectName(QString());
        toast->setParentItem(nullptr);
        toast->deleteLater();
        toast = nullptr;
    }
    if (toast) {
        toast->setProperty("text", message);
        QMetaObject::invokeMethod(toast, "restart");
    } else {
        toast = Presenter::createItem(QStringLiteral("Ovra.Look"), QStringLiteral("ToastLabel"), host,
                                      {{QStringLiteral("objectName"), toastName},
                                       {QStringLiteral("docked"), area != nullptr},
                                       {QStringLiteral("text"), message}});
        if (!toast)
            return;
        connect(toast, SIGNAL(finished()), toast, SLOT(deleteLater()));
    }
    // Screen readers announce the message as it appears.
    QAccessibleEvent alert(toast, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

qreal ViewManager::bottomSafeAreaInset()
{
    return 0;
}
