/*
 * Renders the cleaned solution steps as a PNG image or an SVG document, appends each chart group
 * below them, and saves through QSaveFile, so a failed write leaves no half-written file. Each
 * writer returns an error message, or an empty string on success.
 */
#include "cli/CliPicture.h"

#include "charts/paint/ChartPicture.h"
#include "engine/output/LatexFormatting.h"
#include "mathtype/MathRender.h"
#include "mathtype/StepStyle.h"

#include <QColor>
#include <QImage>
#include <QSaveFile>

namespace {

// Without a column width, pictures use this font size at twice the pixel density; with one, they
// use the app's formula size at scale 1.
constexpr qreal fontSize = 22.0;
constexpr qreal devicePixelRatio = 2.0;
const QColor ink(0x21, 0x21, 0x21);
const QColor paper(Qt::white);

// The screen shows every formula cleaned; the picture shows the same.
QList<SolutionStep> cleaned(QList<SolutionStep> steps)
{
    // The list is taken by value, so the caller's steps keep their uncleaned LaTeX.
    for (SolutionStep &step : steps)
        step[QStringLiteral("latexStr")] = cleanLatex(step.value(QStringLiteral("latexStr")));
    return steps;
}

ChartLook chartLook()
{
    ChartLook look;
    look.ink = ink;
    look.paper = paper;
    look.muted = QColor(0x8e, 0x8e, 0x93);
    look.accent = QColor::fromRgbF(1.0f, 0.32f, 0.32f);
    return look;
}

QString cannotWrite(const QString &fileName, const QString &reason)
{
    return QStringLiteral("cannot write %1: %2").arg(fileName, reason);
}

} // namespace

QString CliPicture::writePng(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts,
                             const QString &fileName, int columnWidth)
{
    QImage image =
        columnWidth > 0 ? renderStepsImage(cleaned(steps), StepStyle::formulaFontSize, ink, paper,
                                           1.0, columnWidth)
                        : renderStepsImage(cleaned(steps), fontSize, ink, paper, devicePixelRatio);
    // Chart groups are appended in order, so the picture grows by one chart row per group.
    for (const ChartGroup &chart : charts)
        image = ChartPicture::appendChart(image, chart, chartLook());
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite(fileName, file.errorString());
    if (!image.save(&file, "PNG") || !file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}

QString CliPicture::writeSvg(const QList<SolutionStep> &steps, const QList<ChartGroup> &charts,
                             const QString &fileName, int columnWidth)
{
    QByteArray svg =
        columnWidth > 0
            ? renderStepsSvg(cleaned(steps), StepStyle::formulaFontSize, ink, paper, columnWidth)
            : renderStepsSvg(cleaned(steps), fontSize, ink, paper);
    for (const ChartGroup &chart : charts)
        svg = ChartPicture::appendChart(svg, chart, chartLook());
    QSaveFile file(fileName);
    // A short write counts as failure, and commit is reached only after the whole byte array was
    // written.
    if (!file.open(QIODevice::WriteOnly) || file.write(svg) != svg.size() || !file.commit())
        return cannotWrite(fileName, file.errorString());
    return {};
}
