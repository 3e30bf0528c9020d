#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text styles of the first screen (top bar, page tabs, fields and
// keypad), one place for all of them: every distinct family, weight and size
// is a font load, which the start-up does while the QML types load.
class TextStyles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QFont barTitle READ barTitle CONSTANT)
    Q_PROPERTY(QFont emphasis READ emphasis CONSTANT)
    Q_PROPERTY(QFont key READ key CONSTANT)
    Q_PROPERTY(QFont icon READ icon CONSTANT)
    Q_PROPERTY(QFont fieldText READ fieldText CONSTANT)
    Q_PROPERTY(QFont fieldLabel READ fieldLabel CONSTANT)
    Q_PROPERTY(QFont floatingLabel READ floatingLabel CONSTANT)

public:
    using QObject::QObject;

    // The title in the top bar.
    static QFont barTitle();
    // Page tab titles, top bar buttons with text, the fill-in heading.
    static QFont emphasis();
    // Keypad keys, and the "=" between the fields.
    static QFont key();
    // Material icons: the menu button, the keypad's action keys.
    static QFont icon();
    // What a field holds; its label inside the empty field; the label on
    // its frame once the field holds text or is current.
    static QFont fieldText();
    static QFont fieldLabel();
    static QFont floatingLabel();

    // Loads the fonts of all the styles with the glyphs of digits and Latin
    // letters, once the app's fonts are registered. Calls afterEachFont
    // between the loads.
    static void preload(void (*afterEachFont)() = [] {});
};
