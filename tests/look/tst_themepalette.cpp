#include "look/ThemePalette.h"

#include <QtTest>

#include <cmath>

namespace {

// WCAG relative luminance of an opaque colour.
qreal luminance(const QColor &color)
{
    const auto channel = [](qreal value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const qreal first = luminance(a);
    const qreal second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// A translucent colour as it shows over an opaque one.
QColor over(const QColor &top, const QColor &bottom)
{
    const qreal a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + bottom.redF() * (1 - a), top.greenF() * a + bottom.greenF() * (1 - a),
                            top.blueF() * a + bottom.blueF() * (1 - a));
}

} // namespace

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
            const auto row = [dark](const char *name) -> QTestData & {
                return QTest::addRow("%s: %s", dark ? "dark" : "light", name);
            };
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
            for (const QColor &behind : {QColor(Qt::white), QColor(Qt::black), p.topBarColor, p.tabBarColor})
                row(qPrintable(QStringLiteral("toast over %1").arg(behind.name())))
                    << p.overlayTextColor << over(p.toastBackgroundColor, behind) << text;

            row("equals sign and fraction bars") << p.accentTextColor << p.inputBackgroundColor << graphic;
            row("cursor and focused frame") << p.accentTextColor << p.fieldBackgroundColor << graphic;
            row("field frame in the field") << p.fieldBorderColor << p.fieldBackgroundColor << graphic;
            row("field frame on the page") << p.fieldBorderColor << p.inputBackgroundColor << graphic;
            row("warning frame on the page") << p.warningColor << p.inputBackgroundColor << graphic;
            row("error frame on the page") << p.errorColor << p.inputBackgroundColor << graphic;
            row("digit keys on the page") << p.keyColor << p.inputBackgroundColor << graphic;
            row("action keys on the page") << p.actionKeyColor << p.inputBackgroundColor << graphic;
            row("share and manual buttons") << p.actionKeyColor << p.screenBackgroundColor << graphic;
        }
    }

    void pairsReadInBothLooks()
    {
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        QFETCH(qreal, minimum);
        const qreal ratio = contrastRatio(foreground, background);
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
        QCOMPARE(qRound(contrastRatio(a, b) * 100), qRound(ratio * 100));
        QCOMPARE(contrastRatio(b, a), contrastRatio(a, b));
    }
};

QTEST_APPLESS_MAIN(tst_ThemePalette)
#include "tst_themepalette.moc"
