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

std::optional<QString> variableLatex(const Digit &d);

QString cancelDownLatex(const Digit &d, const QList<NaturalConstant> &common, qint64 divisor);

QString cleanLatex(const QString &text);
