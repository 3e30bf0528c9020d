#pragma once

#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>

// Writes a solution as one typeset picture. Needs a QGuiApplication.
namespace CliPicture {

// The error message, or an empty string when the file was written. With a
// column width the picture is that many pixels wide at scale 1, laid out as
// the app's step rows lay it out; without, as wide as its widest step.
QString writePng(const QList<SolutionStep> &steps, const QString &fileName, int columnWidth = 0);
QString writeSvg(const QList<SolutionStep> &steps, const QString &fileName, int columnWidth = 0);

} // namespace CliPicture
