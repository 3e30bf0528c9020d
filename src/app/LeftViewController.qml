import QtQuick
import QtQuick.Controls
import Ovra.Logic as Logic
import Ovra.Look as Look

// The side menu: the app's destinations, the contact rows and the maker's
// apps, in sections under headers. Rows forward their choice to the
// controller; calculation and history are shown in the navigation drawer.
Rectangle {
    id: root

    // The navigation drawer this menu sits in.
    property Item navigationDrawer
    readonly property alias controller: viewController
    readonly property alias tableView: tableView

    objectName: "leftViewController"
    color: Look.ColorManager.menuColor

    Logic.LeftViewController {
        id: viewController
        onShowFreshCalculationRequested: {
            if (root.navigationDrawer)
                root.navigationDrawer.showFreshScreenSet()
        }
        onShowHistoryRequested: {
            if (root.navigationDrawer && root.navigationDrawer.content)
                root.navigationDrawer.content.showHistory()
        }
    }

    // The menu follows the remote app lists while it is on screen.
    onVisibleChanged: visible ? viewController.viewWillAppear() : viewController.viewWillDisappear()
    Component.onCompleted: if (visible) viewController.viewWillAppear()
    Component.onDestruction: viewController.viewWillDisappear()

    component MenuLabel: Label {
        textFormat: Text.PlainText
        color: Look.ColorManager.barTextColor
        font.family: "Lato"
        font.weight: Font.Medium
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    ListView {
        id: tableView
        objectName: "menuTable"
        anchors.fill: parent
        clip: true
        focus: true
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        model: viewController
        ScrollBar.vertical: ScrollBar {}

        section.property: "section"
        section.delegate: Rectangle {
            required property string section
            objectName: "menuHeader" + section
            width: ListView.view.width
            height: viewController.headerHeight(Number(section))
            visible: height > 0
            color: Look.ColorManager.menuHeaderColor
            Accessible.role: Accessible.Heading
            Accessible.name: headerLabel.text

            MenuLabel {
                id: headerLabel
                x: 3
                width: parent.width - 3
                height: 30
                text: viewController.headerTitles[Number(section)] ?? ""
                font.pixelSize: 16
            }
        }

        delegate: ItemDelegate {
            id: menuRow
            required property int index
            required property int section
            required property int row
            required property string title
            objectName: "menuRow" + section + "_" + row
            width: ListView.view.width
            height: Look.SizeClass.vertical(root.Window.height) === Look.SizeClass.Compact ? Look.SizeClass.minimumTouchTarget : 52
            focusPolicy: Qt.NoFocus
            highlighted: ListView.isCurrentItem && ListView.view.activeFocus
            background: Rectangle {
                color: Look.ColorManager.menuColor
                Rectangle {
                    anchors.fill: parent
                    color: Look.ColorManager.barTextColor
                    opacity: menuRow.down ? 0.2 : (menuRow.highlighted ? 0.12 : 0)
                }
            }
            contentItem: MenuLabel {
                text: menuRow.title
                font.pixelSize: 17
                leftPadding: 8
            }
            Accessible.name: title

            onClicked: viewController.didSelectRow(section, row)
        }

        Keys.onReturnPressed: currentItem && currentItem.clicked()
        Keys.onEnterPressed: currentItem && currentItem.clicked()
        Keys.onSpacePressed: currentItem && currentItem.clicked()
    }
}
