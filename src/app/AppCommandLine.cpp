/*
 * The app's options are read in two passes. answerInformationRequest scans the raw argv only for
 * --help and --version. parse validates the remaining arguments and stores the look, language,
 * screenshot file, remote URL and bundle identifier. Errors go to standard error in GNU style with
 * a pointer to --help, and the help lays out each option against a fixed description column.
 */
#include "AppCommandLine.h"

#include "ProductInfo.h"
#include "localization/AppLanguage.h"

#include <QCommandLineParser>

#include <cstdio>

namespace {

const QString program = QStringLiteral("ovra-app");

// The text is written as UTF-8 with no newline added, so every caller ends its text with one.
void write(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// "  -h, --help" or "      --screenshot=FILE", GNU style.
QString optionNames(const QCommandLineOption &option)
{
    // Four spaces match the width of "-h, ", so long names line up whether or not the option has a
    // one-letter form.
    QString shortName = QStringLiteral("    ");
    QString longName;
    for (const QString &name : option.names()) {
        // A one-character name becomes the short form and any longer name becomes the long form;
        // if there are several long names, the last one wins.
        if (name.size() == 1)
            shortName = QStringLiteral("-%1, ").arg(name);
        else
            longName = QStringLiteral("--") + name;
    }
    if (!option.valueName().isEmpty())
        longName += u'=' + option.valueName();
    return QStringLiteral("  ") + shortName + longName;
}

// The names, then the description wrapped into a column of its own; names too
// wide for their column get a line to themselves.
QString optionHelp(const QCommandLineOption &option)
{
    constexpr qsizetype descriptionColumn = 26;
    constexpr qsizetype lineWidth = 79;
    const QString indent(descriptionColumn, u' ');
    const QString names = optionNames(option);
    // At least two spaces must separate the names from the description. For example, "
    // --appearance=LOOK" is 23 characters and is padded to 26. The 29 characters of
    // "--remote-config-url=URL" with its indent do not fit, so the description moves to the next
    // line, indented to column 26.
    QString text = names.size() + 2 <= descriptionColumn ? names.leftJustified(descriptionColumn)
                                                         : names + u'\n' + indent;
    qsizetype column = descriptionColumn;
    // Words split on single spaces fill each line greedily up to 79 characters, and column tracks
    // the current position.
    for (const QString &word : option.description().split(u' ')) {
        // A space is added only after a word already on the line, so no line of the description
        // starts with a space.
        if (column > descriptionColumn) {
            // If the space and the word would pass column 79, the word starts a new line indented
            // to the description column.
            if (column + 1 + word.size() > lineWidth) {
                text += u'\n' + indent;
                column = descriptionColumn;
            } else {
                text += u' ';
                ++column;
            }
        }
        text += word;
        column += word.size();
    }
    return text + u'\n';
}

} // namespace

AppCommandLine::AppCommandLine()
    : m_screenshot(QStringLiteral("screenshot"),
                   QStringLiteral("draw the window after start-up into FILE (PNG) and exit"),
                   QStringLiteral("FILE"))
    , m_appearanceOption(QStringLiteral("appearance"),
                         QStringLiteral("use the light or the dark look (LOOK: light, dark)"),
                         QStringLiteral("LOOK"))
    , m_localeOption(QStringLiteral("locale"),
                     QStringLiteral("start in language CODE (%1)")
                         .arg(AppLanguage::supported().join(QStringLiteral(", "))),
                     QStringLiteral("CODE"))
    , m_remoteConfigOption(QStringLiteral("remote-config-url"),
                           QStringLiteral("fetch the remote configuration from URL (https; http only to this machine)"),
                           QStringLiteral("URL"))
    , m_bundleIdentifierOption(QStringLiteral("bundle-identifier"),
                               QStringLiteral("run as the app published under ID"), QStringLiteral("ID"))
    , m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
             QStringLiteral("display this help and exit"))
    , m_version(QStringLiteral("version"), QStringLiteral("output version information and exit"))
{
}

QList<QCommandLineOption> AppCommandLine::options() const
{
    return {m_screenshot, m_appearanceOption, m_localeOption, m_remoteConfigOption, m_bundleIdentifierOption,
            m_help, m_version};
}

std::optional<int> AppCommandLine::answerInformationRequest(int argc, char *argv[]) const
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCommandLineParser parser;
    // Qt's own options are still among the arguments: "-reverse" must not read as "-v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options());
    parser.parse(arguments); // Qt's options are unknown here; only help and version matter
    // Help is checked before version, so when both are given only the help is printed.
    if (parser.isSet(m_help)) {
        write(stdout, helpText());
        return 0;
    }
    if (parser.isSet(m_version)) {
        write(stdout, versionText());
        return 0;
    }
    return std::nullopt;
}

bool AppCommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.addOptions(options());
    QString error;
    // The checks are chained: a parse error, then a stray positional argument, then an unknown
    // look. Only the first problem found is reported.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first());
    } else if (parser.isSet(m_appearanceOption)) {
        const QString look = parser.value(m_appearanceOption);
        if (look == QLatin1String("light"))
            m_appearance = ColorManager::Appearance::Light;
        else if (look == QLatin1String("dark"))
            m_appearance = ColorManager::Appearance::Dark;
        else
            error = QStringLiteral("invalid look '%1' (light or dark)").arg(look);
    }
    // The language is checked only if nothing failed before it. m_language holds the given code
    // even when it is unsupported and false is returned.
    if (error.isEmpty() && parser.isSet(m_localeOption)) {
        m_language = parser.value(m_localeOption);
        if (!AppLanguage::isSupported(m_language))
            error = QStringLiteral("unsupported language '%1'").arg(m_language);
    }
    if (!error.isEmpty()) {
        // "%1" is used twice. An input of "--locale xx" prints "ovra-app: unsupported language
        // 'xx'" and then the --help hint.
        write(stderr, QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, error));
        return false;
    }
    // An absent option yields an empty string, so the value is read without asking isSet.
    m_screenshotFile = parser.value(m_screenshot);
    // These two stay nullopt when absent, so callers can tell an option that was not given from
    // one that was.
    if (parser.isSet(m_remoteConfigOption))
        m_remoteConfigURL = QUrl(parser.value(m_remoteConfigOption));
    if (parser.isSet(m_bundleIdentifierOption))
        m_bundleIdentifier = parser.value(m_bundleIdentifierOption);
    return true;
}

QString AppCommandLine::helpText() const
{
    QString text = QStringLiteral(
        "Usage: %1 [OPTION]...\n"
        "Start %2: type two of part, whole and percentage, and it finds\n"
        "the third and explains the calculation step by step.\n"
        "\n"
        "Options:\n")
        .arg(program, QLatin1String(ProductInfo::name));
    // Options appear in the order that options() lists them.
    for (const QCommandLineOption &option : options())
        text += optionHelp(option);
    text += QStringLiteral(
        "\n"
        "Qt's own options work too, such as -platform NAME and -qwindowgeometry WxH.\n"
        "\n"
        "Exit status:\n"
        " 0  if OK,\n"
        " 1  if the screenshot cannot be saved,\n"
        " 2  if the arguments are bad.\n");
    return text + ProductInfo::helpFooter();
}

QString AppCommandLine::versionText()
{
    return ProductInfo::versionText(program);
}
