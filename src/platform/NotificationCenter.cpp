/*
 * Broadcasts named notifications through one signal of a process-wide instance; each observe call
 * adds a connection whose lambda ignores other names.
 */
#include "platform/NotificationCenter.h"

NotificationCenter &NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

void NotificationCenter::post(const QString &name, const QVariantMap &userInfo)
{
    emit posted(name, userInfo);
}

QMetaObject::Connection NotificationCenter::observe(const QString &name, QObject *receiver,
                                                    std::function<void(const QVariantMap &)> handler)
{
    // receiver is the connection's context, so the handler runs on its thread and the connection
    // ends when the receiver is destroyed.
    return connect(this, &NotificationCenter::posted, receiver,
                   [name, handler = std::move(handler)](const QString &posted, const QVariantMap &userInfo) {
                       if (posted == name)
                           handler(userInfo);
                   });
}

void NotificationCenter::removeObserver(QObject *receiver)
{
    // Ends every observation of this receiver at once, whatever their names.
    disconnect(this, nullptr, receiver, nullptr);
}
