// The input and result pages on every phone and tablet size, upright and
// sideways: nothing cut off, nothing overlapping, touch targets kept, and
// the error message clear of every key and field.
#include "AppWindow.h"
#include "QmlPlugins.h"
#include "calculate/CalculateViewController.h"
#include "history/CalcManager.h"
#include "look/ColorManager.h"
#include "look/SizeClass.h"
#include "look/ViewManager.h"
#include "solution/SolutionViewController.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Every key of the keypad plus delete and calculate; each must lie inside the window, overlap
// nothing and be large enough to tap.
const QStringList keyNames{
    QStringLiteral("key0"), QStringLiteral("key1"), QStringLiteral("key2"), QStringLiteral("key3"),
    QStringLiteral("key4"), QStringLiteral("key5"), QStringLiteral("key6"), QStringLiteral("key7"),
    QStringLiteral("key8"), QStringLiteral("key9"), QStringLiteral("keySlash"), QStringLiteral("keyPi"),
    QStringLiteral("keySign"), QStringLiteral("keyDot"), QStringLiteral("keyE"), QStringLiteral("deleteButton"),
    QStringLiteral("calculateButton")};
const QStringList fieldNames{QStringLiteral("field1"), QStringLiteral("field2"), QStringLiteral("field3"),
                             QStringLiteral("field4")};
// Top bar and tab controls, checked for tap size along with the keys.
const QStringList barNames{QStringLiteral("menuButton"), QStringLiteral("toolbarRemoveButton"),
                           QStringLiteral("tabButton0"), QStringLiteral("tabButton1")};

QRectF sceneRect(const QQuickItem *item)
{
    // The item's own rectangle in window coordinates, so items with different parents can be
    // compared.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// Touching edges do not count as overlapping.
bool overlap(const QRectF &a, const QRectF &b)
{
    // Each rectangle shrinks by half a pixel per side, so overlaps under 1 px are ignored: a right
    // edge at 100.3 and a left edge at 99.5 become 99.8 and 100.0, which do not meet.
    return a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(b.adjusted(0.5, 0.5, -0.5, -0.5));
}

QString describe(const QString &name, const QRectF &rect)
{
    // Failure text such as "key5 at 10,400 80x60".
    return QStringLiteral("%1 at %2,%3 %4x%5").arg(name).arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

class TestScreenSizes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inputPageFitsEverySize_data();
    void inputPageFitsEverySize();
    void errorMessageCoversNoKeyOrField_data();
    void errorMessageCoversNoKeyOrField();
    void resultPageKeepsAReadableMeasure_data();
    void resultPageKeepsAReadableMeasure();

private:
    static void addSizes();
    void resizeTo(const QSize &size);
    QMap<QString, QRectF> controlRects(const QStringList &names) const;

    // One window per data row, built in init and destroyed in cleanup.
    std::unique_ptr<AppWindow> app;
};

void TestScreenSizes::init()
{
    // Cleared before the window is built, so no calculation left by an earlier row shapes the new
    // window.
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    app = std::make_unique<AppWindow>();
    QVERIFY(app->window());
}

void TestScreenSizes::cleanup()
{
    // The next row's init builds a fresh window rather than reusing one resized for an earlier
    // row.
    app.reset();
}

void TestScreenSizes::addSizes()
{
    // Twelve sizes, with phones and tablets both upright and sideways; the data tags also name the
    // saved pictures.
    QTest::addColumn<QSize>("size");
    QTest::newRow("phone-portrait-320x568") << QSize(320, 568);
    QTest::newRow("phone-portrait-375x667") << QSize(375, 667);
    QTest::newRow("phone-portrait-390x844") << QSize(390, 844);
    QTest::newRow("phone-portrait-430x932") << QSize(430, 932);
    QTest::newRow("phone-landscape-568x320") << QSize(568, 320);
    QTest::newRow("phone-landscape-667x375") << QSize(667, 375);
    QTest::newRow("phone-landscape-740x360") << QSize(740, 360);
    QTest::newRow("phone-landscape-932x430") << QSize(932, 430);
    QTest::newRow("tablet-portrait-768x1024") << QSize(768, 1024);
    QTest::newRow("tablet-portrait-1024x1366") << QSize(1024, 1366);
    QTest::newRow("tablet-landscape-1024x768") << QSize(1024, 768);
    QTest::newRow("tablet-landscape-1366x1024") << QSize(1366, 1024);
}

void TestScreenSizes::resizeTo(const QSize &size)
{
    app->resize(size);
    // Waits until the current page reports shown after the resize, so nothing is measured in the
    // middle of a layout pass.
    QTRY_VERIFY(app->showsPage(app->currentPage()));
}

QMap<QString, QRectF> TestScreenSizes::controlRects(const QStringList &names) const
{
    QMap<QString, QRectF> rects;
    for (const QString &name : names) {
        // A missing or hidden control only warns and is left out; callers compare the map size
        // with the name count, so it fails there, and the warning names it.
        QQuickItem *item = app->item(name);
        if (!item || !item->isVisible())
            qWarning() << "No visible" << name;
        else
            rects.insert(name, sceneRect(item));
    }
    return rects;
}

void TestScreenSizes::inputPageFitsEverySize_data()
{
    addSizes();
}

void TestScreenSizes::inputPageFitsEverySize()
{
    QFETCH(QSize, size);
    resizeTo(size);

    const QRectF window(QPointF(0, 0), size);
    // 17 keys, 4 fields, 4 bar controls and the fill-in label: 26 rectangles.
    const QMap<QString, QRectF> rects = controlRects(keyNames + fieldNames + barNames + QStringList{QStringLiteral("fillInLabel")});
    QCOMPARE(rects.size(), keyNames.size() + fieldNames.size() + barNames.size() + 1);
    // The inner loop starts after the outer entry, so each pair is checked once: 325 pairs for 26
    // rectangles.
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        QVERIFY2(window.contains(it.value()), qPrintable(describe(it.key(), it.value()) + QStringLiteral(" is cut off")));
        for (auto other = std::next(it); other != rects.cend(); ++other) {
            QVERIFY2(!overlap(it.value(), other.value()),
                     qPrintable(describe(it.key(), it.value()) + QStringLiteral(" overlaps ")
                                + describe(other.key(), other.value())));
        }
    }
    for (const QString &name : keyNames + barNames) {
        // Only keys and bar controls must reach the minimum touch size; fields and the label do
        // not.
        QVERIFY2(rects[name].width() >= SizeClass::minimumTouchTarget()
                     && rects[name].height() >= SizeClass::minimumTouchTarget(),
                 qPrintable(describe(name, rects[name]) + QStringLiteral(" is too small to tap")));
    }
    // Held sideways, the bars leave the page all but 64 px of the height.
    QQuickItem *page = app->item(QStringLiteral("calculateViewController"));
    // Applies whenever the height falls in the compact vertical class; the page's top must then
    // sit at most 64 px down.
    if (SizeClass::vertical(size.height()) == SizeClass::Compact)
        QVERIFY2(sceneRect(page).top() <= 64, qPrintable(describe(QStringLiteral("input page"), sceneRect(page))));
    // The tab titles show whole, in the tab bar or in the top bar.
    for (const QString &name : {QStringLiteral("tabButton0"), QStringLiteral("tabButton1")}) {
        // The tab's contentItem is its text, whose truncated flag shows whether it was cut short.
        QQuickItem *label = app->item(name)->property("contentItem").value<QQuickItem *>();
        QVERIFY2(!label->property("truncated").toBool(), qPrintable(name + QStringLiteral(" is cut short")));
    }
    // A wide calculate key (tablets, phones upright) says what it does beside its check mark.
    QQuickItem *title = AppWindow::itemIn(app->item(QStringLiteral("calculateButton")), QStringLiteral("keyTitle"));
    // The title is required only when the calculate key is at least 200 px wide, and it must then
    // lie inside the key.
    if (rects[QStringLiteral("calculateButton")].width() >= 200) {
        QVERIFY(title && title->isVisible());
        QVERIFY(rects[QStringLiteral("calculateButton")].contains(sceneRect(title)));
    }
    // Width of at least 600 and taller than wide matches the 768x1024 and 1024x1366 rows, which
    // need the title whatever the key's width.
    if (size.width() >= 600 && size.height() > size.width())
        QVERIFY2(title && title->isVisible(), "an upright tablet's calculate key has its title");

    // Every field shows its whole label, once it has floated up.
    for (const QString &name : fieldNames) {
        QQuickItem *label = AppWindow::itemIn(app->item(name), QStringLiteral("placeholder"));
        // Retried because the labels float up over time; each must end no further right than its
        // own field.
        QTRY_VERIFY2(!label->property("truncated").toBool() && sceneRect(label).right() <= rects[name].right(),
                     qPrintable(describe(name + QStringLiteral("'s label"), sceneRect(label)) + QStringLiteral(" is cut off in ")
                                + describe(name, rects[name])));
    }
    QTest::qWait(300); // pictures for review, once the labels have floated
    // Saved in the working folder, for example input-phone-portrait-320x568.png.
    QVERIFY(app->window()->grabWindow().save(QStringLiteral("input-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
}

void TestScreenSizes::errorMessageCoversNoKeyOrField_data()
{
    addSizes();
}

void TestScreenSizes::errorMessageCoversNoKeyOrField()
{
    QFETCH(QSize, size);
    resizeTo(size);

    // Twice: the second message replaces the first instead of stacking.
    app->click(QStringLiteral("calculateButton"));
    // The second click comes while the first message is still shown.
    app->click(QStringLiteral("calculateButton"));
    QQuickItem *toast = ViewManager::shownToast();
    QVERIFY(toast);
    int toasts = 0;
    // Walks every item under the window's content item and counts those whose class name starts
    // with ToastLabel; a bool adds 0 or 1.
    QList<QQuickItem *> pending{app->window()->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeLast();
        toasts += QByteArray(item->metaObject()->className()).startsWith("ToastLabel");
        pending += item->childItems();
    }
    QCOMPARE(toasts, 1);

    // Once the page has made room for it: clear of every control, the top
    // bar's title and the tabs, and every control still inside the window.
    QTRY_VERIFY(app->showsPage(0));
    QTest::qWait(50);
    const QRectF window(QPointF(0, 0), size);
    const QRectF message = sceneRect(toast);
    QVERIFY(window.contains(message));
    // The title joins the checked controls here, and the fill-in label is not among them: 26
    // names.
    const QStringList controls = keyNames + fieldNames + barNames + QStringList{QStringLiteral("toolbarTitle")};
    const QMap<QString, QRectF> rects = controlRects(controls);
    QCOMPARE(rects.size(), controls.size());
    for (auto it = rects.cbegin(); it != rects.cend(); ++it) {
        QVERIFY2(!overlap(message, it.value()), qPrintable(QStringLiteral("the message covers ") + describe(it.key(), it.value())));
        QVERIFY2(window.contains(it.value()), qPrintable(describe(it.key(), it.value()) + QStringLiteral(" is pushed out")));
    }
    // It reads in the look it is shown in.
    QCOMPARE(toast->property("color").value<QColor>(), ColorManager::overlayTextColor());
}

void TestScreenSizes::resultPageKeepsAReadableMeasure_data()
{
    addSizes();
}

void TestScreenSizes::resultPageKeepsAReadableMeasure()
{
    QFETCH(QSize, size);
    // Values are set on the fields directly rather than typed, then calculated.
    app->calculate()->aTextField()->setText(QStringLiteral("25"));
    app->calculate()->bTextField()->setText(QStringLiteral("200"));
    app->click(QStringLiteral("calculateButton"));
    QTRY_VERIFY(app->showsPage(1));
    // Resized only once the result page is showing, so its layout is measured at the new size.
    resizeTo(size);

    QQuickItem *table = app->item(QStringLiteral("tableView"));
    const QRectF steps = sceneRect(table);
    // The steps table never grows past the readable width, even on the widest tablet.
    QVERIFY(steps.width() <= SizeClass::readableWidth());
    QVERIFY(QRectF(QPointF(0, 0), size).contains(steps));
    // The steps stand in the middle; the share button beside them, inside the window.
    const QRectF share = sceneRect(app->item(QStringLiteral("shareButton")));
    QVERIFY(QRectF(QPointF(0, 0), size).contains(share));
    QVERIFY(!overlap(share, steps));
    QVERIFY(share.width() >= SizeClass::minimumTouchTarget());
    const qreal freeLeft = steps.left();
    const qreal freeRight = size.width() - share.right();
    // The free space left of the table and right of the share button may differ by at most the
    // button's width plus 4 px: at width 1024, a table starting at 200 and a button ending at 850
    // leave 200 and 174, a difference of 26.
    QVERIFY2(qAbs(freeLeft - freeRight) <= share.width() + 4,
             qPrintable(QStringLiteral("%1 free on the left, %2 on the right").arg(freeLeft).arg(freeRight)));
    // The picture waits until mathLabel exists.
    QTRY_VERIFY(app->item(QStringLiteral("mathLabel")));
    QVERIFY(app->window()->grabWindow().save(QStringLiteral("result-%1.png").arg(QString::fromLatin1(QTest::currentDataTag()))));
}

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    // One settings folder serves the whole run, and no locale is passed, so the default lookup
    // applies.
    AppWindow::prepareProcess(settings.path());
    TestScreenSizes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screensizes.moc"
