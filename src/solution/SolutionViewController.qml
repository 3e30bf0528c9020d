import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Charts as Charts
import Ovra.Logic as Logic
import Ovra.Look as Look

// The result page: one row per solution step, then the recommended videos
// when there are any; share and manual buttons in
// the strip to the right of the steps. On a wide page the steps keep a
// readable width and stand centred, the strip beside them.
Page {
    id: root

    // Made with the page tabs, so that results reach it before the page is built.
    required property Logic.SolutionViewController controller
    readonly property alias tableView: tableView
    // Whether the page is the one its tab container shows.
    property bool current: true

    // On screen: visible and the current page of its container.
    readonly property bool appeared: visible && current
    property bool loaded: false

    readonly property real stripWidth: Look.SizeClass.minimumTouchTarget + 6

    objectName: "solutionPage"
    background: Rectangle { color: Look.ColorManager.screenBackgroundColor }

    Binding {
        target: root.controller
        property: "tableView"
        value: tableView
    }
    Binding {
        target: root.controller
        property: "view"
        value: root.contentItem
    }

    onAppearedChanged: if (loaded && appeared) root.controller.viewWillAppear()
    Component.onCompleted: {
        loaded = true
        if (appeared)
            root.controller.viewWillAppear()
    }

    ListView {
        id: tableView
        objectName: "tableView"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        // The strip on the right keeps the buttons off the formulas.
        width: Math.min(root.width - root.stripWidth, Look.SizeClass.readableWidth)
        x: (root.width - root.stripWidth - width) / 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.solutionSteps
        delegate: SolutionStepTableViewCell {
            required property int index
            required property var modelData
            width: ListView.view.width
            // The estimate, unless the step's lines need more.
            height: Math.max(root.controller.heightForRow(index), implicitHeight)
            step: modelData
            backgroundColor: Look.ColorManager.screenBackgroundColor
            textColor: Look.ColorManager.contrastColor
        }
        // The chart rows, the video row, then an empty space a quarter of the
        // table high. Of these only the chart rows join the shared picture.
        footer: Column {
            width: ListView.view.width

            Repeater {
                objectName: "chartRows"
                model: root.controller.chartRowCount
                delegate: Charts.ChartTableViewCell {
                    id: chartCell
                    required property int index
                    objectName: "chartCell"
                    width: tableView.width
                    Accessible.role: Accessible.Chart
                    Accessible.name: root.controller.chartAccessibleName(index)
                    Component.onCompleted: root.controller.configureChartCell(chartCell, index)
                    Connections {
                        target: root.controller
                        function onChartStepsChanged() { root.controller.configureChartCell(chartCell, chartCell.index) }
                    }
                }
            }

            Loader {
                width: parent.width
                active: root.controller.hasVideoSection
                height: active ? root.controller.heightForVideoRow(root.Window.window ? root.Window.window.width : root.width,
                                                                 tableView.height) : 0
                sourceComponent: VideoCollectionTableViewCell {
                    videoUrlStrings: root.controller.videoUrlStrings
                }
            }
            Item {
                width: parent.width
                height: root.controller.hasTableFooter ? tableView.height / 4 : 0
            }
        }
        ScrollBar.vertical: ScrollBar {}

        Connections {
            target: root.controller
            function onScrollToTopRequested() { tableView.positionViewAtBeginning() }
        }
    }

    component StripButton: AbstractButton {
        id: stripButton
        property string iconCode
        width: Look.SizeClass.minimumTouchTarget
        height: Look.SizeClass.minimumTouchTarget
        focusPolicy: Qt.TabFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        background: Rectangle {
            radius: width / 2
            color: stripButton.down ? Qt.darker(Look.ColorManager.actionKeyColor, 1.3)
                                    : Look.ColorManager.actionKeyColor
        }
        contentItem: Text {
            text: stripButton.iconCode
            textFormat: Text.PlainText
            font.family: "Material Icons"
            font.pixelSize: 22
            color: Look.ColorManager.barTextColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Column {
        x: tableView.x + tableView.width + 3
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 8

        StripButton {
            objectName: "shareButton"
            text: qsTranslate("Ovra", "Share")
            iconCode: "\ue80d"
            visible: !root.controller.shareButtonHidden
            onClicked: root.controller.tappedShareButton()
        }
        StripButton {
            objectName: "manualButton"
            text: qsTranslate("Ovra", "Assistance")
            iconCode: "\ue887"
            visible: !root.controller.manualButtonHidden
            onClicked: root.controller.manualButtonPressed()
        }
    }
}
