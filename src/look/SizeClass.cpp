/*
 * Turns sizes into size classes and shared metrics for QML, and picks the window's opening,
 * minimum and full-screen behaviour from the primary screen's available area. The no-argument
 * overloads pass that area, empty when there is no screen, to the sized ones.
 */
#include "look/SizeClass.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {
constexpr qreal compactWidthLimit = 600;
constexpr qreal compactHeightLimit = 480;
// The largest tablet, either way up.
constexpr int tabletLongSide = 1366;
constexpr int tabletShortSide = 1024;
// What a larger desktop gets: an upright tablet.
constexpr QSize desktopWindowSize(768, 1024);
// The longest side of a phone, sideways; a small tablet or netbook is longer.
constexpr int phoneLongSideLimit = 1024;

QSize primaryAvailableSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize();
}
}

QSize SizeClass::initialWindowSize(const QSize &available)
{
    // An empty area gets 768×1024 unbounded. Otherwise an area within 1366 by 1024, either way up,
    // is used whole. A 1440×900 area is too long, so 768×1024 bounded to it gives 768×900.
    if (available.isEmpty())
        return desktopWindowSize;
    const bool tabletOrSmaller = std::max(available.width(), available.height()) <= tabletLongSide
                                 && std::min(available.width(), available.height()) <= tabletShortSide;
    return tabletOrSmaller ? available : desktopWindowSize.boundedTo(available);
}

QSize SizeClass::initialWindowSize()
{
    return initialWindowSize(primaryAvailableSize());
}

bool SizeClass::opensFullScreen(const QSize &available)
{
    // The short side is checked against the compact width. A 390×844 area opens full screen, while
    // 800×1280 does not, since 800 ≥ 600. An empty area never does.
    return !available.isEmpty() && std::min(available.width(), available.height()) < compactWidthLimit
           && std::max(available.width(), available.height()) < phoneLongSideLimit;
}

bool SizeClass::opensFullScreen()
{
    return opensFullScreen(primaryAvailableSize());
}

QSize SizeClass::minimumWindowSize(const QSize &available)
{
    const int side = int(smallestPhoneSide());
    const QSize smallestPhone(side, side);
    return available.isEmpty() ? smallestPhone : smallestPhone.boundedTo(available);
}

QSize SizeClass::minimumWindowSize()
{
    return minimumWindowSize(primaryAvailableSize());
}

SizeClass::Class SizeClass::horizontal(qreal width)
{
    return width < compactWidthLimit ? Compact : Regular;
}

SizeClass::Class SizeClass::vertical(qreal height)
{
    return height < compactHeightLimit ? Compact : Regular;
}

bool SizeClass::sideBySide(qreal width, qreal height)
{
    // An area that has no height yet is still being laid out.
    return height > 0 && width > height;
}

qreal SizeClass::margin(qreal width, qreal height)
{
    // Compact height takes priority over width: 1000×400 gets 8, 500×700 gets 16, and 1000×700
    // gets 24.
    if (vertical(height) == Compact)
        return 8;
    return horizontal(width) == Compact ? 16 : 24;
}

qreal SizeClass::spacing(qreal height)
{
    return vertical(height) == Compact ? 4 : 8;
}

qreal SizeClass::barHeight(qreal windowHeight)
{
    return vertical(windowHeight) == Compact ? 48 : 56;
}
