#include "AppSetup.h"

#include "localization/LocalizedText.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace {

void loadFonts()
{
    struct BundledFont
    {
        const char *family;
        const char *file;
    };
    const BundledFont fonts[] = {{"Lato", "Lato-Regular.ttf"},
                                 {"Lato", "Lato-Medium.ttf"},
                                 {"Lato", "Lato-Heavy.ttf"},
                                 {"Material Icons", "MaterialIcons-Regular.ttf"}};
    // Where the system already has a family (Debian installs the same files),
    // registering the bundled copy again only costs start-up time.
    QHash<QString, bool> installed;
    for (const BundledFont &font : fonts) {
        const QString family = QString::fromLatin1(font.family);
        if (!installed.contains(family))
            installed.insert(family, QFontDatabase::hasFamily(family));
        if (installed.value(family))
            continue;
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(font.file)) < 0)
            qWarning() << "Could not load the font" << font.file;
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
