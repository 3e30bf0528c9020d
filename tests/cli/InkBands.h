#pragma once

#include <QImage>
#include <QList>

#include <utility>

// The bands of pixel rows of a picture that hold anything but its background
// (the colour of its top left corner), as [top, bottom) pairs; bands fewer
// than `minGap` blank rows apart are one. Read from the pixels alone, so a
// picture of solution steps can be checked for one band per step.
inline QList<std::pair<int, int>> inkBands(const QImage &picture, int minGap)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    QList<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = line[x] != background;
        if (!ink)
            continue;
        if (!bands.isEmpty() && y - bands.last().second < minGap)
            bands.last().second = y + 1;
        else
            bands.append({y, y + 1});
    }
    return bands;
}

// Whether columns [left, right) of the picture hold only its background.
inline bool blankColumns(const QImage &picture, int left, int right)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            if (image.pixel(x, y) != background)
                return false;
        }
    }
    return true;
}
