#pragma once

#include "look/ThemePalette.h"

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The palette and the theming of views. Palette colours are fixed when first
// used: the brand colours are darkened to 70 % brightness if the interface is
// dark at that moment. Theming re-reads the current appearance each time.
//
// In QML a view's theme tag is an int property `themeTag`; a view that can show
// a shadow declares `property var shadow` (a map from viewShadow/cardShadow, or
// null for none).
class ColorManager : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primaryDarkColor READ primaryDarkColor CONSTANT)
    Q_PROPERTY(QColor primaryColor READ primaryColor CONSTANT)
    Q_PROPERTY(QColor primaryMediumColor READ primaryMediumColor CONSTANT)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor transparentThemeColor READ transparentThemeColor CONSTANT)
    Q_PROPERTY(QColor barTextColor READ barTextColor CONSTANT)
    Q_PROPERTY(QColor overlayTextColor READ overlayTextColor CONSTANT)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor CONSTANT)
    Q_PROPERTY(QColor contrastColor READ contrastColor CONSTANT)
    Q_PROPERTY(QColor shadowColor READ shadowColor CONSTANT)
    Q_PROPERTY(QColor cardShadowColor READ cardShadowColor CONSTANT)
    Q_PROPERTY(QColor screenBackgroundColor READ screenBackgroundColor CONSTANT)
    Q_PROPERTY(QColor fieldBorderColor READ fieldBorderColor CONSTANT)
    Q_PROPERTY(QColor warningColor READ warningColor CONSTANT)
    Q_PROPERTY(QColor errorColor READ errorColor CONSTANT)
    Q_PROPERTY(QColor fieldBackgroundColor READ fieldBackgroundColor CONSTANT)
    Q_PROPERTY(QColor fieldFillColor READ fieldFillColor CONSTANT)
    Q_PROPERTY(QColor tabBarBackgroundColor READ tabBarBackgroundColor CONSTANT)
    Q_PROPERTY(QColor inputBackgroundColor READ inputBackgroundColor CONSTANT)
    Q_PROPERTY(QColor topBarColor READ topBarColor CONSTANT)
    Q_PROPERTY(QColor tabBarColor READ tabBarColor CONSTANT)
    Q_PROPERTY(QColor tabIndicatorColor READ tabIndicatorColor CONSTANT)
    Q_PROPERTY(QColor keyColor READ keyColor CONSTANT)
    Q_PROPERTY(QColor actionKeyColor READ actionKeyColor CONSTANT)
    Q_PROPERTY(QColor accentTextColor READ accentTextColor CONSTANT)
    Q_PROPERTY(QColor placeholderTextColor READ placeholderTextColor CONSTANT)
    Q_PROPERTY(QColor selectionColor READ selectionColor CONSTANT)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor CONSTANT)
    Q_PROPERTY(QColor toastBackgroundColor READ toastBackgroundColor CONSTANT)
    Q_PROPERTY(QColor menuColor READ menuColor CONSTANT)
    Q_PROPERTY(QColor menuHeaderColor READ menuHeaderColor CONSTANT)
    Q_PROPERTY(QColor dimColor READ dimColor CONSTANT)
    Q_PROPERTY(QColor starColor READ starColor CONSTANT)
    Q_PROPERTY(bool darkMode READ isDarkMode NOTIFY appearanceChanged)

public:
    // Qt 6.4 cannot ask for the colour scheme: System derives it from the
    // lightness of the platform palette's window colour.
    enum class Appearance { System, Light, Dark };
    Q_ENUM(Appearance)

    static constexpr qreal themeAlpha = ThemePalette::themeAlpha;

    static ColorManager &shared();
    static ColorManager *create(QQmlEngine *, QJSEngine *);

    static void setAppearance(Appearance appearance);
    static bool isDarkMode();

    static QColor primaryDarkColor();
    static QColor primaryColor();
    static QColor primaryMediumColor();
    static QColor accentColor();
    static QColor transparentThemeColor();
    static QColor barTextColor();
    static QColor overlayTextColor();
    static QColor disabledTextColor();
    static QColor contrastColor();
    static QColor shadowColor();
    static QColor cardShadowColor();
    static QColor screenBackgroundColor();
    static QColor fieldBorderColor();
    static QColor warningColor();
    static QColor errorColor();
    static QColor fieldBackgroundColor();
    static QColor fieldFillColor();
    // The page tab bar's view background (#ECEFF1).
    static QColor tabBarBackgroundColor();
    // The input page's background: the tab bar's light blue grey, which does
    // not carry the dark look's light text, so the screen background there.
    static QColor inputBackgroundColor();
    // Shades that carry text and controls legibly; see ThemePalette.
    static QColor topBarColor();
    static QColor tabBarColor();
    static QColor tabIndicatorColor();
    static QColor keyColor();
    static QColor actionKeyColor();
    static QColor accentTextColor();
    static QColor placeholderTextColor();
    static QColor selectionColor();
    static QColor selectedTextColor();
    static QColor toastBackgroundColor();
    static QColor menuColor();
    static QColor menuHeaderColor();
    static QColor dimColor();
    static QColor starColor();

    // In dark mode: the same hue, saturation and alpha at brightness × factor.
    Q_INVOKABLE static QColor adjustedForDarkMode(const QColor &color, qreal factor);
    // "#rrggbb" in lower case; "" for a colour without a red-green-blue form.
    Q_INVOKABLE static QString hexString(const QColor &color);

    // The background of theme tags 101-105; invalid for other tags.
    Q_INVOKABLE static QColor themeColor(int tag);
    // Tag 200: 0.3 in dark mode, 0.5 otherwise; 1 for other tags.
    Q_INVOKABLE static qreal themeOpacity(int tag);
    // The shadow of themed views (null in dark mode) and of cards, as maps with
    // color, opacity, offsetX, offsetY, radius.
    Q_INVOKABLE static QVariant viewShadow();
    Q_INVOKABLE static QVariantMap cardShadow();

    Q_INVOKABLE static void applyTheme(QQuickItem *view);
    Q_INVOKABLE static void applyThemeToSubviews(QQuickItem *view);

signals:
    void appearanceChanged();

private:
    ColorManager() = default;
};
