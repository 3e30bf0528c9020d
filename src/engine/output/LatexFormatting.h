#pragma once

#include "engine/number/Digit.h"

#include <QList>
#include <QString>

#include <optional>

// LaTeX text of numbers and Digits, and the clean-up every formula passes
// through. Number text never follows the process locale.

QString formatNumber(double x, const QList<NaturalConstant> &constants, const QString &variable,
                     const QString &unit, int maxFractionDigits, bool allowInfinity,
                     bool noParentheses);

// parenMode: 0 never, 1 always, 2 when the text starts with "-".
QString digitLatex(const Digit &d, const QString &unit = {}, int parenMode = 0,
                   bool forceFraction = false, bool raw = false, int maxFractionDigits = 10);

// A value's digitLatex text as it follows "\cdot" or ":": in brackets when
// negative or scientific, so that no operator meets a minus sign or a second
// "\cdot".
QString factorLatex(const QString &latex);

std::optional<QString> variableLatex(const Digit &d);

// "\frac{z \cdot scale}{n \cdot scale}" with z and n written as zText and
// nText (every digit, no exponent form), their constants and the variables.
QString expansionLatex(const Digit &d, const QString &zText, const QString &nText,
                       const QString &scale);

QString cancelDownLatex(const Digit &d, const QList<NaturalConstant> &common, qint64 divisor);

// Appends piece, with a space where it would otherwise run into a control
// word: "\cdot" and "e" give "\cdot e", never "\cdote".
void appendLatex(QString &text, const QString &piece);

QString cleanLatex(const QString &text);
