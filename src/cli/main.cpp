/*
 * Runs the command-line calculator. It parses the arguments, makes a core or GUI application
 * depending on whether pictures are wanted, installs the translation, turns typed numbers into
 * neutral text and solves. The answer goes to standard output as JSON with the engine's numbers,
 * or as lines in the locale's number writing. Pictures are then drawn from the localized steps.
 * The exit status is 2 for bad arguments or a failed picture, otherwise the calculator's 0 or 1.
 */
#include "cli/CliOptions.h"
#include "cli/CliPicture.h"
#include "cli/CliReport.h"
#include "engine/calculators/OvraPercentageCalculator.h"
#include "localization/LocalizedText.h"
#include "localization/NumberConvention.h"
#include "localization/TypedNumberText.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <cstdio>
#include <memory>
#include <variant>

namespace {

void write(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

// Every argument error prints the message, the usage line and a pointer to the help, and gives
// status 2.
int badArguments(const QString &message)
{
    write(stderr, QStringLiteral("ovra-percent: %1\n").arg(message) + CliOptions::usage()
                      + QStringLiteral("Try 'ovra-percent --help' for more information.\n"));
    return 2;
}

// Pictures need the GUI side of Qt, but never a display.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv, bool forPictures)
{
    if (!forPictures)
        return std::make_unique<QCoreApplication>(argc, argv);
    // A platform already set in the environment is kept; only an unset one becomes offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int writePictures(const CliOptions &options, const PercentageResult &result)
{
    // Without steps there is nothing to draw, so an input error writes no picture and is not a
    // picture failure.
    if (!result.solutionSteps)
        return 0;
    const QList<ChartGroup> charts = options.noChart ? QList<ChartGroup>() : result.chartSteps;
    QString error;
    if (!options.pngFile.isEmpty())
        error = CliPicture::writePng(*result.solutionSteps, charts, options.pngFile, options.width);
    // The SVG is skipped once the PNG has failed, so only the first error is reported.
    if (error.isEmpty() && !options.svgFile.isEmpty())
        error = CliPicture::writeSvg(*result.solutionSteps, charts, options.svgFile, options.width);
    if (error.isEmpty())
        return 0;
    write(stderr, QStringLiteral("ovra-percent: %1\n").arg(error));
    return 2;
}

// The solution as a person reads it in the language of the table; the JSON
// answer keeps the engine's neutral numbers.
PercentageResult asWritten(PercentageResult result, const NumberConvention &convention)
{
    if (result.solutionSteps) {
        for (SolutionStep &step : *result.solutionSteps)
            step[QStringLiteral("latexStr")] = convention.latex(step.value(QStringLiteral("latexStr")));
    }
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const auto parsed = CliOptions::parse(arguments);
    if (const QString *message = std::get_if<QString>(&parsed))
        return badArguments(*message);
    const CliOptions &options = std::get<CliOptions>(parsed);
    if (options.help || options.version) {
        write(stdout, options.help ? CliOptions::helpText() : CliOptions::versionText());
        return 0;
    }
    const auto app = makeApplication(argc, argv, options.wantsPicture());
    // Before the first lookup: the step words are looked up once per process.
    if (options.locale != QStringLiteral("none") && !installTranslation(options.locale))
        return badArguments(QStringLiteral("no translation table for locale \"%1\"")
                                .arg(options.locale));

    // Numbers are typed as the language writes them, or with a point.
    const NumberConvention convention = NumberConvention::current();
    QStringList texts;
    for (const QString &typed : options.texts)
        texts.append(TypedNumberText::neutral(typed, convention));
    OvraPercentageCalculator calculator;
    // parse ensures exactly three texts, so the indexing is in range.
    const PercentageResult result = calculator.calculatePercentage(texts[0], 1, texts[1], 2, texts[2], 3);
    const PercentageResult written = asWritten(result, convention);

    if (options.json)
        write(stdout, QString::fromUtf8(QJsonDocument(CliReport::json(result)).toJson()));
    else
        write(stdout, CliReport::plainText(written));
    // A picture failure replaces the calculator's status, because the return happens before
    // exitStatus.
    if (const int status = writePictures(options, written))
        return status;
    return CliReport::exitStatus(result);
}
