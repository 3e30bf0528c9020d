#include "cli/CliOptions.h"

std::variant<CliOptions, QString> CliOptions::parse(const QStringList &arguments)
{
    CliOptions options;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QStringLiteral("--"))) {
            if (!optionsEnded && argument == QStringLiteral("-h"))
                options.help = true;
            else
                options.texts.append(argument);
            continue;
        }
        if (argument == QStringLiteral("--")) {
            optionsEnded = true;
        } else if (argument == QStringLiteral("--json")) {
            options.json = true;
        } else if (argument == QStringLiteral("--help")) {
            options.help = true;
        } else if (argument == QStringLiteral("--locale")) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("--locale needs a language code (for example en, or none)");
            options.locale = arguments[++i];
        } else if (argument.startsWith(QStringLiteral("--locale="))) {
            options.locale = argument.mid(int(qstrlen("--locale=")));
        } else if (argument == QStringLiteral("--png") || argument == QStringLiteral("--svg")) {
            if (i + 1 >= arguments.size() || arguments[i + 1].isEmpty())
                return QStringLiteral("%1 needs a file name").arg(argument);
            (argument == QStringLiteral("--png") ? options.pngFile : options.svgFile) =
                arguments[++i];
        } else {
            return QStringLiteral("unknown option %1").arg(argument);
        }
    }
    if (options.help)
        return options;
    if (options.locale.isEmpty())
        return QStringLiteral("--locale needs a language code (for example en, or none)");
    if (options.texts.size() != 3)
        return QStringLiteral("expected three values PART WHOLE PERCENT (\"\" for the missing "
                              "one), got %1")
            .arg(options.texts.size());
    return options;
}

QString CliOptions::usage()
{
    return QStringLiteral(
        "Usage: ovra-percent [options] PART WHOLE PERCENT\n"
        "Solves part / whole = percent / 100 for the missing value and prints the steps.\n"
        "Give two values and \"\" for the missing one; values may be integers, decimals,\n"
        "fractions such as 3/4, and the constants π and e.\n"
        "\n"
        "Options:\n"
        "  --json         one JSON object instead of title<TAB>latex lines\n"
        "  --locale CODE  translation table to use (default en; none shows the keys)\n"
        "  --png FILE     also write the solution as one PNG picture\n"
        "  --svg FILE     also write the solution as one SVG picture\n"
        "  -h, --help     this text\n"
        "\n"
        "Exit status: 0 solved, 1 input error of the calculator, 2 bad arguments.\n");
}
