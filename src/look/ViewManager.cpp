#include "look/ViewManager.h"

#include "platform/Presenter.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

const QString overlayName = QStringLiteral("loadingOverlay");

QQuickItem *rootView()
{
    QQuickWindow *window = Presenter::keyWindow();
    return window ? window->contentItem() : nullptr;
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
    QQuickItem *root = rootView();
    if (!root)
        return nullptr;
    const auto children = root->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == overlayName)
            return child;
    }
    return nullptr;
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
    QQuickItem *toast = Presenter::createItem(QStringLiteral("Ovra.Look"), QStringLiteral("ToastLabel"), root,
                                              {{QStringLiteral("text"), message}});
    if (toast)
        connect(toast, SIGNAL(finished()), toast, SLOT(deleteLater()));
}

qreal ViewManager::bottomSafeAreaInset()
{
    return 0;
}
