/*
 * Backs the QML result page. It keeps the solution steps, the chart groups, the manual picture
 * name and the video links, and publishes each as a property with a change signal. Whether there
 * are steps drives the share button, the tab item, the chart rows, the scroll request and,
 * together with the links, the video section. The constructor listens for language changes,
 * viewDidLoad listens for clearing and video data, and viewWillAppear refreshes the buttons, tab,
 * links and footer each time the page appears. Sharing runs a notice alert and a table capture
 * side by side, and the share sheet opens once both are done.
 */
#include "solution/SolutionViewController.h"

#include "analytics/AnalyticsLogger.h"
#include "analytics/AnalyticsManager.h"
#include "charts/ProportionChartData.h"
#include "charts/views/ChartTableViewCell.h"
#include "look/ColorManager.h"
#include "look/SizeClass.h"
#include "look/ViewManager.h"
#include "localization/LocalizedText.h"
#include "platform/NotificationCenter.h"
#include "platform/Presenter.h"
#include "platform/ShareSheet.h"
#include "platform/ViewCapture.h"
#include "remote/RemoteConfigManager.h"
#include "solution/IsCapturingScreenshot.h"
#include "solution/ReadableFormula.h"
#include "localization/LocalizedString.h"

#include <QTimer>

#include <algorithm>

namespace {
const QString titleKey = QStringLiteral("title");
const QString latexKey = QStringLiteral("latexStr");
// The LaTeX row break: the literal yields two backslash characters, which is what stepRowHeight
// searches for and splits on.
const QString lineBreak = QStringLiteral("\\\\");
// The topic code of this app's tutorial videos.
const QString videoTopic = QStringLiteral("KZ");
}

SolutionViewController::SolutionViewController(QObject *parent)
    : QObject(parent)
{
    setUpTabItem(!m_solutionSteps.isEmpty());
    // Registered here rather than in viewDidLoad, so tabTitle and toolbarTitle are re-read after a
    // language change even before the page has loaded.
    NotificationCenter::shared().observe(QStringLiteral("AppLanguageDidChangeNotification"), this,
                                         [this](const QVariantMap &) { emit languageChanged(); });
}

void SolutionViewController::viewDidLoad()
{
    setUpTabItem(!m_solutionSteps.isEmpty());
    NotificationCenter::shared().observe(QStringLiteral("ClearCurrentCalculationNotification"), this,
                                         [this](const QVariantMap &) { handleClearAllButton(); });
    NotificationCenter::shared().observe(QStringLiteral("didLoadVideoTutorialsData"), this,
                                         [this](const QVariantMap &) { readVideoUrlStrings(); });
}

void SolutionViewController::viewWillAppear()
{
    ColorManager::applyThemeToSubviews(m_view);
    const bool hasSteps = !m_solutionSteps.isEmpty();
    const bool manualHidden = m_manualImageName.isEmpty();
    const bool shareHidden = !hasSteps;
    // Both flags share buttonsChanged, which fires only when either one differs; e.g. a first
    // appearance with steps and a manual name turns both from true to false with a single signal.
    if (manualHidden != m_manualButtonHidden || shareHidden != m_shareButtonHidden) {
        m_manualButtonHidden = manualHidden;
        m_shareButtonHidden = shareHidden;
        emit buttonsChanged();
    }
    setUpTabItem(hasSteps);
    readVideoUrlStrings();
    // The footer is switched on at every appearance and switched off only by handleClearAllButton.
    setHasTableFooter(true);
}

void SolutionViewController::tappedShareButton()
{
    // Logged at the tap, before the capture is queued, with the steps as a list of maps and their
    // count.
    AnalyticsLogger::logEvent(
        QString::fromLatin1(AnalyticsManager::ovraTappedShare),
        {{QString::fromLatin1(AnalyticsManager::solutionStepsKey), solutionStepList()},
         {QString::fromLatin1(AnalyticsManager::solutionStepsCountKey), int(m_solutionSteps.size())}});

    // Deferred to the next event-loop turn, where the steps are checked again; if they were
    // cleared in the meantime, no overlay, alert or capture starts.
    QTimer::singleShot(0, this, [this] {
        if (m_solutionSteps.isEmpty())
            return;
        isCapturingScreenshot = true;
        ViewManager::showLoadingOverlay();
        // Drops the pictures of an earlier share and marks the notice as open, so
        // presentShareSheet waits for both the OK tap and the picture.
        m_sharePictures.clear();
        m_shareNoticeShown = true;
        Presenter::shared().showAlert(
            localizedText(QStringLiteral("sharingImageQualityTitle"), QStringLiteral("sharingImageQualityTitle")),
            localizedText(QStringLiteral("sharingImageQualityText"), QStringLiteral("sharingImageQualityText")),
            {AlertAction{localizedText(QStringLiteral("OK")), AlertAction::Style::Default, [self = QPointer(this)] {
                             if (!self)
                                 return;
                             self->m_shareNoticeShown = false;
                             self->presentShareSheet();
                         }}});
        // The picture reaches pictureCaptured only while the controller still exists.
        ViewCapture::fullScreenshot(m_tableView, [self = QPointer(this)](const QImage &picture) {
            if (self)
                self->pictureCaptured(picture);
        });
    });
}

void SolutionViewController::manualButtonPressed()
{
    if (m_manualImageName.isEmpty())
        return;
    Presenter::shared().present(QStringLiteral("Ovra"), QStringLiteral("ManualViewController"),
                                {{QStringLiteral("imageName"), m_manualImageName}},
                                Presenter::PresentationStyle::PageSheet);
}

void SolutionViewController::handleClearAllButton()
{
    // Must run before the steps are emptied, because scrollToTop emits only while there are steps.
    scrollToTop();
    setSolutionSteps({});
    setChartSteps({});
    setUpTabItem(false);
    setManualImageName({});
    setHasTableFooter(false);
    emit firstTabRequested();
}

// The base is -22 without a title and 20 with one; without a formula the row is base + 76. With a
// formula, each construct adds a fixed amount and 20 of padding closes it. E.g. title "Step" and
// "\frac{a}{b}": 56 + 30 for the fraction + 20 of padding = 106, plus the base of 20, gives 126.
int SolutionViewController::stepRowHeight(const QString &title, const std::optional<QString> &latex)
{
    const int base = title.isEmpty() ? -22 : 20;
    if (!latex)
        return base + 76;

    const QString &s = *latex;
    const bool withFrac = s.contains(QStringLiteral("\\frac"));
    int height = s.contains(lineBreak) ? 100 : 56;
    // Three or more rows, i.e. two or more breaks, add 20 on top of the 100 that a single break
    // gives.
    if (s.split(lineBreak).size() >= 3)
        height += 20;
    if (withFrac)
        height += 30;
    if (s.contains(QStringLiteral("{\\frac")))
        height += 10;
    if (s.contains(QStringLiteral("\\sqrt")))
        height += 10;
    if (s.contains(u'_'))
        height += 5;
    // Exponents get more room when the formula also has a fraction; \prod and \binom below count
    // only when there is no fraction.
    if (s.contains(u'^'))
        height += withFrac ? 15 : 10;
    if (s.contains(QStringLiteral("\\sum")))
        height += 20;
    if (s.contains(QStringLiteral("\\left(")))
        height += withFrac ? 10 : 5;
    if (s.contains(QStringLiteral("\\prod")) && !withFrac)
        height += 20;
    if (s.contains(QStringLiteral("\\binom")) && !withFrac)
        height += 30;
    if (withFrac && s.contains(QStringLiteral("\\right)^")))
        height += 5;
    height += 20;
    return base + height;
}

int SolutionViewController::heightForRow(int row) const
{
    if (row < 0 || row >= m_solutionSteps.size())
        return 0;
    const SolutionStep &step = m_solutionSteps[row];
    // A step without a latexStr key gets the fixed no-formula height. An empty string is measured,
    // matches nothing and so ends at the same base + 76.
    const auto latex = step.constFind(latexKey);
    return stepRowHeight(step.value(titleKey),
                         latex == step.cend() ? std::nullopt : std::optional<QString>(*latex));
}

int SolutionViewController::heightForVideoRow(qreal rootViewWidth, qreal tableHeight)
{
    // The first positive height is kept for good, so later size changes, such as turning the
    // device, leave the row as it was.
    if (m_videoRowHeight)
        return *m_videoRowHeight;
    // E.g. a width of 390 and a table height of 700, with a larger readable width, give 390.
    const int height = qRound(std::min({rootViewWidth, SizeClass::readableWidth(), tableHeight}));
    // Before the first layout there is nothing to take yet.
    if (height > 0)
        m_videoRowHeight = height;
    // A zero or negative size from before layout is returned as 0 and is not cached, so the next
    // call measures again.
    return std::max(height, 0);
}

void SolutionViewController::setSolutionSteps(const QList<SolutionStep> &steps)
{
    // hasVideoSection also depends on the steps, so it is compared before and after and signalled
    // only when it flips; solutionStepsChanged fires on every call.
    const bool hadVideoSection = hasVideoSection();
    m_solutionSteps = steps;
    emit solutionStepsChanged();
    if (hasVideoSection() != hadVideoSection)
        emit hasVideoSectionChanged();
}

QVariantList SolutionViewController::variantList(const QList<SolutionStep> &steps)
{
    QVariantList list;
    list.reserve(steps.size());
    for (const SolutionStep &step : steps) {
        QVariantMap map;
        for (auto it = step.cbegin(); it != step.cend(); ++it)
            map.insert(it.key(), it.value());
        list.append(map);
    }
    return list;
}

void SolutionViewController::setChartSteps(const QList<ChartGroup> &chartSteps)
{
    m_chartSteps = chartSteps;
    emit chartStepsChanged();
}

void SolutionViewController::configureChartCell(ChartTableViewCell *cell, int row)
{
    if (!cell || row < 0 || row >= m_chartSteps.size())
        return;
    cell->configure(m_chartSteps[row]);
    if (m_chartSteps.isEmpty())
        return;
    // The timer uses the cell as its context, so the animation does not start if the cell is
    // destroyed within the 500 ms.
    QTimer::singleShot(500, cell, [cell] { cell->startUnitCircleAnimation(); });
}

QString SolutionViewController::chartAccessibleName(int row) const
{
    if (row < 0 || row >= m_chartSteps.size() || m_chartSteps[row].isEmpty())
        return {};
    const ChartDataPointer &record = m_chartSteps[row].first();
    // Only the first record of a group is read; chart types other than proportion are named by the
    // raw value of their type.
    if (record->chartDataType() != ChartDataType::proportion)
        return rawValue(record->chartDataType());
    const auto &chart = static_cast<const ProportionChartData &>(*record);
    // The text of LocalizedString::uiKzPercent, then the title, then the part and whole labels,
    // each as readable text: "<percent> <title>: <part>, <whole>".
    return QStringLiteral("%1 %2: %3, %4")
        .arg(LocalizedString::uiKzPercent(), readableFormula(chart.chartTitle), readableFormula(chart.partLabel),
             readableFormula(chart.wholeLabel));
}

void SolutionViewController::setManualImageName(const QString &name)
{
    // Nullness is compared too: a null string and an empty string are equal under ==, so switching
    // between them, as clearing with {} may do, still emits.
    if (name == m_manualImageName && name.isNull() == m_manualImageName.isNull())
        return;
    m_manualImageName = name;
    emit manualImageNameChanged();
}

void SolutionViewController::scrollToTop()
{
    if (!m_solutionSteps.isEmpty())
        emit scrollToTopRequested();
}

QString SolutionViewController::tabTitle() const
{
    return localizedText(QStringLiteral("Result"), QStringLiteral("Pagebar title for result view"));
}

QString SolutionViewController::toolbarTitle() const
{
    return localizedText(QStringLiteral("Calculate Title"),
                         QStringLiteral("Toolbar title for calculate view"));
}

void SolutionViewController::setTableView(QQuickItem *tableView)
{
    if (tableView == m_tableView)
        return;
    m_tableView = tableView;
    emit tableViewChanged();
}

void SolutionViewController::setView(QQuickItem *view)
{
    if (view == m_view)
        return;
    m_view = view;
    emit viewChanged();
}

void SolutionViewController::pictureCaptured(const QImage &picture)
{
    // A null picture from a failed capture is not kept. The overlay and the capture flag are reset
    // anyway, and presentShareSheet then finds no picture and opens nothing.
    if (!picture.isNull())
        m_sharePictures.append(picture);
    ViewManager::hideLoadingOverlay();
    isCapturingScreenshot = false;
    presentShareSheet();
}

// Runs when the notice is dismissed and when the picture is ready; the sheet
// opens at the later of the two.
void SolutionViewController::presentShareSheet()
{
    if (m_shareNoticeShown || m_sharePictures.isEmpty())
        return;
    // Only the first picture is shared; any others are dropped.
    const QImage picture = m_sharePictures.takeFirst();
    m_sharePictures.clear();
    ShareSheet::share(picture);
}

void SolutionViewController::setUpTabItem(bool enabled)
{
    if (enabled == m_tabItemEnabled)
        return;
    m_tabItemEnabled = enabled;
    emit tabItemEnabledChanged();
}

void SolutionViewController::setHasTableFooter(bool hasFooter)
{
    if (hasFooter == m_hasTableFooter)
        return;
    m_hasTableFooter = hasFooter;
    emit hasTableFooterChanged();
}

void SolutionViewController::readVideoUrlStrings()
{
    // Equal lists change nothing; otherwise the links are replaced, and hasVideoSection is
    // signalled only if it flips, as in setSolutionSteps.
    const QStringList links = RemoteConfigManager::shared().videoTutorialURLs(videoTopic);
    if (links == m_videoUrlStrings)
        return;
    const bool hadVideoSection = hasVideoSection();
    m_videoUrlStrings = links;
    emit videoUrlStringsChanged();
    if (hasVideoSection() != hadVideoSection)
        emit hasVideoSectionChanged();
}
