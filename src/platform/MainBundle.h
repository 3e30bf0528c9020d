#pragma once

#include <QString>

// The running app's identity, as the platform's main bundle gives it.
class MainBundle
{
public:
    MainBundle() = delete;

    // The identifier the app is published under: the one given to
    // setBundleIdentifier (the command line, tests), else the environment
    // variable OVRA_BUNDLE_IDENTIFIER, else defaultBundleIdentifier.
    // Empty means the app has none.
    static QString bundleIdentifier();
    static void setBundleIdentifier(const QString &identifier);

    // The free edition of this app.
    static inline const QString defaultBundleIdentifier = QStringLiteral("com.ovra.percent");
};
