#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Text lookup for QML: the same keys and table as localizedText.
class Localization : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appTitle READ appTitle CONSTANT)

public:
    using QObject::QObject;

    Q_INVOKABLE QString text(const QString &key, const QString &comment = {}) const;
    // The localized application title ("Percentage Calculator").
    QString appTitle() const;
};
