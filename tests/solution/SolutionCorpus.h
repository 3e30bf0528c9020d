#pragma once

// Percentage problems whose solutions hold every kind of number the keypad
// takes, and a way to have ovra-percent solve them in any language (the words
// of the steps are looked up once per process, so each language is a process).
#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace SolutionCorpus {

struct Problem
{
    const char *name;
    QStringList texts; // part, whole, percentage; "" is the missing one
};

inline const QList<Problem> &problems()
{
    static const QList<Problem> list{
        {"whole of integers", {"20", "", "25"}},
        {"part of integers", {"", "200", "25"}},
        {"percentage of integers", {"50", "200", ""}},
        {"decimals", {"12.5", "", "37.5"}},
        {"long decimals", {"1234.5678", "", "0.125"}},
        {"fractions", {"3/4", "", "15"}},
        {"fractions to cancel", {"", "6/8", "2/3"}},
        {"pi over a fraction", {"0.5π", "6/8", ""}},
        {"pi", {"π", "", "50"}},
        {"e", {"e", "2e", ""}},
        {"e in a fraction", {"", "3e/4", "12.5"}},
        {"negative", {"-20", "", "25"}},
        {"negative fractions", {"-3/4", "-6", ""}},
        {"repeating result", {"1", "3", ""}},
        {"large result", {"1234567.5", "", "0.001"}},
        {"small values", {"0.0001", "", "99.99"}},
    };
    return list;
}

// The steps of one problem, read from ovra-percent's lines; extra arguments
// go before the values. Empty when it fails.
inline QList<SolutionStep> solve(const QString &program, const QString &language,
                                 const Problem &problem, const QStringList &extra = {})
{
    QProcess cli;
    cli.start(program, QStringList{"--locale", language} + extra + QStringList{"--"}
                           + problem.texts);
    if (!cli.waitForFinished(30000) || cli.exitStatus() != QProcess::NormalExit
        || cli.exitCode() != 0)
        return {};
    QList<SolutionStep> steps;
    const QStringList lines =
        QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        steps.append({{QStringLiteral("title"), line.section(u'\t', 0, 0)},
                      {QStringLiteral("latexStr"), line.section(u'\t', 1)}});
    return steps;
}

} // namespace SolutionCorpus
