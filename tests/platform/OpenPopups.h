#pragma once

#include <QList>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

// What the window shows in popups: alerts and presented screens are popups
// made with the window's content item as parent, newest last.
class OpenPopups
{
public:
    explicit OpenPopups(QQuickWindow *window) : m_window(window) {}

    // The open popups of a kind, oldest first ("QQuickDialog" for alerts);
    // with openedOnly false also those still opening or already closing.
    QList<QObject *> all(const char *className = "QQuickPopup", bool openedOnly = true) const
    {
        QList<QObject *> open;
        const auto children = m_window->contentItem()->children();
        for (QObject *child : children) {
            if (child->inherits(className) && child->property(openedOnly ? "opened" : "visible").toBool())
                open.append(child);
        }
        return open;
    }

    QList<QObject *> alerts() const { return all("QQuickDialog"); }
    QObject *topAlert() const
    {
        const QList<QObject *> open = alerts();
        return open.isEmpty() ? nullptr : open.constLast();
    }
    // The popup drawn above all others.
    QObject *top() const
    {
        QObject *highest = nullptr;
        for (QObject *popup : all()) {
            if (!highest || popup->property("z").toReal() >= highest->property("z").toReal())
                highest = popup;
        }
        return highest;
    }

    // The buttons of an alert, in order.
    static QList<QQuickItem *> buttons(QObject *alert)
    {
        QList<QQuickItem *> found;
        auto *popupItem = alert ? alert->property("footer").value<QQuickItem *>() : nullptr;
        for (int i = 0; popupItem; ++i) {
            QQuickItem *button = find(popupItem, QStringLiteral("alertAction%1").arg(i));
            if (!button)
                break;
            found.append(button);
        }
        return found;
    }

    static QStringList buttonTitles(QObject *alert)
    {
        QStringList titles;
        for (QQuickItem *button : buttons(alert))
            titles.append(button->property("text").toString());
        return titles;
    }

    static QQuickItem *find(QQuickItem *root, const QString &name)
    {
        if (!root)
            return nullptr;
        if (root->objectName() == name)
            return root;
        const auto children = root->childItems();
        for (QQuickItem *child : children) {
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }

private:
    QQuickWindow *m_window;
};
