#pragma once

#include "engine/number/NaturalConstant.h"

#include <QList>
#include <QString>

#include <optional>

// One term of a field text read as a number with its constants and variable.
struct TermResult
{
    std::optional<double> value;
    QList<NaturalConstant> constants;
    QString variableName;
    double power = 0.0;
    std::optional<QString> errorKey;
};
