#pragma once

#include "charts/ChartData.h"
#include "charts/views/ChartTableViewCell.h"
#include "engine/output/OvraStringOutput.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The result page: the steps of the last solution, one row each, then a row
// of recommended tutorial videos; sharing as one picture and the manual picture.
class SolutionViewController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList solutionSteps READ solutionStepList NOTIFY solutionStepsChanged)
    Q_PROPERTY(QString manualImageName READ manualImageName WRITE setManualImageName NOTIFY manualImageNameChanged)
    Q_PROPERTY(QStringList videoUrlStrings READ videoUrlStrings NOTIFY videoUrlStringsChanged)
    // The last row, the recommended videos: there are steps and video links.
    Q_PROPERTY(bool hasVideoSection READ hasVideoSection NOTIFY hasVideoSectionChanged)
    // The chart rows under the steps, one per group.
    Q_PROPERTY(int chartRowCount READ chartRowCount NOTIFY chartStepsChanged)
    Q_PROPERTY(bool shareButtonHidden READ isShareButtonHidden NOTIFY buttonsChanged)
    Q_PROPERTY(bool manualButtonHidden READ isManualButtonHidden NOTIFY buttonsChanged)
    Q_PROPERTY(bool tabItemEnabled READ isTabItemEnabled NOTIFY tabItemEnabledChanged)
    Q_PROPERTY(bool hasTableFooter READ hasTableFooter NOTIFY hasTableFooterChanged)
    Q_PROPERTY(QString tabTitle READ tabTitle NOTIFY languageChanged)
    Q_PROPERTY(QString toolbarTitle READ toolbarTitle NOTIFY languageChanged)
    // The step list; the share capture takes its whole content.
    Q_PROPERTY(QQuickItem *tableView READ tableView WRITE setTableView NOTIFY tableViewChanged)
    // The page; themed each time it appears.
    Q_PROPERTY(QQuickItem *view READ view WRITE setView NOTIFY viewChanged)

public:
    explicit SolutionViewController(QObject *parent = nullptr);

    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void tappedShareButton();
    Q_INVOKABLE void manualButtonPressed();
    // Empties the page; also run on "ClearCurrentCalculationNotification".
    Q_INVOKABLE void handleClearAllButton();

    // Row height of a step, estimated from its strings; the formula is never measured.
    static int stepRowHeight(const QString &title, const std::optional<QString> &latex);
    Q_INVOKABLE int heightForRow(int row) const;
    // The video row: as high as the window is wide when first asked, but no
    // higher than the readable width and the table (tablets, phones sideways).
    Q_INVOKABLE int heightForVideoRow(qreal rootViewWidth, qreal tableHeight);

    const QList<SolutionStep> &solutionSteps() const { return m_solutionSteps; }
    void setSolutionSteps(const QList<SolutionStep> &steps);
    QVariantList solutionStepList() const { return variantList(m_solutionSteps); }
    // Steps as QML and the analytics logger take them: a list of maps.
    static QVariantList variantList(const QList<SolutionStep> &steps);
    const QList<ChartGroup> &chartSteps() const { return m_chartSteps; }
    void setChartSteps(const QList<ChartGroup> &chartSteps);
    int chartRowCount() const { return m_solutionSteps.isEmpty() ? 0 : int(m_chartSteps.size()); }
    // A chart row about to be shown: given its group; 0.5 s later a unit
    // circle in it starts its animation.
    Q_INVOKABLE void configureChartCell(ChartTableViewCell *cell, int row);
    // What a screen reader says for a chart row: the proportion in words.
    Q_INVOKABLE QString chartAccessibleName(int row) const;
    QString manualImageName() const { return m_manualImageName; }
    void setManualImageName(const QString &name);
    QStringList videoUrlStrings() const { return m_videoUrlStrings; }
    bool hasVideoSection() const { return !m_solutionSteps.isEmpty() && !m_videoUrlStrings.isEmpty(); }
    // Brings the first row to the top of the table, without animation.
    void scrollToTop();

    bool isShareButtonHidden() const { return m_shareButtonHidden; }
    bool isManualButtonHidden() const { return m_manualButtonHidden; }
    bool isTabItemEnabled() const { return m_tabItemEnabled; }
    bool hasTableFooter() const { return m_hasTableFooter; }
    QString tabTitle() const;
    QString toolbarTitle() const;
    QQuickItem *tableView() const { return m_tableView; }
    void setTableView(QQuickItem *tableView);
    QQuickItem *view() const { return m_view; }
    void setView(QQuickItem *view);

signals:
    void solutionStepsChanged();
    // The user chose another language.
    void languageChanged();
    void manualImageNameChanged();
    void videoUrlStringsChanged();
    void buttonsChanged();
    void tabItemEnabledChanged();
    void hasTableFooterChanged();
    void tableViewChanged();
    void viewChanged();
    void hasVideoSectionChanged();
    void chartStepsChanged();
    void scrollToTopRequested();
    // The page asks its tab container for its first page.
    void firstTabRequested();

private:
    void setUpTabItem(bool enabled);
    void setHasTableFooter(bool hasFooter);
    void readVideoUrlStrings();
    void pictureCaptured(const QImage &picture);
    void presentShareSheet();

    QPointer<QQuickItem> m_tableView;
    QPointer<QQuickItem> m_view;
    QString m_manualImageName;
    QList<SolutionStep> m_solutionSteps;
    QList<ChartGroup> m_chartSteps;
    QStringList m_videoUrlStrings;
    bool m_shareButtonHidden = true;
    bool m_manualButtonHidden = true;
    bool m_tabItemEnabled = false;
    bool m_hasTableFooter = false;
    std::optional<int> m_videoRowHeight;

    // One share: the pictures wait until the notice is gone.
    QList<QImage> m_sharePictures;
    bool m_shareNoticeShown = false;
};
