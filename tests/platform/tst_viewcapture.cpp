/*
 * Checks ViewCapture against a real QQuickView: stitchVertically is tested on plain filled images,
 * and the two asynchronous capture calls go through waitFor, which turns their completion callback
 * into a blocking call. The list test scrolls a 30-row ListView, crops part of its header, then
 * grabs the whole list. It checks picture sizes scaled by the window's device pixel ratio, row
 * colours, and that the scroll position is back where it was afterwards.
 */
#include "platform/ViewCapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

// Pictures of items and of a whole list, grabbed from a real window.
class tst_ViewCapture : public QObject
{
    Q_OBJECT

private:
    // Runs the capture with a callback that stores the image and sets a flag, then spins the event
    // loop through QTest::qWaitFor for up to 10 seconds; on timeout it only warns and returns the
    // still-null image, so the caller's size comparison is what fails.
    static QImage waitFor(std::function<void(ViewCapture::Done)> capture)
    {
        bool finished = false;
        QImage result;
        capture([&](const QImage &image) {
            result = image;
            finished = true;
        });
        if (!QTest::qWaitFor([&] { return finished; }, 10000))
            qWarning("capture did not finish");
        return result;
    }

    // Solid-colour image in a format with an alpha channel, used as stitching input.
    static QImage filled(int width, int height, Qt::GlobalColor color)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }

private slots:
    void stitchVertically()
    {
        // Stitching an empty list gives a null image.
        QVERIFY(ViewCapture::stitchVertically({}).isNull());

        // The width is the widest input (20) and the height is the sum (5 + 7 = 12); the red 10x5
        // image sits at the top left and the blue one starts at y = 5, so (15, 8) falls inside
        // blue.
        const QImage stitched = ViewCapture::stitchVertically({filled(10, 5, Qt::red), filled(20, 7, Qt::blue)});
        QCOMPARE(stitched.size(), QSize(20, 12));
        QCOMPARE(stitched.pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(stitched.pixelColor(15, 2).alpha(), 0); // beside a narrower image: transparent
        QCOMPARE(stitched.pixelColor(15, 8), QColor(Qt::blue));
    }

    void pictureOfAnItemAndOfAWholeList()
    {
        QQuickView view;
        // Lets the view size the ListView to the window.
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        QQmlComponent component(view.engine());
        // A 25 px header, 30 rows of 40 px whose red channel rises from 0 at index 0 to 1 at index
        // 29, and a 15 px footer; the list is 200 px tall, so most rows lie outside the window.
        component.setData("import QtQuick\n"
                          "ListView {\n"
                          "width: 120; height: 200\n"
                          "model: 30\n"
                          "header: Rectangle { objectName: \"header\"; width: 120; height: 25; color: \"#00ff00\" }\n"
                          "footer: Rectangle { width: 120; height: 15; color: \"#0000ff\" }\n"
                          "delegate: Rectangle {\n"
                          "width: 120; height: 40\n"
                          "color: Qt.rgba(index / 29, 0, 0, 1)\n"
                          "}\n"
                          "}\n", QUrl());
        auto *list = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(list, qPrintable(component.errorString()));
        view.setContent(QUrl(), &component, list);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Scrolling 100 px means the full capture must cover content scrolled out of view; the
        // value read back is what must be restored afterwards.
        list->setProperty("contentY", 100.0);
        const qreal contentY = list->property("contentY").toReal();

        auto *header = list->findChild<QQuickItem *>(QStringLiteral("header"));
        QVERIFY(header);
        // The crop rectangle is in the header's logical coordinates, while the picture is in
        // device pixels, hence the ratio in the size check.
        const QImage headerPicture = waitFor([&](auto done) {
            ViewCapture::screenshotForCroppingRect(header, QRectF(50, 50, 60, 10), done);
        });
        QCOMPARE(headerPicture.size(), QSize(60, 10) * view.effectiveDevicePixelRatio());
        QCOMPARE(headerPicture.pixelColor(1, 1), QColor(0, 255, 0));

        const QImage whole = waitFor([&](auto done) { ViewCapture::fullScreenshot(list, done); });
        // Header and rows, without the footer.
        QCOMPARE(whole.size(), QSize(120, 25 + 30 * 40) * view.effectiveDevicePixelRatio());
        // (60, 10) lies inside the 25 px header.
        QCOMPARE(whole.pixelColor(60, 10), QColor(0, 255, 0));
        for (int row : {0, 14, 29})
            QCOMPARE(whole.pixelColor(60, 25 + row * 40 + 20).red(), qRound(row / 29.0 * 255));
        // The bottom pixel row belongs to row 29, pure red, which shows that no footer pixels
        // follow.
        QCOMPARE(whole.pixelColor(60, whole.height() - 1), QColor(255, 0, 0));
        // The full capture must leave the scroll position unchanged.
        QCOMPARE(list->property("contentY").toReal(), contentY);
    }
};

QTEST_MAIN(tst_ViewCapture)
#include "tst_viewcapture.moc"
