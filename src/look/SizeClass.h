#pragma once

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

// The size classes every screen lays itself out by, as on phones and tablets,
// and the metrics all screens share. A width below 600 is compact (phones
// upright, small phones sideways); a height below 480 is compact (phones
// sideways). A screen classifies the area it has; the top bar, the window.
class SizeClass : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal minimumTouchTarget READ minimumTouchTarget CONSTANT)
    Q_PROPERTY(qreal smallestPhoneSide READ smallestPhoneSide CONSTANT)
    Q_PROPERTY(qreal readableWidth READ readableWidth CONSTANT)
    Q_PROPERTY(qreal edgeSwipeWidth READ edgeSwipeWidth CONSTANT)

public:
    enum Class { Compact, Regular };
    Q_ENUM(Class)

    using QObject::QObject;

    Q_INVOKABLE static SizeClass::Class horizontal(qreal width);
    Q_INVOKABLE static SizeClass::Class vertical(qreal height);

    // An area wider than tall puts its two halves (fields and keypad, say)
    // next to each other instead of one above the other.
    Q_INVOKABLE static bool sideBySide(qreal width, qreal height);
    // Space around a screen's content and between its groups.
    Q_INVOKABLE static qreal margin(qreal width, qreal height);
    Q_INVOKABLE static qreal spacing(qreal height);
    // The top bar: lower in a window of compact height.
    Q_INVOKABLE static qreal barHeight(qreal windowHeight);

    // The size a window opens at, given the screen's available area: all of it
    // on a phone or tablet, as their apps fill the screen; on a larger
    // desktop, an upright tablet's size. Never more than the area.
    static QSize initialWindowSize(const QSize &available);
    // The same for the primary screen.
    Q_INVOKABLE static QSize initialWindowSize();
    // A phone's screen, either way up, given its available area: there the
    // window opens full screen, as phone apps do.
    static bool opensFullScreen(const QSize &available);
    Q_INVOKABLE static bool opensFullScreen();
    // The window's minimum size: the smallest phone, held either way, but
    // never more than the available area.
    static QSize minimumWindowSize(const QSize &available);
    Q_INVOKABLE static QSize minimumWindowSize();

    // Neither side of anything a finger taps is smaller.
    static constexpr qreal minimumTouchTarget() { return 48; }
    // The short side of the smallest phone: the window's minimum width and height.
    static constexpr qreal smallestPhoneSide() { return 320; }
    // The widest a block of text or formulas grows before it is centred instead.
    static constexpr qreal readableWidth() { return 640; }
    // A swipe that starts this close to the window's left edge opens the side
    // menu, on every page.
    static constexpr qreal edgeSwipeWidth() { return 20; }
};
