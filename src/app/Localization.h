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
    Q_PROPERTY(QString appTitle READ appTitle NOTIFY languageChanged)
    // The code of the language in use ("de"); empty without a table.
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)

public:
    explicit Localization(QObject *parent = nullptr);

    Q_INVOKABLE QString text(const QString &key, const QString &comment = {}) const;
    // The localized application title ("Percentage Calculator").
    QString appTitle() const;
    QString language() const;

signals:
    // The user chose another language.
    void languageChanged();
};
