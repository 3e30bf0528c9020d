/*
 * Checks ThemePalette's colours for both the light and the dark look against minimum contrast
 * ratios measured by the Contrast helpers. pairsReadInBothLooks_data builds one row per foreground
 * and background pair for each look. pairsReadInBothLooks computes the ratio and, on failure,
 * prints both colours and the ratio. A colour drawn on top of another surface is first combined
 * with it through over, so the row compares what ends up on screen. dimDarkensInBothLooks checks
 * the dimming colour over several surfaces, and contrastRatioOfKnownPairs ties the measure itself
 * to fixed values.
 */
#include "Contrast.h"
#include "look/ThemePalette.h"

#include <QtTest>

using Contrast::luminance;
using Contrast::over;

// Every pair of colours the screens draw one on the other, in both looks:
// text at 4.5:1 at least, control boundaries and meaningful strokes at 3:1.
class tst_ThemePalette : public QObject
{
    Q_OBJECT

private slots:
    void pairsReadInBothLooks_data()
    {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<qreal>("minimum");

        const qreal text = 4.5;
        const qreal graphic = 3.0;
        for (const bool dark : {false, true}) {
            const ThemePalette p = ThemePalette::of(dark);
            // Row names are prefixed with the look, as in "dark: tab titles", so names stay unique
            // across both passes of the loop and a failure shows which look failed; addRow takes
            // printf-style arguments.
            const auto row = [dark](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", dark ? "dark" : "light", name);
            };
            // The fixed field is fieldFillColor composited over the input page, so text and labels
            // on it are tested against that blend rather than against either colour alone.
            const QColor fixedField = over(p.fieldFillColor, p.inputBackgroundColor);

            row("top bar title and buttons") << p.barTextColor << p.topBarColor << text;
            row("tab titles") << p.barTextColor << p.tabBarColor << text;
            row("tab selection line") << p.tabIndicatorColor << p.tabBarColor << graphic;
            row("side menu title") << p.barTextColor << p.primaryDarkColor << text;
            row("heading on the input page") << p.contrastColor << p.inputBackgroundColor << text;
            row("field text") << p.contrastColor << p.fieldBackgroundColor << text;
            row("fixed hundred") << p.contrastColor << fixedField << text;
            row("field label at rest") << p.placeholderTextColor << p.fieldBackgroundColor << text;
            row("floating field label") << p.accentTextColor << p.fieldBackgroundColor << text;
            row("floating label of the fixed field") << p.accentTextColor << fixedField << text;
            row("warning label") << p.warningColor << p.fieldBackgroundColor << text;
            row("error label") << p.errorColor << p.fieldBackgroundColor << text;
            row("selected text") << p.selectedTextColor << p.selectionColor << text;
            row("digit key label") << p.barTextColor << p.keyColor << text;
            row("action key label") << p.barTextColor << p.actionKeyColor << text;
            row("solution steps") << p.contrastColor << p.screenBackgroundColor << text;
            // What lies behind the toast changes its composited background, so it is tested over
            // white, black and three palette surfaces, each with a row named after that colour's
            // hex name.
            for (const QColor &behind : {QColor(Qt::white), QColor(Qt::black), p.inputBackgroundColor, p.topBarColor, p.tabBarColor})
                row(qPrintable(QStringLiteral("toast over %1").arg(behind.name())))
                    << p.overlayTextColor << over(p.toastBackgroundColor, behind) << text;

            // From here the minimum drops to 3:1, because these rows are strokes and control
            // boundaries rather than text. The text rows resume further down.
            row("equals sign and fraction bars") << p.accentTextColor << p.inputBackgroundColor << graphic;
            row("cursor and focused frame") << p.accentTextColor << p.fieldBackgroundColor << graphic;
            row("field frame in the field") << p.fieldBorderColor << p.fieldBackgroundColor << graphic;
            row("field frame on the page") << p.fieldBorderColor << p.inputBackgroundColor << graphic;
            row("warning frame on the page") << p.warningColor << p.inputBackgroundColor << graphic;
            row("error frame on the page") << p.errorColor << p.inputBackgroundColor << graphic;
            row("digit keys on the page") << p.keyColor << p.inputBackgroundColor << graphic;
            row("action keys on the page") << p.actionKeyColor << p.inputBackgroundColor << graphic;
            row("share and manual buttons") << p.actionKeyColor << p.screenBackgroundColor << graphic;

            row("side menu rows") << p.barTextColor << p.menuColor << text;
            row("side menu headers") << p.barTextColor << p.menuHeaderColor << text;
            row("video row heading") << p.contrastColor << p.screenBackgroundColor << text;
            row("video row padlock, help and unlock buttons") << p.barTextColor << p.primaryDarkColor << text;
            row("rating question") << p.contrastColor << p.screenBackgroundColor << text;
            row("rating buttons") << p.barTextColor << p.topBarColor << text;
            row("rating stars") << p.starColor << p.screenBackgroundColor << graphic;
        }
    }

    // What a drawer or prompt covers gets darker in either look, never lighter.
    void dimDarkensInBothLooks_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void dimDarkensInBothLooks()
    {
        QFETCH(bool, dark);
        const ThemePalette p = ThemePalette::of(dark);
        // The dimming colour is composited over each surface and compared by relative luminance
        // before and after.
        for (const QColor &behind : {p.screenBackgroundColor, p.inputBackgroundColor, p.topBarColor, p.tabBarColor,
                                     p.keyColor, p.contrastColor}) {
            const qreal before = luminance(behind);
            const qreal after = luminance(over(p.dimColor, behind));
            QVERIFY2(after <= before, qPrintable(behind.name()));
            // A surface that is already black cannot get darker, so the strict check runs only
            // when the luminance before is above zero. Otherwise the dim must remove more than a
            // quarter: 0.4 before must end below 0.3.
            if (before > 0)
                QVERIFY2(after < before * 0.75, qPrintable(behind.name()));
        }
    }

    void pairsReadInBothLooks()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(qreal, minimum);
        // On failure the message reads like "#ffffff on #000000: 21.00:1", with the ratio to two
        // decimals.
        const qreal ratio = Contrast::ratio(foreground, background);
        QVERIFY2(ratio >= minimum, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(foreground.name(), background.name())
                                                  .arg(ratio, 0, 'f', 2)));
    }

    // The measure itself, on the values its definition gives.
    void contrastRatioOfKnownPairs_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("same colour") << QColor(0x7c, 0x4c, 0xff) << QColor(0x7c, 0x4c, 0xff) << 1.0;
        QTest::newRow("grey on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    }

    void contrastRatioOfKnownPairs()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(qreal, ratio);
        // Both sides are rounded to hundredths, so a computed 4.5449 still matches the 4.54 in the
        // table. The second check makes sure the ratio does not depend on argument order.
        QCOMPARE(qRound(Contrast::ratio(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(Contrast::ratio(b, a), Contrast::ratio(a, b));
    }
};

// Only colour arithmetic is tested, and QTEST_APPLESS_MAIN runs the slots without creating an
// application object.
QTEST_APPLESS_MAIN(tst_ThemePalette)
#include "tst_themepalette.moc"
