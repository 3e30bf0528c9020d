#pragma once

#include <QString>
#include <QStringList>

class QQmlApplicationEngine;
class QQmlEngine;
class QUrl;

// What every program that shows the app's QML does before loading it.
class AppSetup
{
public:
    AppSetup() = delete;

    // After the QGuiApplication exists, before any QML engine and any text
    // lookup: names (the preferences store and the data folder hang on them),
    // the translation table and the Material style; the UI fonts start loading
    // in the background. The language is the requested one if the app speaks
    // it, else the stored setting, else the system's. Reads the preferences
    // store, so a test points QSettings at its own folder first.
    static void prepareApplication(const QString &requestedLanguage = {});
    // The QML plugin libraries the main window's first screen imports, which
    // prepareApplication links in ahead of the engine's type loader.
    static QStringList firstScreenPlugins();
    // The import path under which the static QML modules sit in the resources;
    // returns once the UI fonts are there, so that the engine can make objects.
    static void prepareEngine(QQmlEngine &engine);
    // Prepares the engine and loads a window into it. The engine's loader
    // thread reads the window's types while the UI fonts and the first
    // screen's text styles load.
    static void loadWindow(QQmlApplicationEngine &engine, const QUrl &url);
};
