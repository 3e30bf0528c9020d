/*
 * Feeds one solution step to QML: a title with an optional bold marker, a LaTeX formula taken from
 * the step map, and a spoken text combining both. Each setter signals its own property and
 * accessibleText.
 */
#include "solution/SolutionStepTableViewCell.h"

#include "engine/output/LatexFormatting.h"
#include "localization/NumberConvention.h"
#include "solution/ReadableFormula.h"

namespace {
const QString boldMarker = QStringLiteral("#bold");
}

void SolutionStepTableViewCell::setStepTitle(const QString &title)
{
    // A title of just "#bold" is not hidden but shows as empty bold text.
    m_stepTitleHidden = title.isEmpty();
    m_stepTitleBold = title.endsWith(boldMarker);
    // "Result#bold" is shown bold as "Result".
    m_stepTitle = m_stepTitleBold ? title.chopped(boldMarker.size()) : title;
    emit stepTitleChanged();
    emit accessibleTextChanged();
}

void SolutionStepTableViewCell::setStepFormula(const QVariantMap &step)
{
    QString latex;
    // messageString takes precedence over latexStr. Wrapping it in \text makes readableFormula
    // keep its words. With neither key the formula becomes empty.
    if (const auto message = step.constFind(QStringLiteral("messageString")); message != step.cend())
        latex = QStringLiteral("\\text{") + message->toString() + u'}';
    else if (const auto formula = step.constFind(QStringLiteral("latexStr")); formula != step.cend())
        latex = NumberConvention::current().latex(cleanLatex(formula->toString()));
    // Unlike the title setter, an unchanged formula emits nothing.
    if (latex == m_latex)
        return;
    m_latex = latex;
    emit latexChanged();
    emit accessibleTextChanged();
}

QString SolutionStepTableViewCell::accessibleText() const
{
    const QString formula = readableFormula(m_latex);
    if (m_stepTitleHidden)
        return formula;
    // Title "Step 1" with formula \frac{1}{2} gives "Step 1: 1/2".
    return formula.isEmpty() ? m_stepTitle : m_stepTitle + QStringLiteral(": ") + formula;
}
