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

void onMainThread(std::function<void()> work)
{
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
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

QQuickItem *ViewManager::loadingOverlay()
{
    return childNamed(overlayName);
}

QQuickItem *ViewManager::shownToast()
{
    return childNamed(toastName);
}

void ViewManager::showLoadingOverlay()
{
    onMainThread([] {
        QQuickItem *root = rootView();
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
    QQuickItem *toast = shownToast();
    if (toast) {
        toast->setProperty("text", message);
        QMetaObject::invokeMethod(toast, "restart");
    } else {
        toast = Presenter::createItem(QStringLiteral("Ovra.Look"), QStringLiteral("ToastLabel"), root,
                                      {{QStringLiteral("objectName"), toastName}, {QStringLiteral("text"), message}});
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
