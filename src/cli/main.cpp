#include "cli/CliOptions.h"
#include "cli/CliReport.h"
#include "engine/calculators/OvraPercentageCalculator.h"
#include "localization/LocalizedText.h"

#include <QCoreApplication>
#include <QJsonDocument>

#include <cstdio>
#include <variant>

namespace {

void write(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
}

int badArguments(const QString &message)
{
    write(stderr, QStringLiteral("ovra-percent: %1\n\n").arg(message) + CliOptions::usage());
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    const auto parsed = CliOptions::parse(app.arguments().mid(1));
    if (const QString *message = std::get_if<QString>(&parsed))
        return badArguments(*message);
    const CliOptions &options = std::get<CliOptions>(parsed);
    if (options.help) {
        write(stdout, CliOptions::usage());
        return 0;
    }
    // Before the first lookup: the step words are looked up once per process.
    if (options.locale != QStringLiteral("none") && !installTranslation(options.locale))
        return badArguments(QStringLiteral("no translation table for locale \"%1\"")
                                .arg(options.locale));

    OvraPercentageCalculator calculator;
    const PercentageResult result = calculator.calculatePercentage(
        options.texts[0], 1, options.texts[1], 2, options.texts[2], 3);

    if (options.json)
        write(stdout, QString::fromUtf8(QJsonDocument(CliReport::json(result)).toJson()));
    else
        write(stdout, CliReport::plainText(result));
    return CliReport::exitStatus(result);
}
