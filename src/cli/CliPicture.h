#pragma once

#include "engine/output/OvraStringOutput.h"

#include <QList>
#include <QString>

// Writes a solution as one typeset picture. Needs a QGuiApplication.
namespace CliPicture {

// The error message, or an empty string when the file was written.
QString writePng(const QList<SolutionStep> &steps, const QString &fileName);
QString writeSvg(const QList<SolutionStep> &steps, const QString &fileName);

} // namespace CliPicture
