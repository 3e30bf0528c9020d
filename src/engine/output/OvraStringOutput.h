#pragma once

#include <QList>
#include <QMap>
#include <QString>

// One titled step of a solution: keys "title" and "latexStr" (and, where a
// screen adds one, "messageString").
using SolutionStep = QMap<QString, QString>;

// The solution being written: its steps in order and the step counter.
class OvraStringOutput
{
public:
    static OvraStringOutput &shared();

    void addStep(const QString &title, const QString &latex);
    // Starts a new solution: no steps, counter 0.
    void clear();

    int solutionStepCounter = 0;
    QList<SolutionStep> solutionSteps;

private:
    OvraStringOutput() = default;
};
