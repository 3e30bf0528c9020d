// One solution in every language as ovra-percent draws it, numbers as the
// language writes them, with a check that
// no glyph of it, nor of any text of the table, falls back to a missing-glyph
// box. Leaves the pictures and a contact sheet of them in the build folder.
#include "engine/output/LatexFormatting.h"
#include "localization/AppLanguage.h"
#include "mathtype/MathLayout.h"

#include "InkBands.h"

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

namespace {

QString picturePath(const QString &language)
{
    return QStringLiteral(OVRA_OUTPUT_DIR "/solution-%1.png").arg(language);
}

// The texts of the glyphs Qt draws for text in the UI font (step titles, screens)
// that no installed font has.
QStringList textsWithMissingGlyphs(const QStringList &texts)
{
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(18);
    QStringList missing;
    for (const QString &text : texts) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            if (run.glyphIndexes().contains(0u)) {
                missing.append(text);
                break;
            }
        }
    }
    return missing;
}

void addLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("wordFont"); // the face that draws the words in formulas
    const QMap<QString, MathFontId> fonts{{"zh", MathFontId::NotoCjk},
                                          {"zh-Hant", MathFontId::NotoCjk},
                                          {"ja", MathFontId::NotoCjk},
                                          {"ko", MathFontId::NotoCjk},
                                          {"ru", MathFontId::CmuSerif},
                                          {"hi", MathFontId::NotoDevanagari}};
    for (const QString &language : AppLanguage::supported())
        QTest::newRow(qPrintable(language)) << language << int(fonts.value(language, MathFontId::Roman));
}

} // namespace

class TestSolutionPictures : public QObject
{
    Q_OBJECT

private slots:
    void solutionIsDrawnWithEveryGlyph_data() { addLanguages(); }
    void solutionIsDrawnWithEveryGlyph();
    void everyTextOfTheTableHasItsGlyphs_data() { addLanguages(); }
    void everyTextOfTheTableHasItsGlyphs();
    void cleanupTestCase();
};

void TestSolutionPictures::solutionIsDrawnWithEveryGlyph()
{
    QFETCH(QString, language);
    QFETCH(int, wordFont);

    // The percentage of part 12.5 in the whole 250: the word for "percentage"
    // stands in four formulas, the part with the language's decimal separator.
    QProcess cli;
    cli.start(QStringLiteral(OVRA_PERCENT_PATH),
              {"--locale", language, "--no-chart", "--png", picturePath(language), "12.5", "250", ""});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5);

    // Five steps, each in a band of its own, inside blank margins.
    const QImage picture(picturePath(language));
    QVERIFY(picture.width() > 400 && picture.width() < 1200);
    QVERIFY(picture.height() > 500 && picture.height() < 1400);
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    const auto steps = inkBands(picture, 28);
    QCOMPARE(steps.size(), 5);
    QVERIFY(steps.first().first >= 28 && steps.last().second <= picture.height() - 28);
    QVERIFY(blankColumns(picture, 0, 28));
    QStringList titles;
    int formulasWithWords = 0;
    for (const QString &line : lines) {
        titles.append(line.section(u'\t', 0, 0));
        const MathDisplayList formula = MathLayout::typeset(cleanLatex(line.section(u'\t', 1)));
        QVERIFY(!formula.isEmpty());
        bool hasWord = false;
        for (const MathDisplayList::Glyph &glyph : formula.glyphs) {
            QVERIFY2(glyph.glyph != 0, qPrintable(line)); // glyph 0 is the missing-glyph box
            hasWord = hasWord || glyph.font == MathFontId(wordFont);
        }
        formulasWithWords += hasWord;
    }
    QCOMPARE(formulasWithWords, 4);
    QCOMPARE(textsWithMissingGlyphs(titles), QStringList());
}

void TestSolutionPictures::everyTextOfTheTableHasItsGlyphs()
{
    QFETCH(QString, language);
    QTranslator table;
    QVERIFY(table.load(QStringLiteral(":/i18n/ovra_%1.qm").arg(language)));
    QStringList texts;
    for (const QString &key : QStringList{"Calculate Title", "Input", "Result", "Step", "UIKZpart",
                                          "UIKZwhole", "UIKZpercent", "UIKZfull",
                                          "Fill in your given numbers:", "notEnoughInputValues",
                                          "dsgvoTextLite", "dsgvoYoutubeText", "onboardingB",
                                          "naturalConstantInWrongPositionOfSubstring"})
        texts.append(table.translate("Ovra", key.toUtf8().constData()));
    QVERIFY(!texts.contains(QString()));
    QCOMPARE(textsWithMissingGlyphs(texts), QStringList());
}

void TestSolutionPictures::cleanupTestCase()
{
    // A contact sheet of the pictures, labelled with their language, for review.
    QList<QImage> pictures;
    QSize cell;
    for (const QString &language : AppLanguage::supported()) {
        QImage picture(picturePath(language));
        if (picture.isNull())
            return;
        picture = picture.scaledToWidth(picture.width() / 2, Qt::SmoothTransformation);
        cell = cell.expandedTo(picture.size());
        pictures.append(picture);
    }
    const int columns = 4;
    const int label = 28;
    const int rows = int((pictures.size() + columns - 1) / columns);
    QImage sheet(columns * cell.width(), rows * (cell.height() + label), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Lato"));
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(0x7e, 0x57, 0xb2));
    for (int i = 0; i < pictures.size(); ++i) {
        const QPoint corner((i % columns) * cell.width(), (i / columns) * (cell.height() + label));
        painter.drawText(QRect(corner + QPoint(16, 4), QSize(cell.width(), label)),
                         AppLanguage::supported().at(i));
        painter.drawImage(corner + QPoint(0, label), pictures[i]);
    }
    painter.end();
    QVERIFY(sheet.save(QStringLiteral(OVRA_OUTPUT_DIR "/solutions-in-every-language.png")));
}

QTEST_MAIN(TestSolutionPictures)
#include "tst_solutionpictures.moc"
