// Pictures of the input page, a solution, its share sheet, the side menu and
// a history with several problems, as the launched app draws them, for
// review and for docs/:
//   navigation_pictures OUTDIR WIDTHxHEIGHT light|dark
// writes OUTDIR/{input,solution,share,menu,history}-APPEARANCE-WxH.png.
#include "LaunchedApp.h"
#include "QmlPlugins.h"
#include "history/CalcManager.h"
#include "localization/LocalizedText.h"
#include "look/ColorManager.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Waits for a frame and then 400 ms more so that any slide has ended before the grab. A failed
// save prints the path and returns false, and main then exits with 1.
bool save(const LaunchedApp &app, const QString &path)
{
    app.waitForFrame();
    QTest::qWait(400); // slides over
    if (app.window()->grabWindow().save(path))
        return true;
    std::fprintf(stderr, "Could not write %s\n", qPrintable(path));
    return false;
}

void storeProblems()
{
    // The three input names in the current language, used as the names of each problem's two given
    // inputs.
    const QString part = localizedText(QStringLiteral("UIKZpart"));
    const QString whole = localizedText(QStringLiteral("UIKZwhole"));
    const QString percent = localizedText(QStringLiteral("UIKZpercent"));
    // Six problems, each with its LaTeX text and two inputs, so the history screen shows several
    // rows.
    const struct {
        const char *latex;
        Calculation::InputParameters inputs;
    } problems[] = {
        {"\\frac{1}{?} = \\frac{44}{100\\%}", {{part, "1"}, {percent, "44"}}},
        {"\\frac{?}{250} = \\frac{12.5}{100\\%}", {{whole, "250"}, {percent, "12.5"}}},
        {"\\frac{3}{4} = \\frac{?}{100\\%}", {{part, "3"}, {whole, "4"}}},
        {"\\frac{2\\pi}{?} = \\frac{25}{100\\%}", {{part, "2\u03c0"}, {percent, "25"}}},
        {"\\frac{-15}{60} = \\frac{?}{100\\%}", {{part, "-15"}, {whole, "60"}}},
        {"\\frac{?}{1999.99} = \\frac{19}{100\\%}", {{whole, "1999.99"}, {percent, "19"}}},
    };
    // Stored before the app launches, so the history shows them from the start.
    for (const auto &problem : problems)
        CalcManager::shared().addCalculation(
            Calculation(QString::fromUtf8(problem.latex), problem.inputs, {}, {{QStringLiteral("appKey"), QStringLiteral("KZ")}}),
            true);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // A missing argument gives an empty string, which splits into one part, so the usage check
    // below fails.
    const QStringList size = arguments.value(2).split(QLatin1Char('x'));
    const QString appearance = arguments.value(3);
    // Exactly three arguments must follow the program name. Exit code 2 marks bad usage, and 1
    // marks a failed step.
    if (arguments.size() != 4 || size.size() != 2 || (appearance != u"light" && appearance != u"dark")) {
        std::fprintf(stderr, "usage: navigation_pictures OUTDIR WIDTHxHEIGHT light|dark\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    // For example, dark with 390x844 gives "dark-390x844.png", so the pictures are named
    // input-dark-390x844.png and so on.
    const QString suffix = QStringLiteral("%1-%2.png").arg(appearance, arguments.at(2));

    QTemporaryDir folder;
    // Prepared before the problems are stored, so they go into the temporary folder and not real
    // data.
    LaunchedApp::prepare(folder.path());
    ColorManager::setAppearance(appearance == u"dark" ? ColorManager::Appearance::Dark : ColorManager::Appearance::Light);
    storeProblems();
    LaunchedApp app;
    // Resized after the launch, and waitForFrame lets the new size be drawn before the first
    // picture.
    app.window()->resize(size.at(0).toInt(), size.at(1).toInt());
    app.waitForFrame();
    if (!save(app, out.filePath(QStringLiteral("input-") + suffix)))
        return 1;

    // A solution, then its share sheet (after the notice about the picture).
    QObject *screen = app.item(QStringLiteral("calculateViewController"))->property("controller").value<QObject *>();
    // The texts are set on the fields directly rather than typed.
    screen->property("aTextField").value<QObject *>()->setProperty("text", QStringLiteral("0.5π"));
    screen->property("bTextField").value<QObject *>()->setProperty("text", QStringLiteral("6/8"));
    app.click(QStringLiteral("calculateButton"));
    // The rendered solution and its share button must both be present before the picture is taken.
    if (!QTest::qWaitFor([&] { return app.item(QStringLiteral("mathLabel")) && app.item(QStringLiteral("shareButton")); })
        || !save(app, out.filePath(QStringLiteral("solution-") + suffix)))
        return 1;
    app.click(QStringLiteral("shareButton"));
    // Sharing first shows a notice. Its first action is clicked after 300 ms, once the notice has
    // appeared.
    if (!QTest::qWaitFor([&] { return app.item(QStringLiteral("alertAction0")) != nullptr; }))
        return 1;
    QTest::qWait(300);
    app.click(QStringLiteral("alertAction0"));
    if (!QTest::qWaitFor([&] { return app.item(QStringLiteral("copyButton")) != nullptr; })
        || !save(app, out.filePath(QStringLiteral("share-") + suffix)))
        return 1;
    // Escape closes the share sheet, and waiting for copyButton to vanish keeps the sheet out of
    // the menu picture.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !app.item(QStringLiteral("copyButton")); }))
        return 1;

    if (!app.openMenu() || !save(app, out.filePath(QStringLiteral("menu-") + suffix)))
        return 1;
    // Row 1 of section 0 leads to the history. The picture waits until that screen is shown and
    // all transitions have ended.
    if (!app.chooseMenuRow(0, 1) || !QTest::qWaitFor([&] { return app.historyScreen() && app.settled(); }))
        return 1;
    return save(app, out.filePath(QStringLiteral("history-") + suffix)) ? 0 : 1;
}
