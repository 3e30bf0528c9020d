import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// The history screen: the stored problems, newest first. The top bar shows
// its title and, in this order, the clear and edit buttons. Keys: Up and
// Down pick a row, Enter opens it; in editing mode Delete removes it and
// Ctrl+Up / Ctrl+Down move it.
Page {
    id: root

    // The drawer this screen sits in, if any: a chosen row opens there.
    property Item navigationDrawer: null
    readonly property alias controller: viewController
    readonly property alias tableView: tableView
    readonly property string toolbarTitle: viewController.toolbarTitle
    readonly property Component toolbarTrailing: Component {
        Row {
            ToolBarButton {
                objectName: "clearAllButton"
                text: "\ue16c" // delete_sweep
                Accessible.name: qsTranslate("Ovra", "Clear History")
                onClicked: viewController.handleClearAllButton()
            }
            ToolBarButton {
                objectName: "editButton"
                text: viewController.editing ? "\ue876" : "\ue3c9" // done, edit
                Accessible.name: viewController.editing ? qsTranslate("Ovra", "Done") : qsTranslate("Ovra", "Edit")
                onClicked: viewController.handleEditButton()
            }
        }
    }

    component ToolBarButton: ToolButton {
        font.family: "Material Icons"
        font.pixelSize: 24
        Material.foreground: Look.ColorManager.barTextColor
        focusPolicy: Qt.TabFocus
    }

    objectName: "historyTableViewController"
    background: Rectangle { color: Look.ColorManager.screenBackgroundColor }

    Logic.HistoryTableViewController {
        id: viewController
        onShowFreshCalculationRequested: {
            if (root.navigationDrawer)
                root.navigationDrawer.showFreshScreenSet()
        }
    }

    ListView {
        id: tableView
        objectName: "tableView"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.min(root.width, Look.SizeClass.readableWidth)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        focus: true
        keyNavigationEnabled: true
        // No row is marked until the keyboard picks one.
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: viewController
        // No separator lines below the last row.
        footer: Item { width: 1; height: 0 }
        ScrollBar.vertical: ScrollBar {}

        delegate: HistoryTableViewCell {
            width: ListView.view.width
            height: implicitHeight
            editing: viewController.editing
            current: ListView.isCurrentItem
            dragParent: tableView
            onTapped: {
                tableView.currentIndex = index
                viewController.didSelectRow(index)
            }
            onDeleteTapped: viewController.commitDeleteForRow(index)
            onMoveRequested: (from, to) => viewController.moveRow(from, to)
        }

        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 200 }
        }
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 200; easing.type: Easing.OutQuad }
        }
        move: Transition {
            NumberAnimation { property: "y"; duration: 150; easing.type: Easing.OutQuad }
        }

        Keys.onPressed: (event) => {
            const row = tableView.currentIndex
            if (row < 0)
                return
            const moveBy = (event.modifiers & Qt.ControlModifier) ? (event.key === Qt.Key_Up ? -1 : event.key === Qt.Key_Down ? 1 : 0) : 0
            if (viewController.editing && moveBy !== 0) {
                const target = row + moveBy
                if (target >= 0 && target < tableView.count) {
                    viewController.moveRow(row, target)
                    tableView.currentIndex = target
                }
                event.accepted = true
            } else if (viewController.editing && (event.key === Qt.Key_Delete || event.key === Qt.Key_Backspace)) {
                viewController.commitDeleteForRow(row)
                event.accepted = true
            } else if (!viewController.editing && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
                viewController.didSelectRow(row)
                event.accepted = true
            }
        }
    }
}
