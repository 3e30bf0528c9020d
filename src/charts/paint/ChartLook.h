#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The colours and text size a chart is drawn with: the screen's palette in
// the app, fixed ones in pictures made without a window.
struct ChartLook
{
    QColor ink;    // text, axes
    QColor paper;  // the background the chart stands on
    QColor muted;  // grid lines, the track of a bar
    QColor accent; // a series without a colour of its own
    qreal fontSize = 14;

    // A record's "#rrggbb" colour; an absent or malformed one is the accent colour.
    QColor seriesColor(const std::optional<QString> &hexColor) const;
};
