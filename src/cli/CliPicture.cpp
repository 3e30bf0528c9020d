#include "cli/CliPicture.h"

#include "engine/output/LatexFormatting.h"
#include "mathtype/MathRender.h"
#include "mathtype/StepStyle.h"

#include <QColor>
#include <QImage>
#include <QSaveFile>

namespace {

constexpr qreal fontSize = 22.0;
constexpr qreal devicePixelRatio = 2.0;
const QColor ink(0x21, 0x21, 0x21);
const QColor paper(Qt::white);

// The screen shows every formula cleaned; the picture shows the same.
QList<SolutionStep> cleaned(QList<SolutionStep> steps)
{
    for (SolutionStep &step : steps)
        step[QStringLiteral("latexStr")] = cleanLatex(step.value(QStringLiteral("latexStr")));
    return steps;
}

QString cannotWrite(const QString &fileName, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(fileName, reason);
}

} // namespace

QString CliPicture::writePng(const QList<SolutionStep> &steps, const QString &fileName,
                             int columnWidth)
{
    const QImage image =
        columnWidth > 0 ? renderStepsImage(cleaned(steps), StepStyle::formulaFontSize, ink, paper,
                                           1.0, columnWidth)
                        : renderStepsImage(cleaned(steps), fontSize, ink, paper, devicePixelRatio);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(fileName, file.errorString());
    if (!image.save(&file, "PNG") || !file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}

QString CliPicture::writeSvg(const QList<SolutionStep> &steps, const QString &fileName,
                             int columnWidth)
{
    const QByteArray svg =
        columnWidth > 0
            ? renderStepsSvg(cleaned(steps), StepStyle::formulaFontSize, ink, paper, columnWidth)
            : renderStepsSvg(cleaned(steps), fontSize, ink, paper);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}
