// ovra-percent --width: every solution of the corpus, in every language, as a
// picture of a 280 px column that holds all of it. The pictures stay in the
// build folder for review.
#include "SolutionCorpus.h"
#include "localization/AppLanguage.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace {

constexpr int columnWidth = 280;

// Columns at the right edge with anything other than the white paper on them.
bool inkNearRightEdge(const QImage &picture, int band)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = picture.width() - band; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

} // namespace

class TestColumnPictures : public QObject
{
    Q_OBJECT

private slots:
    void pictureFitsTheColumn_data();
    void pictureFitsTheColumn();
};

void TestColumnPictures::pictureFitsTheColumn_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : AppLanguage::supported())
        QTest::newRow(qPrintable(language)) << language;
}

void TestColumnPictures::pictureFitsTheColumn()
{
    QFETCH(QString, language);
    const QDir out(QStringLiteral(OVRA_OUTPUT_DIR "/column-pictures"));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    for (const SolutionCorpus::Problem &problem : SolutionCorpus::problems()) {
        const QString name = QStringLiteral("%1-%2").arg(language, QString::fromUtf8(problem.name)).replace(u' ', u'-');
        const QString png = out.filePath(name + QStringLiteral(".png"));
        const QString svg = out.filePath(name + QStringLiteral(".svg"));
        const QList<SolutionStep> steps = SolutionCorpus::solve(
            QStringLiteral(OVRA_PERCENT_PATH), language, problem,
            {"--png", png, "--svg", svg, "--width", QString::number(columnWidth)});
        QVERIFY2(!steps.isEmpty(), problem.name);

        const QImage picture(png);
        QVERIFY2(!picture.isNull(), problem.name);
        QCOMPARE(picture.width(), columnWidth);
        QCOMPARE(picture.devicePixelRatio(), 1.0);
        // Everything inside the side margin: nothing was cut at the edge.
        QVERIFY2(!inkNearRightEdge(picture, 8), qPrintable(png));
        // Every step leaves ink: titles and formulas were drawn, not dropped.
        QVERIFY(picture.height() > int(steps.size()) * 30);

        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto match = QRegularExpression(QStringLiteral("<svg width=\"(\\d+)\"")).match(QString::fromUtf8(file.readAll()));
        QVERIFY2(match.hasMatch(), qPrintable(svg));
        QCOMPARE(match.captured(1).toInt(), columnWidth);
    }
}

QTEST_APPLESS_MAIN(TestColumnPictures)
#include "tst_columnpictures.moc"
