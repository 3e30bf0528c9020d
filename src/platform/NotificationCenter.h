#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

// The process-wide notification centre: a poster names a notification, every
// observer of that name gets it, on the thread of its receiver.
// An observation ends when its receiver is destroyed or removeObserver is called.
class NotificationCenter : public QObject
{
    Q_OBJECT

public:
    static NotificationCenter &shared();

    void post(const QString &name, const QVariantMap &userInfo = {});

    QMetaObject::Connection observe(const QString &name, QObject *receiver,
                                    std::function<void(const QVariantMap &userInfo)> handler);
    void removeObserver(QObject *receiver);

signals:
    void posted(const QString &name, const QVariantMap &userInfo);

private:
    NotificationCenter() = default;
};
