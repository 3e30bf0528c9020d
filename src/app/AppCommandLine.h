#pragma once

#include "look/ColorManager.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The app's own command line, read after Qt has taken its options
// (-platform, -qwindowgeometry, ...), and its GNU style --help and --version.
class AppCommandLine
{
public:
    AppCommandLine();

    // With --help or --version among the arguments: prints the text on
    // standard output and returns the exit status. Meant to run before the
    // application object exists, so that both work without a display.
    std::optional<int> answerInformationRequest(int argc, char *argv[]) const;

    // false on a bad command line, after printing what is wrong on standard error.
    bool parse(const QStringList &arguments);

    QString screenshotFile() const { return m_screenshotFile; }
    std::optional<ColorManager::Appearance> appearance() const { return m_appearance; }
    // A supported language code, or empty for the stored or the system's language.
    QString language() const { return m_language; }
    std::optional<QUrl> remoteConfigURL() const { return m_remoteConfigURL; }
    std::optional<QString> bundleIdentifier() const { return m_bundleIdentifier; }

    QString helpText() const;
    static QString versionText();

private:
    const QCommandLineOption m_screenshot;
    const QCommandLineOption m_appearanceOption;
    const QCommandLineOption m_localeOption;
    const QCommandLineOption m_remoteConfigOption;
    const QCommandLineOption m_bundleIdentifierOption;
    const QCommandLineOption m_help;
    const QCommandLineOption m_version;
    QString m_screenshotFile;
    std::optional<ColorManager::Appearance> m_appearance;
    QString m_language;
    std::optional<QUrl> m_remoteConfigURL;
    std::optional<QString> m_bundleIdentifier;

    QList<QCommandLineOption> options() const;
};
