#include "look/ThemePalette.h"

#include <algorithm>

namespace {

// Brand colours lose this much brightness in the dark look.
constexpr qreal darkBrandFactor = 0.7;
// The label colour behind a toast.
constexpr qreal toastAlpha = 0.9;

QColor brand(qreal red, qreal green, qreal blue)
{
    return QColor::fromRgbF(red, green, blue, ThemePalette::themeAlpha);
}

// The palette both looks start from: brand colours and the light system colours.
ThemePalette common()
{
    ThemePalette p;
    p.primaryDarkColor = brand(0.25, 0.11, 0.80);
    p.primaryColor = brand(0.71, 0.49, 1.00);
    p.primaryMediumColor = brand(0.49, 0.30, 1.00);
    p.accentColor = brand(1.00, 0.32, 0.32);
    p.transparentThemeColor = QColor(Qt::transparent);
    p.barTextColor = QColor::fromRgbF(0.9, 0.9, 0.9, 1.0);
    p.disabledTextColor = QColor(0x8e, 0x8e, 0x93); // gray
    p.shadowColor = QColor(0x8e, 0x8e, 0x93);
    p.tabBarBackgroundColor = QColor(0xec, 0xef, 0xf1);

    // The brand's bars and keys, darkened until their light text reads.
    p.topBarColor = ThemePalette::darkened(p.primaryColor, 0.65);
    p.tabBarColor = ThemePalette::darkened(p.primaryMediumColor, 0.85);
    p.tabIndicatorColor = p.barTextColor;
    p.keyColor = ThemePalette::darkened(p.primaryMediumColor, 0.85);
    p.menuColor = p.topBarColor;
    p.menuHeaderColor = ThemePalette::darkened(p.primaryDarkColor, 0.8);
    p.dimColor = QColor::fromRgbF(0, 0, 0, 0.5);
    return p;
}

} // namespace

QColor ThemePalette::darkened(const QColor &color, qreal factor)
{
    if (!color.isValid())
        return color;
    const QColor hsv = color.toHsv();
    const qreal brightness = std::max(0.0, hsv.valueF() * factor);
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), brightness, hsv.alphaF());
}

ThemePalette ThemePalette::light()
{
    ThemePalette p = common();
    p.overlayTextColor = QColor(0xff, 0xff, 0xff); // tertiary grouped background
    p.contrastColor = QColor(0x00, 0x00, 0x00);    // label
    p.cardShadowColor = p.contrastColor;
    p.screenBackgroundColor = QColor(0xff, 0xff, 0xff);
    p.fieldBackgroundColor = p.screenBackgroundColor;
    p.fieldFillColor = QColor(0x78, 0x78, 0x80, 0x33);
    p.inputBackgroundColor = p.tabBarBackgroundColor;
    // The system's higher-contrast grey, orange and red: the usual ones fade
    // into a white field (the fourth gray is 1.5:1, orange 2.2:1).
    p.fieldBorderColor = QColor(0x7a, 0x7a, 0x80);
    p.warningColor = QColor(0xc9, 0x34, 0x00);
    p.errorColor = QColor(0xd7, 0x00, 0x15);
    p.placeholderTextColor = QColor(0x6c, 0x6c, 0x70);

    p.actionKeyColor = p.primaryDarkColor;
    p.accentTextColor = p.primaryDarkColor;
    p.selectionColor = p.primaryDarkColor;
    p.selectedTextColor = QColor(0xff, 0xff, 0xff);
    p.toastBackgroundColor = QColor::fromRgbF(0, 0, 0, toastAlpha);
    p.starColor = p.accentTextColor;
    return p;
}

ThemePalette ThemePalette::dark()
{
    ThemePalette p = common();
    const QColor brandPrimary = p.primaryColor;
    for (QColor *color : {&p.primaryDarkColor, &p.primaryColor, &p.primaryMediumColor, &p.accentColor,
                          &p.transparentThemeColor})
        *color = darkened(*color, darkBrandFactor);

    p.overlayTextColor = QColor(0x2c, 0x2c, 0x2e);
    p.contrastColor = QColor(0xff, 0xff, 0xff);
    p.cardShadowColor = p.contrastColor;
    p.screenBackgroundColor = QColor(0x00, 0x00, 0x00);
    p.fieldBackgroundColor = p.screenBackgroundColor;
    p.fieldFillColor = QColor(0x78, 0x78, 0x80, 0x5c);
    // The light blue grey would carry light text badly.
    p.inputBackgroundColor = p.screenBackgroundColor;
    p.fieldBorderColor = QColor(0x8e, 0x8e, 0x93);
    p.warningColor = QColor(0xff, 0x9f, 0x0a);
    p.errorColor = QColor(0xff, 0x45, 0x3a);
    p.placeholderTextColor = QColor(0x8e, 0x8e, 0x93);

    // On black, strokes and keys need light brand shades; the darkened ones
    // all but vanish (1.6:1 for the dark primary).
    p.actionKeyColor = QColor(0x5a, 0x32, 0xff);
    p.accentTextColor = brandPrimary;
    p.selectionColor = brandPrimary;
    p.selectedTextColor = QColor(0x00, 0x00, 0x00);
    p.toastBackgroundColor = QColor::fromRgbF(1, 1, 1, toastAlpha);
    p.starColor = p.accentTextColor;
    return p;
}
