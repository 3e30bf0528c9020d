#pragma once

#include "engine/catalogs/Unit.h"

#include <QList>
#include <QString>

#include <optional>

// The unit catalog: the units of length, read once from "unitsOfLength.json"
// when the instance is created.
class OvraFormulaUnit
{
public:
    static OvraFormulaUnit &shared(); // reads from the application's resources

    // catalogDirectory holds "unitsOfLength.json" (":/catalogs" for the app).
    // A failed load is written to standard output as one line; units stay empty.
    explicit OvraFormulaUnit(const QString &catalogDirectory);

    const QString &defaultUnitKey() const { return m_defaultUnitKey; }
    const QList<Unit> &units() const { return m_units; }

    const std::optional<Unit> &targetUnit() const { return m_targetUnit; }
    void setTargetUnit(std::optional<Unit> unit) { m_targetUnit = std::move(unit); }

    // The text with every whole-word default unit key replaced by the target
    // unit's key (useKey) or LaTeX form; unchanged without a target unit or
    // when the target is the default unit. The replacement is a regular
    // expression template: "\x" stands for x, "$1" inserts a capture group.
    QString convertUnitText(const QString &text, bool useKey) const;

private:
    const QString m_defaultUnitKey = QStringLiteral("m");
    QList<Unit> m_units;
    std::optional<Unit> m_targetUnit;
};
