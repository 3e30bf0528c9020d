import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// The top bar with the menu button above its content: the two page tabs,
// or the history screen in their place. Title and trailing items come from
// the content.
BasicToolbarController {
    id: root

    property Item navigationDrawer: null
    readonly property alias pageTabBarController: tabs
    readonly property Item contentScreen: stack.currentItem

    property bool closeMenuAfterTransition: false

    title: contentScreen && contentScreen.toolbarTitle !== undefined ? contentScreen.toolbarTitle : ""
    trailing: contentScreen && contentScreen.toolbarTrailing !== undefined ? contentScreen.toolbarTrailing : null

    // A new history screen replaces the content (the tabs or an earlier
    // history); the side menu closes once the transition is over. Loaded by
    // name, so that its types wait for the first time it is asked for.
    function showHistory() {
        closeMenuAfterTransition = true
        stack.replace(stack.currentItem, Qt.resolvedUrl("HistoryTableViewController.qml"),
                      {navigationDrawer: root.navigationDrawer})
    }

    Logic.AppToolbarController {
        id: controller
        onToggleLeftViewRequested: {
            if (root.navigationDrawer)
                root.navigationDrawer.toggleLeftView()
        }
    }

    leadingData: ToolButton {
        objectName: "menuButton"
        text: "\ue5d2" // menu icon
        font: Look.TextStyles.icon
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTranslate("Ovra", "Menu")
        onClicked: controller.handleMenuButton()
    }

    StackView {
        id: stack
        objectName: "toolbarContent"
        anchors.fill: parent
        initialItem: tabs

        onBusyChanged: {
            if (!busy && root.closeMenuAfterTransition) {
                root.closeMenuAfterTransition = false
                if (root.navigationDrawer)
                    root.navigationDrawer.closeLeftView()
            }
        }
    }

    // A swipe in from the left edge opens the side menu, over every page:
    // the pages' own swipe never sees it. Taps go on to what lies beneath.
    MouseArea {
        objectName: "edgeSwipeArea"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Look.SizeClass.edgeSwipeWidth
        z: 1
        propagateComposedEvents: true
        property real pressX: 0
        onPressed: (mouse) => pressX = mouse.x
        onPositionChanged: (mouse) => {
            if (mouse.x - pressX > Qt.styleHints.startDragDistance && root.navigationDrawer)
                root.navigationDrawer.openLeftView()
        }
        onClicked: (mouse) => mouse.accepted = false
    }

    AppPageTabBarController {
        id: tabs
        toolbarSlot: root.middleSlot
    }
}
