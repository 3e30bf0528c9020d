#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The top bar's logic: its menu button toggles the side menu of the enclosing
// navigation drawer, except while a calculation runs.
class AppToolbarController : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void handleMenuButton();

signals:
    // The enclosing drawer (if any) toggles its side menu, with velocity 0.
    void toggleLeftViewRequested();
};
