/*
 * Loads the length units once, at construction, and rewrites unit text from the default unit "m"
 * to a chosen target unit. convertUnitText builds a whole-word pattern for the default key and
 * expands the target's text through ReplacementTemplate at each match.
 */
#include "engine/catalogs/OvraFormulaUnit.h"

#include "engine/catalogs/CatalogFile.h"
#include "engine/catalogs/ReplacementTemplate.h"

#include <QRegularExpression>

OvraFormulaUnit &OvraFormulaUnit::shared()
{
    static OvraFormulaUnit instance(QStringLiteral(":/catalogs"));
    return instance;
}

OvraFormulaUnit::OvraFormulaUnit(const QString &catalogDirectory)
{
    QString error;
    std::optional<QList<Unit>> loaded =
        CatalogFile(catalogDirectory, QStringLiteral("unitsOfLength")).read<Unit>(&error);
    if (!loaded) {
        reportCatalogFailure(QStringLiteral("OvraFormulaUnit"), error);
        return;
    }
    m_units = std::move(*loaded);
}

QString OvraFormulaUnit::convertUnitText(const QString &text, bool useKey) const
{
    // Nothing to convert without a target, or when the target already is "m".
    if (!m_targetUnit || m_targetUnit->key == m_defaultUnitKey)
        return text;
    // Unicode word boundaries, so the m of "µm" is not a unit of its own.
    const QRegularExpression defaultUnit(
        QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(m_defaultUnitKey)),
        QRegularExpression::UseUnicodePropertiesOption);
    // The key serves plain input text, the LaTeX form typeset text.
    const ReplacementTemplate replacement(useKey ? m_targetUnit->key : m_targetUnit->latex);
    return replacement.replaceAll(defaultUnit, text);
}
