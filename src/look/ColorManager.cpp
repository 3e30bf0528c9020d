#include "look/ColorManager.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QQmlProperty>
#include <QQuickItem>

#include <cmath>

namespace {

ColorManager::Appearance &appearance()
{
    static ColorManager::Appearance value = ColorManager::Appearance::System;
    return value;
}

// A brand colour as the palette keeps it: fixed at first use.
QColor brandColor(qreal red, qreal green, qreal blue)
{
    return ColorManager::adjustedForDarkMode(QColor::fromRgbF(red, green, blue, ColorManager::themeAlpha), 0.7);
}

// The phone platform's system colours, light and dark variants.
QColor systemColor(const char *light, const char *dark)
{
    return QColor(QString::fromLatin1(ColorManager::isDarkMode() ? dark : light));
}

// The class a QML object is made from, without the QML-generated subclasses.
QByteArray nativeClassName(const QObject *object)
{
    const QMetaObject *meta = object->metaObject();
    while (meta->superClass()) {
        const QByteArray name(meta->className());
        if (!name.contains("_QML"))
            return name;
        meta = meta->superClass();
    }
    return meta->className();
}

bool hasProperty(const QObject *object, const char *name)
{
    return object->metaObject()->indexOfProperty(name) >= 0;
}

void setBackgroundColor(QQuickItem *view, const QColor &color)
{
    if (hasProperty(view, "color")) {
        view->setProperty("color", color);
        return;
    }
    if (auto *background = view->property("background").value<QQuickItem *>(); background && hasProperty(background, "color"))
        background->setProperty("color", color);
}

} // namespace

ColorManager &ColorManager::shared()
{
    static ColorManager manager;
    return manager;
}

ColorManager *ColorManager::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void ColorManager::setAppearance(Appearance value)
{
    if (appearance() == value)
        return;
    appearance() = value;
    emit shared().appearanceChanged();
}

bool ColorManager::isDarkMode()
{
    switch (appearance()) {
    case Appearance::Light: return false;
    case Appearance::Dark: return true;
    case Appearance::System: break;
    }
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor ColorManager::primaryDarkColor()
{
    static const QColor color = brandColor(0.25, 0.11, 0.80);
    return color;
}

QColor ColorManager::primaryColor()
{
    static const QColor color = brandColor(0.71, 0.49, 1.00);
    return color;
}

QColor ColorManager::primaryMediumColor()
{
    static const QColor color = brandColor(0.49, 0.30, 1.00);
    return color;
}

QColor ColorManager::accentColor()
{
    static const QColor color = brandColor(1.00, 0.32, 0.32);
    return color;
}

QColor ColorManager::transparentThemeColor()
{
    static const QColor color = adjustedForDarkMode(QColor(Qt::transparent), 0.7);
    return color;
}

QColor ColorManager::barTextColor()
{
    static const QColor color = QColor::fromRgbF(0.9, 0.9, 0.9, 1.0);
    return color;
}

QColor ColorManager::overlayTextColor()
{
    static const QColor color = systemColor("#ffffff", "#2c2c2e"); // tertiary grouped background
    return color;
}

QColor ColorManager::disabledTextColor()
{
    static const QColor color = systemColor("#8e8e93", "#8e8e93"); // gray
    return color;
}

QColor ColorManager::contrastColor()
{
    static const QColor color = systemColor("#000000", "#ffffff"); // label
    return color;
}

QColor ColorManager::shadowColor()
{
    static const QColor color = systemColor("#8e8e93", "#8e8e93");
    return color;
}

QColor ColorManager::cardShadowColor()
{
    static const QColor color = systemColor("#000000", "#ffffff");
    return color;
}

QColor ColorManager::screenBackgroundColor()
{
    static const QColor color = systemColor("#ffffff", "#000000"); // background
    return color;
}

QColor ColorManager::fieldBorderColor()
{
    // Dark: gray; light: the fourth gray.
    static const QColor color = systemColor("#d1d1d6", "#8e8e93");
    return color;
}

QColor ColorManager::warningColor()
{
    static const QColor color = systemColor("#ff9500", "#ff9f0a"); // orange
    return color;
}

QColor ColorManager::errorColor()
{
    static const QColor color = systemColor("#ff3b30", "#ff453a"); // red
    return color;
}

QColor ColorManager::fieldBackgroundColor()
{
    static const QColor color = systemColor("#ffffff", "#000000");
    return color;
}

QColor ColorManager::fieldFillColor()
{
    static const QColor color = systemColor("#33787880", "#5c787880"); // fill
    return color;
}

QColor ColorManager::tabBarBackgroundColor()
{
    return QColor(0xec, 0xef, 0xf1);
}

QColor ColorManager::inputBackgroundColor()
{
    static const QColor color = isDarkMode() ? screenBackgroundColor() : tabBarBackgroundColor();
    return color;
}

QColor ColorManager::adjustedForDarkMode(const QColor &color, qreal factor)
{
    if (!isDarkMode() || !color.isValid())
        return color;
    const QColor hsv = color.toHsv();
    const qreal brightness = std::max(0.0, hsv.valueF() * factor);
    return QColor::fromHsvF(hsv.hsvHueF(), hsv.hsvSaturationF(), brightness, hsv.alphaF());
}

QString ColorManager::hexString(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    // Channels are stored with 16 bits; the nudge keeps exact values such as
    // 0.2 from truncating one step too low.
    const auto channel = [](float value) { return static_cast<int>(std::trunc(value * 255.0 + 1e-6)); };
    const int value = channel(rgb.redF()) * 65536 + channel(rgb.greenF()) * 256 + channel(rgb.blueF());
    return QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0'));
}

QColor ColorManager::themeColor(int tag)
{
    switch (tag) {
    case 101: return primaryDarkColor();
    case 102: return primaryColor();
    case 103: return primaryMediumColor();
    case 104: return accentColor();
    case 105: return transparentThemeColor();
    default: return {};
    }
}

qreal ColorManager::themeOpacity(int tag)
{
    if (tag == 200)
        return isDarkMode() ? 0.3 : 0.5;
    return 1.0;
}

QVariant ColorManager::viewShadow()
{
    if (isDarkMode())
        return {};
    return QVariantMap{{QStringLiteral("color"), shadowColor()},
                       {QStringLiteral("opacity"), 0.7},
                       {QStringLiteral("offsetX"), 0.0},
                       {QStringLiteral("offsetY"), 1.0},
                       {QStringLiteral("radius"), 1.0}};
}

QVariantMap ColorManager::cardShadow()
{
    const bool dark = isDarkMode();
    return {{QStringLiteral("color"), cardShadowColor()},
            {QStringLiteral("opacity"), 0.5},
            {QStringLiteral("offsetX"), 0.0},
            {QStringLiteral("offsetY"), dark ? 0.0 : 1.5},
            {QStringLiteral("radius"), dark ? 1.0 : 2.0}};
}

void ColorManager::applyTheme(QQuickItem *view)
{
    if (!view)
        return;
    const int tag = view->property("themeTag").toInt();
    if (const QColor color = themeColor(tag); color.isValid())
        setBackgroundColor(view, color);
    else if (tag == 200)
        view->setOpacity(themeOpacity(tag));

    const QByteArray className = nativeClassName(view);
    if (className == "QQuickButton" || className == "QQuickToolButton" || className == "QQuickRoundButton") {
        QQmlProperty(view, QStringLiteral("icon.color")).write(barTextColor());
        if (auto *content = view->property("contentItem").value<QQuickItem *>(); content && hasProperty(content, "color"))
            content->setProperty("color", barTextColor());
    }
    if (hasProperty(view, "shadow"))
        view->setProperty("shadow", viewShadow());
}

void ColorManager::applyThemeToSubviews(QQuickItem *view)
{
    if (!view)
        return;
    static const QByteArrayList plainViews{"QQuickItem", "QQuickRectangle"};
    static const QByteArrayList stackViews{"QQuickRow", "QQuickColumn", "QQuickRowLayout", "QQuickColumnLayout"};
    static const QByteArrayList themedControls{"QQuickButton", "QQuickToolButton", "QQuickRoundButton", "QQuickImage"};
    const auto children = view->childItems();
    for (QQuickItem *child : children) {
        const QByteArray className = nativeClassName(child);
        if (plainViews.contains(className)) {
            if (child->childItems().isEmpty())
                applyTheme(child);
            else
                applyThemeToSubviews(child);
        } else if (stackViews.contains(className)) {
            applyThemeToSubviews(child);
        } else if (themedControls.contains(className)) {
            applyTheme(child);
        }
        // Text fields bind their background to fieldBackgroundColor themselves.
    }
}
