#include "AppSetup.h"

#include "ProductInfo.h"
#include "localization/AppLanguage.h"
#include "localization/LocalizedText.h"
#include "look/TextStyles.h"
#include "preferences/PreferencesStore.h"

#include <QDebug>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>

#include <chrono>
#include <future>

namespace {

void addBundledFont(const char *file)
{
    if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file)) < 0)
        qWarning() << "Could not load the font" << file;
}

// The QML modules with plugins that the first screen imports.
const char *const firstScreenModules[] = {
    "QtQml/WorkerScript",        "QtQuick/Window",
    "QtQuick/Templates",         "QtQuick/Controls",
    "QtQuick/Controls/Basic",    "QtQuick/Controls/Material",
    "QtQuick/Controls/Material/impl", "QtQuick/Layouts",
};

// Reading the system's font list is a good share of start-up. A worker does
// it, and links the first screen's QML plugins in, while the main thread sets
// up the engine.
std::future<void> systemFontsRead;

// The application object must outlive the worker: a program may end without
// ever waiting for the fonts.
void waitForTheWorker()
{
    if (systemFontsRead.valid())
        systemFontsRead.wait();
}

void loadInBackground()
{
    qRemovePostRoutine(waitForTheWorker);
    qAddPostRoutine(waitForTheWorker);
    systemFontsRead = std::async(std::launch::async, [] {
        // Linking a plugin library in is the same work on any thread; done
        // here, the engine's type loader finds it linked.
        for (const QString &library : AppSetup::firstScreenPlugins())
            QLibrary(library).load();
        QFontDatabase::families();
        // The Material style looks these families up on the engine's loader
        // thread, which the first frame waits for; asked here first, the
        // costly part of the answer (the fallback list) is already known.
        for (const char *family : {"Roboto", "Noto"}) {
            QFont font;
            font.setFamilies({QLatin1String(family)});
            QFontInfo(font).family();
        }
    });
}

// The engine's loader thread asks this thread to set up each QML plugin it
// imports, by a posted user event, and waits for the answer.
void answerTypeLoader()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
}

// Once per start of the reading.
void loadFonts(void (*whileWaiting)() = [] {})
{
    if (!systemFontsRead.valid())
        return;
    using namespace std::chrono_literals;
    while (systemFontsRead.wait_for(500us) != std::future_status::ready)
        whileWaiting();
    systemFontsRead.get();
    // Debian installs the same Lato files: registering them again only costs
    // start-up time.
    if (!QFontDatabase::families().contains(QStringLiteral("Lato"))) {
        for (const char *file : {"Lato-Regular.ttf", "Lato-Medium.ttf", "Lato-Heavy.ttf"})
            addBundledFont(file);
    }
    // Registered even when the system has the icons: the system's copy that
    // fontconfig prefers is WOFF2, and unpacking it costs more than this.
    addBundledFont("MaterialIcons-Regular.ttf");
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
    loadInBackground();
    QFont font(QStringLiteral("Lato"));
    font.setPointSizeF(QGuiApplication::font().pointSizeF());
    QGuiApplication::setFont(font);
    QQuickStyle::setStyle(QStringLiteral("Material"));
}

QStringList AppSetup::firstScreenPlugins()
{
    QStringList libraries;
    const QString imports = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    for (const char *module : firstScreenModules) {
        const QDir folder(imports + u'/' + QLatin1String(module));
        for (const QString &library : folder.entryList({QStringLiteral("lib*.so")}, QDir::Files))
            libraries << folder.filePath(library);
    }
    return libraries;
}

void AppSetup::prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    loadFonts();
}

void AppSetup::loadWindow(QQmlApplicationEngine &engine, const QUrl &url)
{
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The engine's loader thread reads the window's types while this thread
    // loads the fonts; the engine keeps the types for the load below.
    new QQmlComponent(&engine, url, QQmlComponent::Asynchronous, &engine);
    loadFonts(answerTypeLoader);
    answerTypeLoader();
    TextStyles::preload(answerTypeLoader);
    {
        // Waits for the types before the engine is set up for loading, so
        // that its file selector is not asked about each of them.
        const QQmlComponent typesRead(&engine, url, QQmlComponent::PreferSynchronous);
    }
    engine.load(url);
}
