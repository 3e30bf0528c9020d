#include "AppSetup.h"

#include "localization/LocalizedText.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace {

void loadFonts()
{
    const char *files[] = {"Lato-Regular.ttf", "Lato-Medium.ttf", "Lato-Heavy.ttf", "MaterialIcons-Regular.ttf"};
    for (const char *file : files) {
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file)) < 0)
            qWarning() << "Could not load the font" << file;
    }
    QFont font(QStringLiteral("Lato"));
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);
}

} // namespace

void AppSetup::prepareApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    QCoreApplication::setApplicationName(QStringLiteral("OvraPercent"));
    if (!installTranslation(QLocale::system().name().section(QLatin1Char('_'), 0, 0)))
        installTranslation(QStringLiteral("en"));
    loadFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void AppSetup::prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}
