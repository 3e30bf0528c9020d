// ovra-percent draws the chart of the proportion under the steps of its
// pictures, and leaves it out with --no-chart.
#include "cli/CliOptions.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestCliChart : public QObject
{
    Q_OBJECT

private slots:
    void noChartIsASwitch();
    void pngHasTheChartUnderTheSteps();
    void svgHasTheChartUnderTheSteps();
    void jsonIsUnchangedByTheChart();

private:
    // Runs the built ovra-percent executable and returns its standard output; status, when given,
    // receives the exit code. A run lasting over 60 seconds returns empty output and leaves status
    // untouched.
    static QByteArray run(const QStringList &arguments, int *status = nullptr);
    // A temporary folder for the output files, shared by all slots for the lifetime of the test
    // object and removed with it.
    QTemporaryDir folder;
};

QByteArray TestCliChart::run(const QStringList &arguments, int *status)
{
    QProcess process;
    process.start(QStringLiteral(OVRA_PERCENT_PATH), arguments);
    if (!process.waitForFinished(60000))
        return {};
    if (status)
        *status = process.exitCode();
    return process.readAllStandardOutput();
}

void TestCliChart::noChartIsASwitch()
{
    // parse returns a variant: CliOptions on success, or a QString when it rejects the command
    // line.
    const auto plain = CliOptions::parse({QStringLiteral("1"), QStringLiteral("2"), QString()});
    QVERIFY(!std::get<CliOptions>(plain).noChart);
    // The switch is accepted between positional values as well as before them.
    const auto parsed = CliOptions::parse({QStringLiteral("1"), QStringLiteral("--no-chart"), QStringLiteral("2"), QString()});
    QVERIFY(std::get<CliOptions>(parsed).noChart);
    // The switch takes no value, so --no-chart=yes makes parse return the QString alternative.
    QVERIFY(std::holds_alternative<QString>(CliOptions::parse({QStringLiteral("--no-chart=yes"), QStringLiteral("1"),
                                                                QStringLiteral("2"), QString()})));
    QVERIFY(CliOptions::helpText().contains(QStringLiteral("--no-chart")));
}

void TestCliChart::pngHasTheChartUnderTheSteps()
{
    const QString withChart = folder.filePath(QStringLiteral("with.png"));
    const QString without = folder.filePath(QStringLiteral("without.png"));
    int status = -1;
    // The same problem is run twice, with and without the chart. Here --no-chart comes first; the
    // SVG test puts it last.
    run({QStringLiteral("25"), QStringLiteral("200"), QString(), QStringLiteral("--png"), withChart}, &status);
    QCOMPARE(status, 0);
    run({QStringLiteral("--no-chart"), QStringLiteral("25"), QStringLiteral("200"), QString(),
         QStringLiteral("--png"), without}, &status);
    QCOMPARE(status, 0);

    const QImage steps(without);
    const QImage full(withChart);
    QVERIFY(!steps.isNull() && !full.isNull());
    // The chart adds more than 100 rows below the steps.
    QVERIFY(full.height() > steps.height() + 100);
    // The steps are the same picture; under them the bar, filled in the accent colour.
    QCOMPARE(full.copy(0, 0, steps.width(), steps.height()), steps.convertToFormat(full.format()));
    int accent = 0;
    // Only rows below the steps are counted. More than 200 strongly red pixels show the filled
    // bar.
    for (int y = steps.height(); y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            const QRgb pixel = full.pixel(x, y);
            accent += qRed(pixel) > 220 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
        }
    }
    QVERIFY(accent > 200);
}

void TestCliChart::svgHasTheChartUnderTheSteps()
{
    const QString withChart = folder.filePath(QStringLiteral("with.svg"));
    const QString without = folder.filePath(QStringLiteral("without.svg"));
    run({QStringLiteral("300"), QStringLiteral("200"), QString(), QStringLiteral("--svg"), withChart});
    run({QStringLiteral("300"), QStringLiteral("200"), QString(), QStringLiteral("--svg"), without,
         QStringLiteral("--no-chart")});
    QFile full(withChart), steps(without);
    QVERIFY(full.open(QIODevice::ReadOnly) && steps.open(QIODevice::ReadOnly));
    const QByteArray fullSvg = full.readAll(), stepsSvg = steps.readAll();
    const auto height = [](const QByteArray &svg) {
        // Takes the number in the first height attribute; adding 8 skips the eight characters of
        // height=" before the digits.
        const qsizetype at = svg.indexOf("height=\"") + 8;
        return svg.mid(at, svg.indexOf('"', at) - at).toInt();
    };
    QVERIFY(height(fullSvg) > height(stepsSvg) + 100);
    // Vector throughout: the accent fill is a shape, no embedded picture.
    QVERIFY(fullSvg.contains("fill=\"#ff5252\""));
    QVERIFY(!fullSvg.contains("<image"));
}

void TestCliChart::jsonIsUnchangedByTheChart()
{
    // The JSON output holds no "chart" text, and --no-chart leaves it byte for byte the same.
    const QByteArray json = run({QStringLiteral("--json"), QStringLiteral("25"), QStringLiteral("200"), QString()});
    QVERIFY(!json.isEmpty());
    QVERIFY(!json.contains("chart"));
    QCOMPARE(run({QStringLiteral("--json"), QStringLiteral("--no-chart"), QStringLiteral("25"),
                  QStringLiteral("200"), QString()}),
             json);
}

QTEST_GUILESS_MAIN(TestCliChart)
#include "tst_clichart.moc"
