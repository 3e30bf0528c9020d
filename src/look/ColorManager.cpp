/*
 * Keeps the chosen appearance in one function-local setting and offers palette colours, shadows
 * and theming to QML through a singleton. Each colour getter asks ThemePalette::of for the look in
 * force at its first call and keeps that result, so later appearance changes leave it as it was.
 * applyTheme styles one item from its themeTag property and native class. applyThemeToSubviews
 * walks an item tree and decides, per child class, whether to theme it, descend into it or skip
 * it.
 */
#include "look/ColorManager.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QQmlProperty>
#include <QQuickItem>

#include <cmath>

namespace {

// A function-local static lets the static members read and write the setting without any instance.
// It starts as System until setAppearance changes it.
ColorManager::Appearance &appearance()
{
    static ColorManager::Appearance value = ColorManager::Appearance::System;
    return value;
}

// The palette of the current appearance; each colour keeps the value of its first use.
ThemePalette currentPalette()
{
    return ThemePalette::of(ColorManager::isDarkMode());
}

// The class a QML object is made from, without the QML-generated subclasses.
QByteArray nativeClassName(const QObject *object)
{
    // Types declared in QML get generated meta-objects whose class name contains "_QML". Climbing
    // superclasses until a name lacks that marker yields the C++ class, such as QQuickButton, that
    // the class lists below compare against. If every level carries the marker, the root's name is
    // returned.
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
    // A Rectangle takes the colour directly. A control without a color property passes it to its
    // background item, if that item has one. An item with neither stays unchanged.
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
    // The JS engine must not delete this function-static instance, so ownership stays with C++,
    // and every engine receives the same object.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void ColorManager::setAppearance(Appearance value)
{
    // Setting the same appearance again emits nothing. The signal is emitted by the shared
    // instance, so QML bindings on darkMode re-evaluate; colours the getters have already cached
    // keep their values.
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
    // In System mode, a window colour with lightness below 128 of 255 counts as dark. For example,
    // a #303030 window has lightness 48 and gives true.
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

// This getter, like each one below, reads the colour once, on its first call, for the look
// isDarkMode reports at that moment. This matches the CONSTANT properties.
QColor ColorManager::primaryDarkColor()
{
    static const QColor color = currentPalette().primaryDarkColor;
    return color;
}

QColor ColorManager::primaryColor()
{
    static const QColor color = currentPalette().primaryColor;
    return color;
}

QColor ColorManager::primaryMediumColor()
{
    static const QColor color = currentPalette().primaryMediumColor;
    return color;
}

QColor ColorManager::accentColor()
{
    static const QColor color = currentPalette().accentColor;
    return color;
}

QColor ColorManager::transparentThemeColor()
{
    static const QColor color = currentPalette().transparentThemeColor;
    return color;
}

QColor ColorManager::barTextColor()
{
    static const QColor color = currentPalette().barTextColor;
    return color;
}

QColor ColorManager::overlayTextColor()
{
    static const QColor color = currentPalette().overlayTextColor;
    return color;
}

QColor ColorManager::disabledTextColor()
{
    static const QColor color = currentPalette().disabledTextColor;
    return color;
}

QColor ColorManager::contrastColor()
{
    static const QColor color = currentPalette().contrastColor;
    return color;
}

QColor ColorManager::shadowColor()
{
    static const QColor color = currentPalette().shadowColor;
    return color;
}

QColor ColorManager::cardShadowColor()
{
    static const QColor color = currentPalette().cardShadowColor;
    return color;
}

QColor ColorManager::screenBackgroundColor()
{
    static const QColor color = currentPalette().screenBackgroundColor;
    return color;
}

QColor ColorManager::fieldBorderColor()
{
    static const QColor color = currentPalette().fieldBorderColor;
    return color;
}

QColor ColorManager::warningColor()
{
    static const QColor color = currentPalette().warningColor;
    return color;
}

QColor ColorManager::errorColor()
{
    static const QColor color = currentPalette().errorColor;
    return color;
}

QColor ColorManager::fieldBackgroundColor()
{
    static const QColor color = currentPalette().fieldBackgroundColor;
    return color;
}

QColor ColorManager::fieldFillColor()
{
    static const QColor color = currentPalette().fieldFillColor;
    return color;
}

QColor ColorManager::tabBarBackgroundColor()
{
    static const QColor color = currentPalette().tabBarBackgroundColor;
    return color;
}

QColor ColorManager::inputBackgroundColor()
{
    static const QColor color = currentPalette().inputBackgroundColor;
    return color;
}

QColor ColorManager::topBarColor()
{
    static const QColor color = currentPalette().topBarColor;
    return color;
}

QColor ColorManager::tabBarColor()
{
    static const QColor color = currentPalette().tabBarColor;
    return color;
}

QColor ColorManager::tabIndicatorColor()
{
    static const QColor color = currentPalette().tabIndicatorColor;
    return color;
}

QColor ColorManager::keyColor()
{
    static const QColor color = currentPalette().keyColor;
    return color;
}

QColor ColorManager::actionKeyColor()
{
    static const QColor color = currentPalette().actionKeyColor;
    return color;
}

QColor ColorManager::accentTextColor()
{
    static const QColor color = currentPalette().accentTextColor;
    return color;
}

QColor ColorManager::placeholderTextColor()
{
    static const QColor color = currentPalette().placeholderTextColor;
    return color;
}

QColor ColorManager::selectionColor()
{
    static const QColor color = currentPalette().selectionColor;
    return color;
}

QColor ColorManager::selectedTextColor()
{
    static const QColor color = currentPalette().selectedTextColor;
    return color;
}

QColor ColorManager::toastBackgroundColor()
{
    static const QColor color = currentPalette().toastBackgroundColor;
    return color;
}

QColor ColorManager::menuColor()
{
    static const QColor color = currentPalette().menuColor;
    return color;
}

QColor ColorManager::menuHeaderColor()
{
    static const QColor color = currentPalette().menuHeaderColor;
    return color;
}

QColor ColorManager::dimColor()
{
    static const QColor color = currentPalette().dimColor;
    return color;
}

QColor ColorManager::starColor()
{
    static const QColor color = currentPalette().starColor;
    return color;
}

QColor ColorManager::adjustedForDarkMode(const QColor &color, qreal factor)
{
    // Asks isDarkMode on every call, so the result can disagree with colours the getters cached
    // under an earlier look.
    return isDarkMode() ? ThemePalette::darkened(color, factor) : color;
}

QString ColorManager::hexString(const QColor &color)
{
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    // Channels are stored with 16 bits; the nudge keeps exact values such as
    // 0.2 from truncating one step too low.
    const auto channel = [](float value) { return static_cast<int>(std::trunc(value * 255.0 + 1e-6)); };
    // Packs the channels as 0xRRGGBB, padded to six lower-case hex digits, and drops alpha. Red
    // 0.2, green 0.5 and blue 1.0 give 51, trunc(127.5) = 127 and 255, hence "#337fff".
    const int value = channel(rgb.redF()) * 65536 + channel(rgb.greenF()) * 256 + channel(rgb.blueF());
    return QStringLiteral("#%1").arg(value, 6, 16, QLatin1Char('0'));
}

QColor ColorManager::themeColor(int tag)
{
    // Any other tag gives an invalid colour. That includes 0, which an item without themeTag reads
    // as. applyTheme treats an invalid colour as no background.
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
    // An empty QVariant stands for no shadow, which is why this returns QVariant while cardShadow
    // returns a map.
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
    // Cards keep a shadow in both looks. Dark mode uses no offset and radius 1; light mode uses
    // offset 1.5 and radius 2.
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
    // A valid colour takes priority over the opacity branch. Tag 200 has no colour, so it gets its
    // opacity instead.
    const int tag = view->property("themeTag").toInt();
    if (const QColor color = themeColor(tag); color.isValid())
        setBackgroundColor(view, color);
    else if (tag == 200)
        view->setOpacity(themeOpacity(tag));

    const QByteArray className = nativeClassName(view);
    // The class is compared natively, so QML subclasses of these buttons also match. Both the icon
    // and a label whose content item has a color property get the bar text colour.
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
    // Plain items and rectangles are themed only as leaves and are otherwise descended into.
    // Stacks are only descended into. Buttons and images are themed without descending. Any other
    // class is skipped with its whole subtree.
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
