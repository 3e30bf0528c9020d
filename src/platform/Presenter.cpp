/*
 * Creates QML components at run time from a module and type name and shows them over the first
 * visible Qt Quick window. createObject compiles a one-line QML document with the engine of that
 * window and gives the object its parent item; present and showAlert both go through it. present
 * wraps the new item in a PresentationPopup, while showAlert builds an AlertPopup from the actions
 * and ties its buttons to their C++ handlers through AlertHandlers. Both open the popup and delete
 * it when it emits closed().
 */
#include "platform/Presenter.h"

#include "localization/LocalizedText.h"

#include <QDebug>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

namespace {

// Runs the handler of the button the user chose; lives as long as its alert.
class AlertHandlers : public QObject
{
    Q_OBJECT

public:
    // Parented to the alert, so the handlers are destroyed with it.
    AlertHandlers(QList<AlertAction> actions, QObject *alert)
        : QObject(alert), m_actions(std::move(actions))
    {
    }

public slots:
    void trigger(int index)
    {
        // An index out of range, or a button without a handler, does nothing.
        if (index >= 0 && index < m_actions.size() && m_actions[index].handler)
            m_actions[index].handler();
    }

private:
    QList<AlertAction> m_actions;
};

QString styleName(AlertAction::Style style)
{
    // Style names as the QML popup reads them; Default and any value not listed give "default".
    switch (style) {
    case AlertAction::Style::Cancel: return QStringLiteral("cancel");
    case AlertAction::Style::Destructive: return QStringLiteral("destructive");
    case AlertAction::Style::Default: break;
    }
    return QStringLiteral("default");
}

} // namespace

Presenter &Presenter::shared()
{
    static Presenter presenter;
    return presenter;
}

QQuickWindow *Presenter::keyWindow()
{
    // When several windows are visible, the order of topLevelWindows decides which one is the key
    // window.
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (quickWindow && quickWindow->isVisible())
            return quickWindow;
    }
    return nullptr;
}

QQmlEngine *Presenter::engineOf(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    // A QQuickView owns its engine and a window declared in QML has one through qmlEngine; for any
    // other window the children of its content item are searched.
    if (auto *view = qobject_cast<QQuickView *>(window))
        return view->engine();
    if (QQmlEngine *engine = qmlEngine(window))
        return engine;
    const auto children = window->contentItem()->childItems();
    for (QQuickItem *child : children) {
        if (QQmlEngine *engine = qmlEngine(child))
            return engine;
    }
    return nullptr;
}

QObject *Presenter::createObject(const QString &module, const QString &type, QQuickItem *parent,
                                 const QVariantMap &properties)
{
    QQmlEngine *engine = parent ? engineOf(parent->window()) : nullptr;
    if (!engine) {
        qWarning() << "No QML engine to create" << type;
        return nullptr;
    }
    QQmlComponent component(engine);
    // Module "Ovra.Platform" with type "AlertPopup" compiles "import Ovra.Platform\nAlertPopup
    // {}\n".
    component.setData(QStringLiteral("import %1\n%2 {}\n").arg(module, type).toUtf8(), QUrl());
    QVariantMap initial = properties;
    // As an initial property, the visual parent is in place during creation rather than set
    // afterwards.
    initial.insert(QStringLiteral("parent"), QVariant::fromValue(parent));
    QObject *object = component.createWithInitialProperties(initial, engine->rootContext());
    if (!object) {
        // A component that does not load is a defect of the build.
        qFatal("Cannot create %s.%s: %s", qPrintable(module), qPrintable(type), qPrintable(component.errorString()));
    }
    // qFatal ends the process, so object is never null here; the QObject parent makes the item its
    // owner.
    object->setParent(parent);
    return object;
}

QQuickItem *Presenter::createItem(const QString &module, const QString &type, QQuickItem *parent,
                                  const QVariantMap &properties)
{
    // Also null when the type is not a QQuickItem.
    return qobject_cast<QQuickItem *>(createObject(module, type, parent, properties));
}

QObject *Presenter::present(const QString &module, const QString &type, const QVariantMap &properties,
                            PresentationStyle style, bool animated)
{
    QQuickWindow *window = keyWindow();
    if (!window)
        return nullptr;
    // The style goes to QML as its enum number in declared order, starting at 0 for PageSheet.
    QObject *popup = createObject(QStringLiteral("Ovra.Platform"), QStringLiteral("PresentationPopup"),
                                  window->contentItem(),
                                  {{QStringLiteral("presentationStyle"), static_cast<int>(style)},
                                   {QStringLiteral("animated"), animated}});
    if (!popup)
        return nullptr;
    auto *content = createItem(module, type, window->contentItem(), properties);
    if (!content) {
        popup->deleteLater();
        return nullptr;
    }
    // The content now belongs to the popup and is deleted with it.
    content->setParent(popup);
    content->setParentItem(nullptr); // the popup adopts only items without a visual parent
    popup->setProperty("contentItem", QVariant::fromValue(content));
    // A presented component may ask to be dismissed.
    if (content->metaObject()->indexOfSignal("dismiss()") >= 0)
        connect(content, SIGNAL(dismiss()), popup, SLOT(close()));
    // Deleting the popup at close also deletes its content, so the returned pointer is not valid
    // after closing.
    connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));
    // open is called by name, so the popup type must declare it.
    QMetaObject::invokeMethod(popup, "open");
    return popup;
}

QObject *Presenter::showAlert(const QString &title, const QString &message, const QList<AlertAction> &actions,
                              AlertStyle style, AlertClosing closing)
{
    QQuickWindow *window = keyWindow();
    if (!window)
        return nullptr;
    QList<AlertAction> buttons = actions;
    // Without actions, one OK button titled through localizedText and with no handler.
    if (buttons.isEmpty())
        buttons.append({localizedText(QStringLiteral("OK")), AlertAction::Style::Default, {}});
    QVariantList buttonList;
    // Only title and style go to QML; a button reports back its index in this list, which is how
    // AlertHandlers finds its handler.
    for (const AlertAction &action : std::as_const(buttons))
        buttonList.append(QVariantMap{{QStringLiteral("title"), action.title},
                                      {QStringLiteral("style"), styleName(action.style)}});
    // closable is true only for AlsoWithoutAnswer; otherwise a button is the only way out.
    QObject *alert = createObject(QStringLiteral("Ovra.Platform"), QStringLiteral("AlertPopup"),
                                  window->contentItem(),
                                  {{QStringLiteral("title"), title},
                                   {QStringLiteral("message"), message},
                                   {QStringLiteral("actions"), buttonList},
                                   {QStringLiteral("actionSheet"), style == AlertStyle::ActionSheet},
                                   {QStringLiteral("closable"), closing == AlertClosing::AlsoWithoutAnswer}});
    if (!alert)
        return nullptr;
    // The handlers keep their own copy of buttons, so their indices match buttonList.
    auto *handlers = new AlertHandlers(buttons, alert);
    connect(alert, SIGNAL(actionTriggered(int)), handlers, SLOT(trigger(int)));
    // The alert is deleted once closed, and the pointer returned below is not valid after that.
    connect(alert, SIGNAL(closed()), alert, SLOT(deleteLater()));
    QMetaObject::invokeMethod(alert, "open");
    return alert;
}

#include "Presenter.moc"
