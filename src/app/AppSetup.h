#pragma once

#include <QString>

class QQmlEngine;

// What every program that shows the app's QML does before loading it.
class AppSetup
{
public:
    AppSetup() = delete;

    // After the QGuiApplication exists, before any QML engine and any text
    // lookup: names (the preferences store and the data folder hang on them),
    // the translation table, the UI fonts and the Material style. The language
    // is the requested one if the app speaks it, else the stored setting, else
    // the system's. Reads the preferences store, so a test points QSettings at
    // its own folder first.
    static void prepareApplication(const QString &requestedLanguage = {});
    // The import path under which the static QML modules sit in the resources.
    static void prepareEngine(QQmlEngine &engine);
};
