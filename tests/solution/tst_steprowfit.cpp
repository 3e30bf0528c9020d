// Every step of a corpus of solutions, in every language, in the step rows of
// a real window as wide as small and large phones: each formula fits its row
// (nothing to scroll sideways) at no less than the smallest formula size, and
// each row is as tall as its lines. A formula that cannot fit scrolls and shows
// that it goes on. Leaves pictures of a long solution on the smallest phone in
// the working folder for review (light; dark with OVRA_TEST_APPEARANCE=dark).
#include "AppWindow.h"
#include "SolutionCorpus.h"
#include "calculate/CalculateViewController.h"
#include "history/CalcManager.h"
#include "localization/AppLanguage.h"
#include "look/ColorManager.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// One window serves all test functions: each one resizes it and calls showSolution, which replaces
// the steps left by the previous one.
class TestStepRowFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyStepFitsItsRow_data();
    void everyStepFitsItsRow();
    void formulaTooWideScrollsAndSaysSo();
    void picturesOfALongSolution();
    void cleanupTestCase();

private:
    QQuickItem *row(int index) const;

    QHash<QString, QList<SolutionStep>> m_steps; // every problem's steps, by language
    std::unique_ptr<AppWindow> m_app;
};

void TestStepRowFit::initTestCase()
{
    // Solves every corpus problem in each supported language and appends all of a language's steps
    // into one long list. A problem that yields no steps fails the setup with its name.
    // OVRA_PERCENT_PATH must be a string literal macro, since it goes into QStringLiteral.
    for (const QString &language : AppLanguage::supported()) {
        for (const SolutionCorpus::Problem &problem : SolutionCorpus::problems()) {
            const QList<SolutionStep> steps =
                SolutionCorpus::solve(QStringLiteral(OVRA_PERCENT_PATH), language, problem);
            QVERIFY2(!steps.isEmpty(), problem.name);
            m_steps[language] += steps;
        }
    }
    // Resets the shared current calculation before the window is built, so the window does not
    // open on a saved solution.
    CalcManager::shared().setCurrentCalculation(std::nullopt);
    m_app = std::make_unique<AppWindow>();
    QVERIFY(m_app->window());
}

void TestStepRowFit::cleanupTestCase()
{
    m_app.reset();
}

void TestStepRowFit::everyStepFitsItsRow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("window");
    for (const QString &language : AppLanguage::supported()) {
        // Three sizes for each language: two portrait phones and one landscape. Row names read
        // like "de 320x568", so a failure names both the language and the size.
        for (const QSize size : {QSize(320, 568), QSize(390, 844), QSize(740, 360)})
            QTest::addRow("%s %dx%d", qPrintable(language), size.width(), size.height())
                << language << size;
    }
}

QQuickItem *TestStepRowFit::row(int index) const
{
    QQuickItem *table = m_app->item(QStringLiteral("tableView"));
    // ListView creates delegates only near the visible area, so the row is first brought fully
    // into view. A delegate counts only if it is visible and its index matches; if none matches,
    // nullptr is returned.
    QMetaObject::invokeMethod(table, "positionViewAtIndex", Q_ARG(int, index),
                              Q_ARG(int, 2 /* ListView.Contain */));
    const QList<QQuickItem *> rows = table->property("contentItem").value<QQuickItem *>()->childItems();
    for (QQuickItem *candidate : rows) {
        if (candidate->objectName() == QLatin1String("solutionStepCell")
            && candidate->property("index").toInt() == index && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

void TestStepRowFit::everyStepFitsItsRow()
{
    QFETCH(QString, language);
    QFETCH(QSize, window);
    m_app->resize(window);
    // A reference into m_steps, valid because the hash is not changed during the test.
    const QList<SolutionStep> &steps = m_steps.value(language);
    m_app->calculate()->showSolution(steps, {}, QString());
    QTRY_VERIFY(m_app->showsPage(1));

    // Faults are gathered rather than failing at the first one, so one run reports every step that
    // does not fit, each with its index and LaTeX.
    QStringList faults;
    for (int i = 0; i < steps.size(); ++i) {
        QQuickItem *cell = row(i);
        QVERIFY2(cell, qPrintable(QStringLiteral("no row %1").arg(i)));
        QQuickItem *scroll = AppWindow::itemIn(cell, QStringLiteral("scrollView"));
        QQuickItem *label = AppWindow::itemIn(cell, QStringLiteral("mathLabel"));
        const QString where = QStringLiteral("step %1 \"%2\"").arg(i).arg(steps[i].value("latexStr"));
        // Three checks per step: content wider than its scroll view, a typeset size below the
        // minimum, and a row shorter than its implicit height.
        if (scroll->property("contentWidth").toReal() > scroll->width())
            faults << QStringLiteral("%1 is %2 px wide in a row of %3 px")
                          .arg(where)
                          .arg(scroll->property("contentWidth").toReal())
                          .arg(scroll->width());
        if (label->property("typesetFontSize").toReal() < label->property("minimumFontSize").toReal())
            faults << QStringLiteral("%1 shrank to %2 px").arg(where).arg(label->property("typesetFontSize").toReal());
        if (cell->height() < cell->implicitHeight())
            faults << QStringLiteral("%1 needs %2 px of height, has %3")
                          .arg(where).arg(cell->implicitHeight()).arg(cell->height());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestStepRowFit::formulaTooWideScrollsAndSaysSo()
{
    // 320 px is the narrowest size used, and the forty digits sit in a single numerator.
    m_app->resize(QSize(320, 568));
    const QString digits = QStringLiteral("1234567890").repeated(4);
    m_app->calculate()->showSolution(
        {{{QStringLiteral("title"), QStringLiteral("Step")},
          {QStringLiteral("latexStr"), QStringLiteral("x = \\frac{%1}{7}").arg(digits)}}},
        {}, QString());
    QTRY_VERIFY(m_app->showsPage(1));
    QQuickItem *cell = row(0);
    QVERIFY(cell);
    QQuickItem *scroll = AppWindow::itemIn(cell, QStringLiteral("scrollView"));
    QQuickItem *label = AppWindow::itemIn(cell, QStringLiteral("mathLabel"));
    QQuickItem *right = AppWindow::itemIn(cell, QStringLiteral("moreRightIndicator"));
    QQuickItem *left = AppWindow::itemIn(cell, QStringLiteral("moreLeftIndicator"));
    // Broken after "=" and shrunk to the smallest size, it is still wider.
    QCOMPARE(label->property("typesetFontSize").toReal(), label->property("minimumFontSize").toReal());
    QVERIFY(scroll->property("contentWidth").toReal() > scroll->width());
    // At the start only the right indicator shows, since more lies to the right and nothing to the
    // left.
    QVERIFY(right->isVisible());
    QVERIFY(!left->isVisible());
    QVERIFY(m_app->window()->grabWindow().save(QStringLiteral("step-row-scrolls.png")));

    // A strong flick with negative x velocity carries the content to its right end, after which
    // the two indicators swap.
    QMetaObject::invokeMethod(scroll, "flick", Q_ARG(qreal, -4000), Q_ARG(qreal, 0));
    QTRY_VERIFY(scroll->property("atXEnd").toBool());
    QTRY_VERIFY(!right->isVisible());
    QVERIFY(left->isVisible());
}

void TestStepRowFit::picturesOfALongSolution()
{
    QList<SolutionStep> steps;
    for (const SolutionCorpus::Problem &problem : SolutionCorpus::problems()) {
        // Only the problem named "pi over a fraction" is solved, and only in "de".
        if (QByteArrayView(problem.name) == "pi over a fraction")
            steps = SolutionCorpus::solve(QStringLiteral(OVRA_PERCENT_PATH), QStringLiteral("de"), problem);
    }
    QVERIFY(!steps.isEmpty());
    m_app->resize(QSize(320, 568));
    m_app->calculate()->showSolution(steps, {}, QString());
    QTRY_VERIFY(m_app->showsPage(1));
    const QString look = ColorManager::isDarkMode() ? QStringLiteral("dark") : QStringLiteral("light");
    // Takes one picture at the first row and one at the last. The file name says "top" or "end"
    // and the look, light or dark.
    for (const int index : {0, int(steps.size()) - 1}) {
        QVERIFY(row(index));
        QTest::qWait(800); // until scroll bars have faded out
        QVERIFY(m_app->window()->grabWindow().save(
            QStringLiteral("long-solution-%1-%2.png").arg(index == 0 ? "top" : "end", look)));
    }
}

int main(int argc, char *argv[])
{
    // OVRA_TEST_APPEARANCE equal to "dark" gives Dark; any other value, or none, gives Light.
    QGuiApplication application(argc, argv);
    QTemporaryDir settings;
    AppWindow::prepareProcess(settings.path());
    // The look is chosen once per process.
    ColorManager::setAppearance(qEnvironmentVariable("OVRA_TEST_APPEARANCE") == QLatin1String("dark")
                                    ? ColorManager::Appearance::Dark
                                    : ColorManager::Appearance::Light);
    TestStepRowFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_steprowfit.moc"
