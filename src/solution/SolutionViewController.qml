import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// The result page: one row per solution step, then the recommended videos
// when there are any; share and manual buttons in
// the strip to the right of the steps. On a wide page the steps keep a
// readable width and stand centred, the strip beside them.
Page {
    id: root

    readonly property alias controller: viewController
    readonly property alias tableView: tableView
    readonly property string tabTitle: viewController.tabTitle
    readonly property bool tabEnabled: viewController.tabItemEnabled
    readonly property string toolbarTitle: viewController.toolbarTitle

    signal pageRequested(int index)

    // On screen: visible and, inside the page tab bar, its current page.
    readonly property bool appeared: visible && (SwipeView.view ? SwipeView.isCurrentItem : true)
    property bool loaded: false

    readonly property real stripWidth: Look.SizeClass.minimumTouchTarget + 6

    objectName: "solutionViewController"
    background: Rectangle { color: Look.ColorManager.screenBackgroundColor }

    Logic.SolutionViewController {
        id: viewController
        tableView: tableView
        view: root.contentItem
        onFirstTabRequested: root.pageRequested(0)
    }

    onAppearedChanged: if (loaded && appeared) viewController.viewWillAppear()
    Component.onCompleted: {
        viewController.viewDidLoad()
        loaded = true
        if (appeared)
            viewController.viewWillAppear()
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
        model: viewController.solutionSteps
        delegate: SolutionStepTableViewCell {
            required property int index
            required property var modelData
            width: ListView.view.width
            height: viewController.heightForRow(index)
            step: modelData
            backgroundColor: Look.ColorManager.screenBackgroundColor
            textColor: Look.ColorManager.contrastColor
        }
        // The video row, then an empty space a quarter of the table high.
        // Neither is part of the shared picture of the steps.
        footer: Column {
            width: ListView.view.width

            Loader {
                width: parent.width
                active: viewController.hasVideoSection
                height: active ? viewController.heightForVideoRow(root.Window.window ? root.Window.window.width : root.width,
                                                                 tableView.height) : 0
                sourceComponent: VideoCollectionTableViewCell {
                    videoUrlStrings: viewController.videoUrlStrings
                }
            }
            Item {
                width: parent.width
                height: viewController.hasTableFooter ? tableView.height / 4 : 0
            }
        }
        ScrollBar.vertical: ScrollBar {}

        Connections {
            target: viewController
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
            visible: !viewController.shareButtonHidden
            onClicked: viewController.tappedShareButton()
        }
        StripButton {
            objectName: "manualButton"
            text: qsTranslate("Ovra", "Assistance")
            iconCode: "\ue887"
            visible: !viewController.manualButtonHidden
            onClicked: viewController.manualButtonPressed()
        }
    }
}
