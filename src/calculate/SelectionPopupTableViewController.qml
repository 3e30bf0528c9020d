import QtQuick
import QtQuick.Controls
import Ovra.Logic as Logic

// The list popup of a SelectionPopupTableViewController: rows of its strings,
// the selected one highlighted and scrolled to the middle as it appears, a
// 4 pt border around it. It opens once made; its presenter deletes it once
// closed.
Popup {
    id: popup

    required property Logic.SelectionPopupTableViewController controller

    objectName: "selectionPopup"
    modal: true
    focus: true
    padding: 4
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: controller.rowWidth + 2 * padding
    height: Math.min(controller.preferredHeight + 2 * padding, (parent ? parent.height : 0) - 32)
    x: ((parent ? parent.width : 0) - width) / 2
    y: ((parent ? parent.height : 0) - height) / 2
    Overlay.modal: Rectangle { color: "#66000000" }

    background: Rectangle {
        objectName: "border"
        color: "transparent"
        border.width: 4
        border.color: popup.controller.cellHighlightColor
    }

    contentItem: ListView {
        id: tableView
        objectName: "selectionTable"
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: popup.controller.data
        currentIndex: popup.controller.selectedIndex
        keyNavigationEnabled: true
        focus: true
        Rectangle {
            anchors.fill: parent
            z: -1
            color: popup.controller.tableViewBgColor
        }

        delegate: ItemDelegate {
            id: row
            required property int index
            required property string modelData
            objectName: "selectionRow" + index
            width: ListView.view.width
            height: popup.controller.rowHeight
            padding: 0
            focusPolicy: Qt.NoFocus
            highlighted: index === popup.controller.selectedIndex
            background: Rectangle {
                color: row.highlighted ? popup.controller.cellHighlightColor : popup.controller.cellBgColor
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: popup.controller.tableViewSeparatorColor
                }
            }
            contentItem: Label {
                text: row.modelData
                textFormat: Text.PlainText
                color: popup.controller.cellTextColor
                horizontalAlignment: popup.controller.textAlignment
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 17
                elide: Text.ElideRight
            }
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData
            Accessible.selected: highlighted
            onClicked: popup.controller.didSelectRow(index)
        }

        Keys.onReturnPressed: popup.controller.didSelectRow(currentIndex)
        Keys.onEnterPressed: popup.controller.didSelectRow(currentIndex)

        NumberAnimation {
            id: scrollToSelected
            target: tableView
            property: "contentY"
            duration: 250
            easing.type: Easing.OutCubic
        }
    }

    // Appearing: the selected row scrolls to the middle, animated.
    onOpened: {
        const selected = controller.selectedIndex
        if (selected < 0)
            return
        const list = contentItem
        const start = list.contentY
        list.positionViewAtIndex(selected, ListView.Center)
        const target = list.contentY
        list.contentY = start
        scrollToSelected.to = target
        scrollToSelected.start()
    }

    Connections {
        target: popup.controller
        function onDismiss() { popup.close() }
    }

    Component.onCompleted: open()
}
