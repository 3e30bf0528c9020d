#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

// Pictures of formulas and of titled solution steps, drawn without a window.
// A QGuiApplication must exist (the offscreen platform will do). Steps are
// maps with the keys "title" (plain text) and "latexStr" (a formula).

// The formula on a transparent background with a small margin; a null image
// for an empty formula.
QImage renderFormulaImage(const QString &latex, qreal fontSize, const QColor &color,
                          qreal devicePixelRatio = 1.0);

// Every step below the previous one: its title in the UI font (heavy when it ends
// in "#bold", which is not shown), its formula under it; a "messageString" is
// shown as text in place of the formula. With a column width (in pixels, before
// the device pixel ratio) the picture is that wide, laid out as a step row of
// that width lays it out (see StepsPicture); without one, as wide as its widest step.
QImage renderStepsImage(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                        const QColor &color, const QColor &background,
                        qreal devicePixelRatio = 1.0, qreal columnWidth = 0);

// The same picture as an SVG document, glyphs as outlines.
QByteArray renderStepsSvg(const QList<QMap<QString, QString>> &steps, qreal fontSize,
                          const QColor &color, const QColor &background, qreal columnWidth = 0);
