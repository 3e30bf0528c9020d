/*
 * Turns the command-line arguments into a CliOptions or an error message, and supplies the usage,
 * help and version texts. parse walks the list once by index. An option that takes its value from
 * the next argument advances the index, so that argument is not read again. After the walk, help
 * and version skip the remaining checks; any other run needs a non-empty locale and exactly three
 * field texts.
 */
#include "cli/CliOptions.h"

#include "ProductInfo.h"

std::variant<CliOptions, QString> CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Anything not starting with "--", and everything after a bare "--", is a field text. So
        // "-5" is a value and "-h" after "--" is a text, while "-h" before "--" asks for help.
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            if (!optionsEnded && argument == QStringLiteral("-h"))
                options.help = true;
            else
                options.texts.append(argument);
            continue;
        }
        // "--name=value" and "--name value" are the same.
        const qsizetype equals = argument.indexOf(u'=');
        // With no "=", indexOf gives -1 and left(-1) returns the whole argument, so name is the
        // full option; for "--png=a.png" name is "--png".
        const QString name = argument.left(equals);
        const bool inlineValue = equals >= 0;
        // takeValue prefers the inline value. Otherwise it consumes the next argument by advancing
        // i, even when that argument looks like an option, so "--png --json" names a file
        // "--json". It returns nullopt only when the list has ended.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (inlineValue)
                return argument.mid(equals + 1);
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        // Flags refuse an inline value: "--json=1" falls through to the unknown-option branch.
        if (name == QStringLiteral("--") && !inlineValue) {
            optionsEnded = true;
        } else if (name == QStringLiteral("--json") && !inlineValue) {
            options.json = true;
        } else if (name == QStringLiteral("--help") && !inlineValue) {
            options.help = true;
        } else if (name == QStringLiteral("--no-chart") && !inlineValue) {
            options.noChart = true;
        } else if (name == QStringLiteral("--version") && !inlineValue) {
            options.version = true;
        } else if (name == QStringLiteral("--locale")) {
            // An inline "--locale=" gives an empty code, which is accepted here and then refused
            // by the empty-locale check after the loop.
            const std::optional<QString> code = takeValue();
            if (!code)
                return QStringLiteral("--locale needs a language code (for example en, or none)");
            options.locale = *code;
        } else if (name == QStringLiteral("--png") || name == QStringLiteral("--svg")) {
            const std::optional<QString> file = takeValue();
            // The file name must be non-empty, whether it was given inline or as the next
            // argument.
            if (!file || file->isEmpty())
                return QStringLiteral("%1 needs a file name").arg(name);
            (name == QStringLiteral("--png") ? options.pngFile : options.svgFile) = *file;
        } else if (name == QStringLiteral("--width")) {
            const std::optional<QString> pixels = takeValue();
            bool isNumber = false;
            // A missing value leaves isNumber false, so it gets the same message as a non-number.
            // "--width 80" parses but fails the range 120 to 10000.
            const int width = pixels ? pixels->toInt(&isNumber) : 0;
            if (!isNumber || width < minimumWidth || width > maximumWidth)
                return QStringLiteral("--width needs a whole number of pixels from %1 to %2")
                    .arg(minimumWidth).arg(maximumWidth);
            options.width = width;
        } else {
            // The message shows the whole argument with its value, e.g. "unknown option --jsn=1".
            return QStringLiteral("unknown option %1").arg(argument);
        }
    }
    // Help and version need no fields, so "--help" on its own is a valid command line.
    if (options.help || options.version)
        return options;
    if (options.locale.isEmpty())
        return QStringLiteral("--locale needs a language code (for example en, or none)");
    // An empty field still counts: "" "200" "15" is three texts.
    if (options.texts.size() != 3)
        return QStringLiteral("expected three values PART WHOLE PERCENT (\"\" for the missing "
                              "one), got %1")
            .arg(options.texts.size());
    return options;
}

QString CliOptions::usage()
{
    return QStringLiteral("Usage: ovra-percent [OPTION]... PART WHOLE PERCENT\n");
}

QString CliOptions::helpText()
{
    return usage() + QStringLiteral(
        "Solve PART / WHOLE = PERCENT / 100 for the missing value and print the steps.\n"
        "\n"
        "Give two of the values and \"\" for the missing one. Values may be integers,\n"
        "decimals, fractions such as 3/4, and the constants π and e. Each step is printed\n"
        "as one line: its title, a tab, its LaTeX.\n"
        "\n"
        "Options:\n"
        "      --json           print one JSON object instead of the lines\n"
        "      --locale=CODE    write in language CODE, numbers as it writes them: de,\n"
        "                         zh, ja, en, es, ko, pt, ru, fr, id, hi or zh-Hant\n"
        "                         (default en); none shows the text keys\n"
        "      --png=FILE       also write the solution as one PNG picture\n"
        "      --svg=FILE       also write the solution as one SVG picture\n"
        "      --width=PX       lay the pictures out for a column PX pixels wide at\n"
        "                         scale 1, breaking long formulas as the app does\n"
        "      --no-chart       leave the chart of the proportion out of the pictures\n"
        "  -h, --help           display this help and exit\n"
        "      --version        output version information and exit\n"
        "\n"
        "Exit status:\n"
        " 0  if the missing value was found,\n"
        " 1  if the calculator rejects the input (its text key and the fields at fault\n"
        "    are printed),\n"
        " 2  if the arguments are bad or a picture cannot be written.\n")
        + ProductInfo::helpFooter();
}

QString CliOptions::versionText()
{
    return ProductInfo::versionText(QStringLiteral("ovra-percent"));
}
