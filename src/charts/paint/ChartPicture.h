#pragma once

#include "charts/ChartData.h"
#include "charts/paint/ChartLook.h"

#include <QByteArray>
#include <QImage>

// A chart row under a picture made without a window, as wide as the picture;
// the chart's frame follows the same rule as on screen.
namespace ChartPicture {

// The picture with the row under it; the picture itself when the group shows nothing.
QImage appendChart(const QImage &picture, const ChartGroup &group, const ChartLook &look);
// The same for an SVG document; what it draws stays vector.
QByteArray appendChart(const QByteArray &svg, const ChartGroup &group, const ChartLook &look);

} // namespace ChartPicture
