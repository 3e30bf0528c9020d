#include "solution/ManualViewController.h"

#include "localization/LocalizedText.h"

#include <QFileInfo>

void ManualViewController::setImageName(const QString &name)
{
    if (name == m_imageName)
        return;
    m_imageName = name;
    emit imageNameChanged();
}

QUrl ManualViewController::imageSource() const
{
    if (m_imageName.isEmpty())
        return {};
    for (const char *suffix : {"", ".png", ".svg"}) {
        const QString path = QStringLiteral(":/images/") + m_imageName + QLatin1String(suffix);
        if (QFileInfo(path).isFile())
            return QUrl(QStringLiteral("qrc") + path);
    }
    return {};
}

QString ManualViewController::labelText() const
{
    return localizedText(QStringLiteral("Assistance"), QStringLiteral("Assistance"));
}
