#pragma once

#include "charts/ChartData.h"
#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>

// Writes a solution as one typeset picture, its chart rows under the steps.
// Needs a QGuiApplication.
namespace CliPicture {

// The error message, or an empty string when the file was written.
QString writePng(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts, const QString &fileName);
QString writeSvg(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts, const QString &fileName);

} // namespace CliPicture
