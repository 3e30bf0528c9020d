#include "AppSetup.h"

#include "ProductInfo.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedText.h"
#include "preferences/PreferencesStore.h"

#include <QDebug>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickStyle>

namespace {

void loadFonts()
{
    struct BundledFamily
    {
        const char *family;
        QList<const char *> files;
    };
    const BundledFamily families[] = {
        {"Lato", {"Lato-Regular.ttf", "Lato-Medium.ttf", "Lato-Heavy.ttf"}},
        {"Material Icons", {"MaterialIcons-Regular.ttf"}}};
    // Where the system already has a family (Debian installs the same files),
    // registering the bundled copy again only costs start-up time.
    for (const BundledFamily &bundled : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(bundled.family)))
            continue;
        for (const char *file : bundled.files) {
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file)) < 0)
                qWarning() << "Could not load the font" << file;
        }
    }
    QFont font(QStringLiteral("Lato"));
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);
}

} // namespace

void AppSetup::prepareApplication(const QString &requestedLanguage)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ovra"));
    QCoreApplication::setApplicationName(QStringLiteral("OvraPercent"));
    QCoreApplication::setApplicationVersion(QLatin1String(ProductInfo::version));
    // Lets the desktop match the windows with the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(ProductInfo::appId));
    installTranslation(AppLanguage::choose(
        requestedLanguage, PreferencesStore::standard().value(PreferenceKeys::appLanguage),
        QLocale::system().uiLanguages()));
    loadFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

void AppSetup::prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
}
