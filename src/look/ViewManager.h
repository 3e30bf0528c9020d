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

    // A message in the place the screen in sight keeps for it (an item named
    // "toastArea"), so that it hides none of the controls needed to act on it;
    // without one, near the window's bottom edge. Shown 3 seconds, then fading
    // out over 2. A new message replaces the one on screen and starts over.
    Q_INVOKABLE static void showToast(const QString &message);

    // Desktop windows have no area hidden by the hardware.
    Q_INVOKABLE static qreal bottomSafeAreaInset();

    // The key window's overlay (objectName "loadingOverlay", tag 8989), if any.
    static QQuickItem *loadingOverlay();
    // The key window's toast (objectName "toast", anywhere in it), if one is shown.
    static QQuickItem *shownToast();

private:
    ViewManager() = default;
};
