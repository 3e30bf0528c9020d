#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// Finds, in QML source, every Text or Label (or a type made from one: an
// inline component, or a file whose root is one) whose text is bound to
// anything but a string literal and that does not show it as plain text
// (textFormat: Text.PlainText, set on it or on the type it is made from).
// Outside data reaches the screen only through such bindings; shown in any
// other format, markup in it loads images, links and fonts.
class PlainTextLint
{
public:
    // files: file name -> QML source. Answers "file:line" of every offender.
    static QStringList offenders(const QMap<QString, QString> &files);
};
