#pragma once

#include "MonomialInterval.h"

#include <QList>
#include <QMap>
#include <QString>

#include <variant>

// Reads the formula of a solution step back into numbers: every side of its
// "=" chain as a MonomialInterval, the note after "\quad" left out. A number
// counts as rounded as far as its text allows: ten fraction digits, or
// fifteen significant ones in scientific form, plus double precision. A minus
// sign right after "\cdot" or ":" is an error, as is anything unknown.
class StepReader
{
public:
    // Texts such as "\text{whole}" or "?" that stand for a value.
    explicit StepReader(QMap<QString, MonomialInterval> symbols);

    // The sides, or what could not be read.
    std::variant<QList<MonomialInterval>, QString> sides(const QString &latex) const;

private:
    QMap<QString, MonomialInterval> m_symbols;
};
