/*
 * Exercises MathLabel, an item that typesets a LaTeX string, both inside a window and on its own.
 * sizesAndDrawsInAWindow creates the label from QML, grabs the window and counts dark pixels to
 * check that ink lands inside the insets. It then checks that implicit size follows the font size
 * and the formula. fitsItsMaximumWidth sets maximumWidth and expects the label to break into lines
 * at its own size first. It shrinks typesetFontSize only for a piece that cannot break, and never
 * below minimumFontSize.
 */
#include "MathLabel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// The statically linked plugin is imported so that the engine can resolve the module imported by
// the component source below.
Q_IMPORT_QML_PLUGIN(Ovra_MathTypePlugin)

class TestMathLabel : public QObject
{
    Q_OBJECT

private slots:
    void sizesAndDrawsInAWindow();
    void fitsItsMaximumWidth();
};

void TestMathLabel::sizesAndDrawsInAWindow()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Ovra.MathType
        MathLabel {
            objectName: "label"
            latex: "\\frac{20}{W} = \\frac{25}{100}"
            fontSize: 30
            textColor: "#202020"
            topInset: 0; leftInset: 50; bottomInset: 20; rightInset: 80
        })", QUrl());
    QScopedPointer<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(600, 200);
    auto *label = qobject_cast<MathLabel *>(object.get());
    QVERIFY(label);
    label->setParentItem(window.contentItem());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Implicit size is the formula plus the insets.
    const qreal width = label->implicitWidth();
    const qreal height = label->implicitHeight();
    // 130 is leftInset 50 plus rightInset 80, and 20 is the bottom inset, so the formula alone
    // must be wider than 100 and taller than 50.
    QVERIFY(width > 130 + 100);
    QVERIFY(height > 20 + 50);
    QCOMPARE(label->width(), width);
    // The baseline must fall inside the label and above the bottom inset.
    QVERIFY(label->baselineOffset() > 0 && label->baselineOffset() < height - 20);

    const QImage shot = window.grabWindow();
    // Counts pixels darker than mid-grey, which on the white window can only be the drawn formula.
    auto inkIn = [&](QRect r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(shot.pixel(x, y)) < 128;
        return n;
    };
    // The grab is in device pixels, so item coordinates are scaled by the image-to-window width
    // ratio; a 1200-pixel grab of the 600-wide window gives 2.
    const qreal ratio = qreal(shot.width()) / window.width();
    auto device = [&](QRectF r) {
        return QRect(int(r.left() * ratio), int(r.top() * ratio), int(r.width() * ratio),
                     int(r.height() * ratio));
    };
    // The ink area starts at leftInset 50, spans width − 130 (the formula without its insets) and
    // ends above the bottom inset.
    QVERIFY(inkIn(device(QRectF(50, 0, width - 130, height - 20))) > 100);
    // The checked strips stop 2 short of the insets, at 48 instead of 50 and 78 instead of 80, so
    // antialiased formula edges are not counted.
    QCOMPARE(inkIn(device(QRectF(0, 0, 48, height))), 0);                     // left inset
    QCOMPARE(inkIn(device(QRectF(width - 78, 0, 78, height))), 0);             // right inset

    // Size follows the font size and the formula; the empty string draws nothing.
    label->setFontSize(60);
    // The new whole width, insets included, is compared with twice the formula's width at size 30.
    QVERIFY(label->implicitWidth() > 2 * (width - 130));
    label->setLatex(QString());
    // With no latex only the insets are left: 50 + 80 wide and 0 + 20 tall.
    QCOMPARE(label->implicitWidth(), 130.0);
    QCOMPARE(label->implicitHeight(), 20.0);
}

void TestMathLabel::fitsItsMaximumWidth()
{
    MathLabel label;
    label.setLatex(QStringLiteral("20 = \\frac{25}{100}\\cdot w\\quad | \\cdot 100 : 25"));
    label.setLeftInset(16);
    label.setRightInset(16);
    const QSizeF natural(label.implicitWidth(), label.implicitHeight());
    // The spy counts how often the label's typeset size changes; breaking into lines alone must
    // not change it.
    QSignalSpy sizeChanges(&label, &MathLabel::typesetFontSizeChanged);

    // Narrower: broken into lines at its own size, insets included in the width.
    label.setMaximumWidth(natural.width() * 0.75);
    QVERIFY(label.implicitWidth() <= natural.width() * 0.75);
    QVERIFY(label.implicitHeight() > 1.5 * natural.height());
    QCOMPARE(label.typesetFontSize(), label.fontSize());
    QCOMPARE(sizeChanges.count(), 0);

    // A piece with no break point left shrinks, down to the minimum size only.
    label.setLatex(QStringLiteral("123456789"));
    // 32 is the two 16-wide insets, so digits is the number's own width.
    const qreal digits = label.implicitWidth() - 32;
    label.setMinimumFontSize(15);
    label.setMaximumWidth(32 + digits * 0.9 + 1);
    QVERIFY(label.implicitWidth() <= 32 + digits * 0.9 + 1);
    // A maximum of nine tenths of the number's width, plus one unit to allow for rounding, brings
    // the typeset size to about 18.
    QVERIFY(qAbs(label.typesetFontSize() - 18) < 0.2);
    label.setMaximumWidth(32 + digits / 2);
    // Half the width would need half the size, which is below the minimum of 15, so the size stops
    // at 15 and the label stays wider than its maximum.
    QCOMPARE(label.typesetFontSize(), 15.0);
    QVERIFY(label.implicitWidth() > label.maximumWidth());
    // Two changes were signalled: one to about 18, then one to 15.
    QCOMPARE(sizeChanges.count(), 2);

    // No maximum: as wide as the formula again.
    label.setMaximumWidth(0);
    QCOMPARE(label.typesetFontSize(), label.fontSize());
    QCOMPARE(label.implicitWidth(), 32 + digits);
}

QTEST_MAIN(TestMathLabel)
#include "tst_mathlabel.moc"
