#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The manual: one explanatory picture from the app's resources, zoomable.
class ManualViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imageName READ imageName WRITE setImageName NOTIFY imageNameChanged)
    Q_PROPERTY(QUrl imageSource READ imageSource NOTIFY imageNameChanged)
    Q_PROPERTY(QString labelText READ labelText CONSTANT)

public:
    using QObject::QObject;

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &name);
    // The resource picture of that name (".png" or ".svg"), in the dark look
    // its "-dark" version where there is one; empty when there is none.
    QUrl imageSource() const;
    QString labelText() const;

signals:
    void imageNameChanged();

private:
    QString m_imageName;
};
