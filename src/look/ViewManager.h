#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QQuickItem;

// Window-level helpers for every screen: the loading overlay, toasts and the
// bottom safe-area inset. All act on the key window and do nothing without one.
class ViewManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static ViewManager &shared();
    static ViewManager *create(QQmlEngine *, QJSEngine *);

    // Both may be called from any thread; the work is queued on the main thread.
    // At most one overlay exists per window.
    Q_INVOKABLE static void showLoadingOverlay();
    Q_INVOKABLE static void hideLoadingOverlay();

    // A message near the bottom of the window for 3 seconds, then fading out
    // over 2 seconds. Toasts do not replace each other.
    Q_INVOKABLE static void showToast(const QString &message);

    // Desktop windows have no area hidden by the hardware.
    Q_INVOKABLE static qreal bottomSafeAreaInset();

    // The key window's overlay (objectName "loadingOverlay", tag 8989), if any.
    static QQuickItem *loadingOverlay();

private:
    ViewManager() = default;
};
