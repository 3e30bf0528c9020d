/*
 * Formats a calculator result for the command line as tab-separated lines, as a JSON object, and
 * as an exit status. The plain text depends on errorKey: either the key and its tags, or one line
 * per solution step. The JSON object always carries every field, with null where the result holds
 * no value.
 */
#include "cli/CliReport.h"

#include <QJsonArray>
#include <QStringList>

#include <cmath>

namespace {

QJsonValue number(double x)
{
    // JSON has no NaN or infinity, so those become strings; 0.25 stays a number.
    if (std::isnan(x))
        return QStringLiteral("nan");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return x;
}

QJsonArray constantKeys(const QList<NaturalConstant> &constants)
{
    QJsonArray keys;
    for (const NaturalConstant &constant : constants)
        keys.append(constant.key);
    return keys;
}

QJsonValue digitJson(const DigitPtr &digit)
{
    if (!digit)
        return QJsonValue::Null;
    // A missing z becomes null while n is always written, and constants are listed by key only.
    return QJsonObject{{QStringLiteral("z"), digit->z ? number(*digit->z) : QJsonValue::Null},
                       {QStringLiteral("n"), number(digit->n)},
                       {QStringLiteral("zConstants"), constantKeys(digit->zConstants)},
                       {QStringLiteral("nConstants"), constantKeys(digit->nConstants)},
                       {QStringLiteral("zVariable"), digit->zVariable},
                       {QStringLiteral("nVariable"), digit->nVariable},
                       {QStringLiteral("powerOfZVariable"), digit->powerOfZVariable},
                       {QStringLiteral("powerOfNVariable"), digit->powerOfNVariable}};
}

} // namespace

QString CliReport::plainText(const PercentageResult &result)
{
    QString text;
    // With an error, the line is the key, a tab and the tags joined by spaces (tags 1 and 3 give
    // "1 3"); any steps are left out.
    if (result.errorKey) {
        QStringList tags;
        for (int tag : result.errorTags.value_or(QList<int>()))
            tags.append(QString::number(tag));
        return *result.errorKey + u'\t' + tags.join(u' ') + u'\n';
    }
    // Without steps the text is empty, and only the exit status tells the outcome.
    for (const SolutionStep &step : result.solutionSteps.value_or(QList<SolutionStep>()))
        text += step.value(QStringLiteral("title")) + u'\t' + step.value(QStringLiteral("latexStr"))
                + u'\n';
    return text;
}

QJsonObject CliReport::json(const PercentageResult &result)
{
    QJsonArray tags;
    for (int tag : result.errorTags.value_or(QList<int>()))
        tags.append(tag);
    QJsonArray steps;
    for (const SolutionStep &step : result.solutionSteps.value_or(QList<SolutionStep>()))
        steps.append(QJsonObject{{QStringLiteral("title"), step.value(QStringLiteral("title"))},
                                 {QStringLiteral("latexStr"),
                                  step.value(QStringLiteral("latexStr"))}});

    return QJsonObject{
        {QStringLiteral("errorKey"), result.errorKey ? QJsonValue(*result.errorKey)
                                                     : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("errorTags"), result.errorTags ? QJsonValue(tags)
                                                       : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("solutionSteps"), steps},
        {QStringLiteral("missingInput"), result.missingInput},
        {QStringLiteral("withFraction"), result.withFraction},
        {QStringLiteral("a"), digitJson(result.a)},
        {QStringLiteral("b"), digitJson(result.b)},
        {QStringLiteral("c"), digitJson(result.c)},
        {QStringLiteral("d"), digitJson(result.d)},
    };
}

// Any errorKey means failure, whether or not steps exist.
int CliReport::exitStatus(const PercentageResult &result)
{
    return result.errorKey ? 1 : 0;
}
