// The solution screen's logic without a window: row heights, the step
// cell's title and formula, filling and clearing the page.
#include "engine/output/LatexFormatting.h"
#include "look/ColorManager.h"
#include "platform/NotificationCenter.h"
#include "solution/ManualViewController.h"
#include "solution/SolutionStepTableViewCell.h"
#include "solution/SolutionViewController.h"

#include <QSignalSpy>
#include <QTest>

// Runs the solution page's controllers as plain objects with no window, so every value comes
// straight from their own methods and properties.
class TestSolutionViewController : public QObject
{
    Q_OBJECT

private slots:
    void stepRowHeight_data();
    void stepRowHeight();
    void heightForRowReadsTheStep();

    void stepTitle_data();
    void stepTitle();
    void stepFormula_data();
    void stepFormula();

    void emptyPageAtCreation();
    void appearingWithStepsShowsShareAndEnablesTab();
    void clearEmptiesThePage();
    void clearNotificationEmptiesThePage();
    void manualPictureFromResources();
    void manualPictureFollowsTheLook_data();
    void manualPictureFollowsTheLook();
    void stepReadsAsText();
};

// Expected heights are in logical pixels. A titled one-line formula and a title with no formula
// both give 96, so one line of formula adds no height over a title alone. Two breaks give 160,
// less than one break plus a fraction at 170. The parenthesised power is written as its parts: 20
// + 56 + 30 + 15 + 10 + 5 + 20 = 156.
void TestSolutionViewController::stepRowHeight_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasLatex");
    QTest::addColumn<QString>("latex");
    QTest::addColumn<int>("height");

    QTest::newRow("titled one line") << "Step 1" << true << "x = 5" << 96;
    QTest::newRow("untitled without formula") << "" << false << "" << 54;
    QTest::newRow("titled without formula") << "t" << false << "" << 96;
    QTest::newRow("line break and fraction") << "t" << true << "\\frac{1}{2} \\\\ x" << 170;
    QTest::newRow("two line breaks") << "t" << true << "a \\\\ b \\\\ c" << 160;
    QTest::newRow("nested fraction") << "" << true << "2{\\frac{1}{2}}" << 94;
    QTest::newRow("root, index, power") << "t" << true << "\\sqrt{x_1^2}" << 121;
    QTest::newRow("power with fraction") << "t" << true << "\\frac{1}{2}^2" << 141;
    QTest::newRow("sum") << "t" << true << "\\sum x" << 116;
    QTest::newRow("parentheses") << "t" << true << "\\left(x\\right)" << 101;
    QTest::newRow("parentheses with fraction and power")
        << "t" << true << "\\left(\\frac{1}{2}\\right)^2" << 20 + 56 + 30 + 15 + 10 + 5 + 20;
    QTest::newRow("product") << "t" << true << "\\prod x" << 116;
    QTest::newRow("product with fraction") << "t" << true << "\\prod \\frac{1}{x}" << 126;
    QTest::newRow("binomial") << "t" << true << "\\binom{4}{2}" << 126;
    QTest::newRow("binomial with fraction") << "t" << true << "\\binom{4}{2}\\frac{1}{2}" << 126;
}

void TestSolutionViewController::stepRowHeight()
{
    QFETCH(QString, title);
    QFETCH(bool, hasLatex);
    QFETCH(QString, latex);
    // When hasLatex is false, std::nullopt is passed rather than an empty string.
    QTEST(SolutionViewController::stepRowHeight(title, hasLatex ? std::optional(latex) : std::nullopt),
          "height");
}

void TestSolutionViewController::heightForRowReadsTheStep()
{
    SolutionViewController page;
    // One titled step with a fraction, and one step with only an empty title and no formula.
    page.setSolutionSteps({SolutionStep{{QStringLiteral("title"), QStringLiteral("Step 1")},
                                        {QStringLiteral("latexStr"), QStringLiteral("\\frac{1}{2}")}},
                           SolutionStep{{QStringLiteral("title"), QString()}}});
    // 126 matches a titled fraction and 54 an untitled step without a formula. An index past the
    // last step gives 0 rather than failing.
    QCOMPARE(page.heightForRow(0), 126);
    QCOMPARE(page.heightForRow(1), 54);
    QCOMPARE(page.heightForRow(2), 0);
}

void TestSolutionViewController::stepTitle_data()
{
    // Only a trailing #bold marker counts: it is removed and makes the title bold, while inside
    // the text it is shown as is. An empty title hides the label and drops the top space from 20
    // to 0.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<int>("topSpace");

    QTest::newRow("plain") << "Step 1    Convert" << "Step 1    Convert" << false << false << 20;
    QTest::newRow("bold") << "Result#bold" << "Result" << true << false << 20;
    QTest::newRow("marker inside") << "a#bold b" << "a#bold b" << false << false << 20;
    QTest::newRow("empty") << "" << "" << false << true << 0;
}

void TestSolutionViewController::stepTitle()
{
    QFETCH(QString, title);
    SolutionStepTableViewCell cell;
    cell.setStepTitle(title);
    QTEST(cell.stepTitle(), "shown");
    QTEST(cell.isStepTitleBold(), "bold");
    QTEST(cell.isStepTitleHidden(), "hidden");
    QTEST(cell.stackViewTopSpace(), "topSpace");
}

void TestSolutionViewController::stepFormula_data()
{
    // The cleaned row traces the rewriting: outer blanks are dropped, * becomes \cdot, parentheses
    // become \left(…\right), "+-" becomes "-", doubled spaces become one and -25.0 becomes -25. A
    // messageString beats latexStr and is wrapped in \text.
    QTest::addColumn<QVariantMap>("step");
    QTest::addColumn<QString>("latex");

    const QString formula = QStringLiteral("\\frac{25}{200} = \\frac{ ? }{100\\%}");
    QTest::newRow("formula, cleaned")
        << QVariantMap{{QStringLiteral("latexStr"), QStringLiteral("  25 * (3 +-4)  = -25.0")}}
        << QStringLiteral("25 \\cdot \\left(3 -4\\right) = -25");
    QTest::newRow("message wins")
        << QVariantMap{{QStringLiteral("latexStr"), formula}, {QStringLiteral("messageString"), QStringLiteral("No solution")}}
        << QStringLiteral("\\text{No solution}");
    QTest::newRow("neither") << QVariantMap{{QStringLiteral("title"), QStringLiteral("t")}} << QString();
}

void TestSolutionViewController::stepFormula()
{
    QFETCH(QVariantMap, step);
    SolutionStepTableViewCell cell;
    // A formula is set first, so the "neither" row checks that a step with neither key clears the
    // old formula instead of keeping it.
    cell.setStepFormula({{QStringLiteral("latexStr"), QStringLiteral("x")}});
    cell.setStepFormula(step);
    QTEST(cell.latex(), "latex");
}

void TestSolutionViewController::emptyPageAtCreation()
{
    SolutionViewController page;
    // Goes through the usual load-then-appear order with no steps set.
    page.viewDidLoad();
    page.viewWillAppear();
    QVERIFY(page.solutionSteps().isEmpty());
    QVERIFY(!page.isTabItemEnabled());
    QVERIFY(page.isShareButtonHidden());
    QVERIFY(page.isManualButtonHidden());
    QVERIFY(page.videoUrlStrings().isEmpty());
}

void TestSolutionViewController::appearingWithStepsShowsShareAndEnablesTab()
{
    SolutionViewController page;
    page.viewDidLoad();
    // Setting steps alone leaves the share button hidden; only viewWillAppear updates it. The same
    // holds for the manual button, hence the second appearance after setManualImageName.
    page.setSolutionSteps({SolutionStep{{QStringLiteral("title"), QStringLiteral("t")}}});
    QVERIFY(page.isShareButtonHidden());
    page.viewWillAppear();
    QVERIFY(!page.isShareButtonHidden());
    QVERIFY(page.isTabItemEnabled());
    QVERIFY(page.hasTableFooter());
    QVERIFY(page.isManualButtonHidden());

    page.setManualImageName(QStringLiteral("manualPercentage"));
    page.viewWillAppear();
    QVERIFY(!page.isManualButtonHidden());
}

void TestSolutionViewController::clearEmptiesThePage()
{
    SolutionViewController page;
    page.viewDidLoad();
    page.setSolutionSteps({SolutionStep{{QStringLiteral("title"), QStringLiteral("t")}}});
    page.setManualImageName(QStringLiteral("manualPercentage"));
    page.viewWillAppear();

    // The spies are attached before the clear, so each count covers this call only.
    QSignalSpy scrolled(&page, &SolutionViewController::scrollToTopRequested);
    QSignalSpy firstTab(&page, &SolutionViewController::firstTabRequested);
    // Resets the steps, the tab, the manual image name and the footer at once, and emits each
    // request exactly once.
    page.handleClearAllButton();

    QCOMPARE(scrolled.size(), 1);
    QCOMPARE(firstTab.size(), 1);
    QVERIFY(page.solutionSteps().isEmpty());
    QVERIFY(!page.isTabItemEnabled());
    // isNull, not just isEmpty: the name is reset to a null string.
    QVERIFY(page.manualImageName().isNull());
    QVERIFY(!page.hasTableFooter());
    // The buttons follow at the next appearance.
    QVERIFY(!page.isShareButtonHidden());
    page.viewWillAppear();
    QVERIFY(page.isShareButtonHidden());
    QVERIFY(page.isManualButtonHidden());
}

void TestSolutionViewController::clearNotificationEmptiesThePage()
{
    SolutionViewController page;
    page.viewDidLoad();
    page.setSolutionSteps({SolutionStep{{QStringLiteral("title"), QStringLiteral("t")}}});
    // The page listens on the shared NotificationCenter under this name; QTRY allows delivery
    // after post returns.
    NotificationCenter::shared().post(QStringLiteral("ClearCurrentCalculationNotification"));
    QTRY_VERIFY(page.solutionSteps().isEmpty());
}

void TestSolutionViewController::manualPictureFromResources()
{
    ManualViewController manual;
    // Without a name the source is an empty URL, and an unknown name also gives an empty URL
    // rather than a path to a missing file.
    QVERIFY(manual.imageSource().isEmpty());
    manual.setImageName(QStringLiteral("manualPercentage"));
    QCOMPARE(manual.imageSource(), QUrl(QStringLiteral("qrc:/images/manualPercentage.svg")));
    manual.setImageName(QStringLiteral("noSuchPicture"));
    QVERIFY(manual.imageSource().isEmpty());
    // After an unknown name was set, the label still reads "Assistance".
    QCOMPARE(manual.labelText(), QStringLiteral("Assistance"));
}

void TestSolutionViewController::manualPictureFollowsTheLook_data()
{
    // In Dark the -dark variant is chosen. A name that already ends in -dark is kept as is, not
    // given a second suffix.
    QTest::addColumn<ColorManager::Appearance>("appearance");
    QTest::addColumn<QString>("imageName");
    QTest::addColumn<QUrl>("source");
    QTest::newRow("light") << ColorManager::Appearance::Light << "manualPercentage"
                           << QUrl(QStringLiteral("qrc:/images/manualPercentage.svg"));
    QTest::newRow("dark") << ColorManager::Appearance::Dark << "manualPercentage"
                          << QUrl(QStringLiteral("qrc:/images/manualPercentage-dark.svg"));
    QTest::newRow("dark, no dark version") << ColorManager::Appearance::Dark << "manualPercentage-dark"
                                           << QUrl(QStringLiteral("qrc:/images/manualPercentage-dark.svg"));
}

void TestSolutionViewController::manualPictureFollowsTheLook()
{
    QFETCH(ColorManager::Appearance, appearance);
    QFETCH(QString, imageName);
    ColorManager::setAppearance(appearance);
    ManualViewController manual;
    manual.setImageName(imageName);
    QTEST(manual.imageSource(), "source");
    // The appearance is process-wide, so it is set back to System for the tests that follow.
    ColorManager::setAppearance(ColorManager::Appearance::System);
}

void TestSolutionViewController::stepReadsAsText()
{
    SolutionStepTableViewCell cell;
    cell.setStepTitle(QStringLiteral("Step 4    Result#bold"));
    cell.setStepFormula({{QStringLiteral("latexStr"), QStringLiteral("\\text{percentage} = \\frac{25}{2}")}});
    // The #bold marker is left out of the spoken title, and the spaces inside the title are kept.
    // Title and formula are joined by ": ", and \text{percentage} and \frac read as plain words
    // and a slash.
    QCOMPARE(cell.accessibleText(), QStringLiteral("Step 4    Result: percentage = 25/2"));
    cell.setStepTitle(QString());
    // Without a title only the formula is read, with no leading ": ".
    QCOMPARE(cell.accessibleText(), QStringLiteral("percentage = 25/2"));
}

QTEST_MAIN(TestSolutionViewController)
#include "tst_solutionviewcontroller.moc"
