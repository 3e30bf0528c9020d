/*
 * Checks SizeClass's static functions against table rows, with no window involved. devices_data
 * lists phone and tablet windows upright and sideways. devices checks that the horizontal class
 * comes from the width, and that the vertical class and barHeight come from the height alone. The
 * other two pairs check sideBySide, margin and spacing on the area left for content. Each _data
 * slot declares columns that its namesake reads by name through QFETCH and QTEST, so the names and
 * types on both sides must match exactly.
 */
#include "look/SizeClass.h"

#include <QtTest>

// The size classes of the devices the app is for, upright and sideways.
class tst_SizeClass : public QObject
{
    Q_OBJECT

private slots:
    void devices_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<SizeClass::Class>("horizontal");
        QTest::addColumn<SizeClass::Class>("vertical");
        QTest::addColumn<qreal>("barHeight");

        const auto compact = SizeClass::Compact;
        const auto regular = SizeClass::Regular;
        QTest::newRow("smallest phone upright") << QSize(320, 568) << compact << regular << 56.0;
        QTest::newRow("large phone upright") << QSize(430, 932) << compact << regular << 56.0;
        // barHeight follows the vertical class in every row: a compact height, such as 320 or 430
        // here, gives 48, and a regular height gives 56.
        QTest::newRow("smallest phone sideways") << QSize(568, 320) << compact << compact << 48.0;
        QTest::newRow("large phone sideways") << QSize(932, 430) << regular << compact << 48.0;
        QTest::newRow("tablet upright") << QSize(768, 1024) << regular << regular << 56.0;
        QTest::newRow("large tablet sideways") << QSize(1366, 1024) << regular << regular << 56.0;
        // These two rows straddle the thresholds. 599 wide and 479 tall are both compact, while
        // 600 and 480 are both regular, so moving either boundary by one breaks a row.
        QTest::newRow("just compact") << QSize(599, 479) << compact << compact << 48.0;
        QTest::newRow("just regular") << QSize(600, 480) << regular << regular << 56.0;
    }

    void devices()
    {
        QFETCH(QSize, window);
        QTEST(SizeClass::horizontal(window.width()), "horizontal");
        QTEST(SizeClass::vertical(window.height()), "vertical");
        QTEST(SizeClass::barHeight(window.height()), "barHeight");
    }

    void sideBySideOnlyWhenWiderThanTall_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("phone upright") << QSizeF(320, 464) << false;
        QTest::newRow("phone sideways") << QSizeF(568, 224) << true;
        QTest::newRow("square") << QSizeF(500, 500) << false;
        QTest::newRow("tablet sideways") << QSizeF(1366, 920) << true;
        // A zero height, as before layout, must not count as wider than tall, even though 420 is
        // greater than 0.
        QTest::newRow("not laid out yet") << QSizeF(420, 0) << false;
    }

    void sideBySideOnlyWhenWiderThanTall()
    {
        QFETCH(QSizeF, area);
        // QTEST compares the returned value with the current row's column of that name and reports
        // both values on a mismatch.
        QTEST(SizeClass::sideBySide(area.width(), area.height()), "sideBySide");
    }

    void marginsGrowWithTheRoom_data()
    {
        QTest::addColumn<QSizeF>("area");
        QTest::addColumn<qreal>("margin");
        QTest::addColumn<qreal>("spacing");
        // margin depends on both sides: a compact height of 334 gives 8 even with 932 of width, a
        // compact width with a tall area gives 16, and regular gives 24. spacing reads only the
        // height, giving 4 for 334 and 8 otherwise.
        QTest::newRow("compact height") << QSizeF(932, 334) << 8.0 << 4.0;
        QTest::newRow("compact width") << QSizeF(430, 828) << 16.0 << 8.0;
        QTest::newRow("regular") << QSizeF(1024, 664) << 24.0 << 8.0;
    }

    void marginsGrowWithTheRoom()
    {
        QFETCH(QSizeF, area);
        QTEST(SizeClass::margin(area.width(), area.height()), "margin");
        QTEST(SizeClass::spacing(area.height()), "spacing");
    }
};

QTEST_APPLESS_MAIN(tst_SizeClass)
#include "tst_sizeclass.moc"
