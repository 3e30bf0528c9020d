#pragma once

class QQmlEngine;

// What every program that shows the app's QML does before loading it.
class AppSetup
{
public:
    AppSetup() = delete;

    // After the QGuiApplication exists, before any QML engine: names (the
    // preferences store and the data folder hang on them), the translation
    // table of the system language, the UI fonts and the Material style.
    static void prepareApplication();
    // The import path under which the static QML modules sit in the resources.
    static void prepareEngine(QQmlEngine &engine);
};
