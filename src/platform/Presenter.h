#pragma once

#include "platform/AlertAction.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Shows QML components over the key window: modal presentations, alerts and
// plain items such as toasts. Components are named by QML module and type
// ("Ovra.Platform", "AlertPopup"), so this layer needs no link to the screens.
class Presenter : public QObject
{
    Q_OBJECT

public:
    // How much of the window a presentation covers.
    enum class PresentationStyle { PageSheet, FormSheet, OverFullScreen, OverCurrentContext };
    Q_ENUM(PresentationStyle)

    static Presenter &shared();

    // The first visible Qt Quick window of the application, or null.
    static QQuickWindow *keyWindow();
    static QQmlEngine *engineOf(QQuickWindow *window);

    // Wraps a new instance of module/type in a modal popup and opens it; the
    // popup is deleted once closed, or when the instance emits dismiss().
    // Null without a key window.
    QObject *present(const QString &module, const QString &type, const QVariantMap &properties = {},
                     PresentationStyle style = PresentationStyle::FormSheet, bool animated = true);

    // An alert built from the actions in order; an empty list gives one "OK" button.
    QObject *showAlert(const QString &title, const QString &message, const QList<AlertAction> &actions,
                       AlertStyle style = AlertStyle::Alert, AlertClosing closing = AlertClosing::ByButtonOnly);

    // A new instance of module/type with the given parent item (its owner), or null.
    static QQuickItem *createItem(const QString &module, const QString &type, QQuickItem *parent,
                                  const QVariantMap &properties = {});
    // Same for any object (popups); parent is the popup's visual parent.
    static QObject *createObject(const QString &module, const QString &type, QQuickItem *parent,
                                 const QVariantMap &properties = {});

private:
    Presenter() = default;
};
