#pragma once

#include <QColor>

// Every colour of the look for one appearance, light or dark. ColorManager
// fixes each colour at its first use; the contrast of every pair the screens
// draw is checked on both palettes.
struct ThemePalette
{
    // The alpha of the brand colours.
    static constexpr qreal themeAlpha = 1.0;

    // The brand colours and the platform's system colours.
    QColor primaryDarkColor;
    QColor primaryColor;
    QColor primaryMediumColor;
    QColor accentColor;
    QColor transparentThemeColor;
    QColor barTextColor;
    QColor overlayTextColor;
    QColor disabledTextColor;
    QColor contrastColor;
    QColor shadowColor;
    QColor cardShadowColor;
    QColor screenBackgroundColor;
    QColor fieldBorderColor;
    QColor warningColor;
    QColor errorColor;
    QColor fieldBackgroundColor;
    QColor fieldFillColor;
    QColor tabBarBackgroundColor;
    QColor inputBackgroundColor;

    // What carries text or must stand out, in shades that read: bar text at
    // 4.5:1 on the bars, keys at 3:1 against the page with their labels at 4.5:1.
    QColor topBarColor;
    QColor tabBarColor;
    QColor tabIndicatorColor;
    QColor keyColor;
    QColor actionKeyColor;
    // Brand-coloured text and strokes on the page and in fields: the floating
    // field label, the "=" and fraction bars, the cursor, a focused frame.
    QColor accentTextColor;
    QColor placeholderTextColor;
    QColor selectionColor;
    QColor selectedTextColor;
    // Behind the toast's text (overlayTextColor); it lies over the top bar, so
    // little of the bar's title may show through.
    QColor toastBackgroundColor;
    // The side menu's rows and section headers, under its light text.
    QColor menuColor;
    QColor menuHeaderColor;
    // Laid over what a drawer or a prompt covers: darker in both looks.
    QColor dimColor;
    // The rating stars, filled and empty, on the prompt's card.
    QColor starColor;

    static ThemePalette light();
    static ThemePalette dark();
    static ThemePalette of(bool dark) { return dark ? ThemePalette::dark() : light(); }

    // Brightness × factor (not below 0) at the same hue, saturation and alpha.
    static QColor darkened(const QColor &color, qreal factor);
};
