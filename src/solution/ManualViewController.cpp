/*
 * Backs a QML manual view. Setting imageName also signals imageSource, which looks the name up
 * among the resources under :/images/ and prefers a -dark variant in dark mode.
 */
#include "solution/ManualViewController.h"

#include "localization/LocalizedText.h"
#include "look/ColorManager.h"

#include <QFileInfo>

void ManualViewController::setImageName(const QString &name)
{
    // An unchanged name emits nothing.
    if (name == m_imageName)
        return;
    m_imageName = name;
    emit imageNameChanged();
}

QUrl ManualViewController::imageSource() const
{
    if (m_imageName.isEmpty())
        return {};
    // As the platform's asset catalogues do, a picture may have a version for the dark look.
    QStringList names{m_imageName};
    if (ColorManager::isDarkMode())
        names.prepend(m_imageName + QStringLiteral("-dark"));
    for (const QString &name : std::as_const(names)) {
        // Each name is tried bare, then with .png, then with .svg, dark names first. For example,
        // "steps" in dark mode tries steps-dark, steps-dark.png and steps-dark.svg before steps.
        for (const char *suffix : {"", ".png", ".svg"}) {
            const QString path = QStringLiteral(":/images/") + name + QLatin1String(suffix);
            if (QFileInfo(path).isFile())
                return QUrl(QStringLiteral("qrc") + path);
        }
    }
    return {};
}

QString ManualViewController::labelText() const
{
    return localizedText(QStringLiteral("Assistance"), QStringLiteral("Assistance"));
}
