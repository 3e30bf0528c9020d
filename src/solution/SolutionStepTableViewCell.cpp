#include "solution/SolutionStepTableViewCell.h"

#include "engine/output/LatexFormatting.h"

namespace {
const QString boldMarker = QStringLiteral("#bold");
}

void SolutionStepTableViewCell::setStepTitle(const QString &title)
{
    m_stepTitleHidden = title.isEmpty();
    m_stepTitleBold = title.endsWith(boldMarker);
    m_stepTitle = m_stepTitleBold ? title.chopped(boldMarker.size()) : title;
    emit stepTitleChanged();
}

void SolutionStepTableViewCell::setStepFormula(const QVariantMap &step)
{
    QString latex;
    if (const auto message = step.constFind(QStringLiteral("messageString")); message != step.cend())
        latex = QStringLiteral("\\text{") + message->toString() + u'}';
    else if (const auto formula = step.constFind(QStringLiteral("latexStr")); formula != step.cend())
        latex = cleanLatex(formula->toString());
    if (latex == m_latex)
        return;
    m_latex = latex;
    emit latexChanged();
}
