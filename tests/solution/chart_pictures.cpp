// Pictures of the chart row under a solution, for review and for docs/:
//   chart_pictures OUTDIR light|dark
// writes OUTDIR/chart-PART-of-WHOLE-APPEARANCE-WxH.png for 25 of 200 and
// 300 of 200 on a small phone (320x568) and a tablet (1024x1366).
#include "AppWindow.h"
#include "QmlPlugins.h"
#include "history/CalcManager.h"
#include "look/ColorManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Turns a digit string into the object names of its keypad keys, one per character, so "300" gives
// key3, key0, key0.
QStringList keys(const QString &digits)
{
    QStringList names;
    for (const QChar digit : digits)
        names.append(QStringLiteral("key") + digit);
    return names;
}

// Draws one picture in a fresh AppWindow of the given size: part goes into field1, whole into
// field2, and the percentage is left for the calculation. Returns false if the solution page with
// its chart cell does not show up within qWaitFor's default wait, or if the file cannot be
// written.
bool picture(const QString &path, const QSize &size, const QString &part, const QString &whole)
{
    // A fresh page, not the last problem's fields.
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    AppWindow app;
    app.resize(size);
    app.click(QStringLiteral("field1"));
    app.clickKeys(keys(part));
    app.click(QStringLiteral("field2"));
    app.clickKeys(keys(whole));
    app.click(QStringLiteral("calculateButton"));
    if (!QTest::qWaitFor([&] { return app.showsPage(1) && app.item(QStringLiteral("chartCell")); }))
        return false;
    // The chart row in view, with the last steps above it.
    QQuickItem *table = app.item(QStringLiteral("tableView"));
    QQuickItem *cell = app.item(QStringLiteral("chartCell"));
    QQuickItem *content = table->property("contentItem").value<QQuickItem *>();
    const qreal rowBottom = cell->mapToItem(content, QPointF(0, cell->height())).y();
    // Scrolls so the chart row's bottom sits 24 points above the view's lower edge, with earlier
    // steps filling the space above it. For rowBottom 900 in a 500-high table, top is 424. A short
    // solution gives a negative value, and the clamp keeps the view at the start. originY is added
    // because contentY is measured from the content's origin, not from zero.
    const qreal top = std::max(0.0, rowBottom - table->height() + 24);
    table->setProperty("contentY", top + table->property("originY").toReal());
    // Gives the scroll time to settle and the frame time to redraw before the grab.
    QTest::qWait(300);
    if (app.window()->grabWindow().save(path))
        return true;
    std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString appearance = arguments.value(2);
    // Exit code 2 means bad arguments and 1 means a failed picture.
    if (arguments.size() != 3 || (appearance != u"light" && appearance != u"dark")) {
        std::fprintf(stderr, "usage: chart_pictures OUTDIR light|dark\n");
        return 2;
    }
    QTemporaryDir settings;
    // Settings live in a temporary folder removed on exit, so stored state from earlier runs
    // cannot change the pictures.
    AppWindow::prepareProcess(settings.path());
    ColorManager::setAppearance(appearance == u"dark" ? ColorManager::Appearance::Dark : ColorManager::Appearance::Light);
    const QDir out(arguments.at(1));
    // Two sizes times two problems: four files per run.
    for (const QSize size : {QSize(320, 568), QSize(1024, 1366)}) {
        for (const auto &[part, whole] : {std::pair(QStringLiteral("25"), QStringLiteral("200")),
                                          std::pair(QStringLiteral("300"), QStringLiteral("200"))}) {
            const QString name = QStringLiteral("chart-%1-of-%2-%3-%4x%5.png")
                                     .arg(part, whole, appearance).arg(size.width()).arg(size.height());
            if (!picture(out.filePath(name), size, part, whole))
                return 1;
        }
    }
    return 0;
}
