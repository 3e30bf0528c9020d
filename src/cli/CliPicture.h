#pragma once

#include "charts/ChartData.h"
#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>

// Writes a solution as one typeset picture, its chart rows under the steps.
// Needs a QGuiApplication.
namespace CliPicture {

// The error message, or an empty string when the file was written. With a
// column width the picture is that many pixels wide at scale 1, laid out as
// the app's step rows lay it out; without, as wide as its widest step.
QString writePng(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts,
                 const QString &fileName, int columnWidth = 0);
QString writeSvg(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts,
                 const QString &fileName, int columnWidth = 0);

} // namespace CliPicture
