#include "look/SizeClass.h"

namespace {
constexpr qreal compactWidthLimit = 600;
constexpr qreal compactHeightLimit = 480;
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
