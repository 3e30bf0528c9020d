import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Look as Look
import Ovra.MathType

// One stored problem, typeset. In editing mode a delete button leads and a
// drag handle trails; dragging the handle moves the row, and other rows make
// way as it passes them.
Item {
    id: root

    required property int index
    required property string latexString
    property bool editing: false
    property bool current: false
    // Where the row floats while it is dragged (the list).
    property Item dragParent
    readonly property alias mathLabel: mathLabel

    signal tapped()
    signal deleteTapped()
    signal moveRequested(int from, int to)

    objectName: "historyCell"
    implicitHeight: Math.max(Look.SizeClass.minimumTouchTarget + 16, mathLabel.implicitHeight + 20)
    Accessible.role: Accessible.ListItem
    Accessible.name: root.latexString

    DropArea {
        anchors.fill: parent
        keys: ["historyRow"]
        onEntered: (drag) => root.moveRequested(drag.source.rowIndex, root.index)
    }

    Rectangle {
        id: row

        readonly property int rowIndex: root.index

        width: root.width
        height: root.height
        anchors.verticalCenter: root.verticalCenter
        anchors.horizontalCenter: root.horizontalCenter
        color: Look.ColorManager.screenBackgroundColor
        Drag.active: handleArea.drag.active
        Drag.source: row
        Drag.keys: ["historyRow"]
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2

        states: State {
            when: handleArea.drag.active
            ParentChange { target: row; parent: root.dragParent }
            AnchorChanges {
                target: row
                anchors.verticalCenter: undefined
                anchors.horizontalCenter: undefined
            }
            PropertyChanges { target: row; z: 10; opacity: 0.92 }
        }

        // Pressed or current (keyboard) rows are tinted.
        Rectangle {
            anchors.fill: parent
            color: Look.ColorManager.contrastColor
            opacity: tapArea.pressed ? 0.12 : (root.current && root.ListView.view && root.ListView.view.activeFocus ? 0.06 : 0)
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            height: 1
            color: Qt.rgba(Look.ColorManager.contrastColor.r, Look.ColorManager.contrastColor.g,
                           Look.ColorManager.contrastColor.b, 0.12)
        }

        MouseArea {
            id: tapArea
            anchors.fill: parent
            enabled: !root.editing
            onClicked: root.tapped()
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: root.editing ? 0 : 16
            spacing: 0

            ToolButton {
                objectName: "deleteButton"
                visible: root.editing
                Layout.preferredWidth: Look.SizeClass.minimumTouchTarget
                Layout.preferredHeight: Look.SizeClass.minimumTouchTarget
                text: "\ue15c" // remove_circle
                font.family: "Material Icons"
                font.pixelSize: 24
                Material.foreground: Look.ColorManager.errorColor
                focusPolicy: Qt.NoFocus
                Accessible.name: qsTranslate("Ovra", "Delete")
                onClicked: root.deleteTapped()
            }

            Item {
                id: formulaArea
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true

                MathLabel {
                    id: mathLabel
                    objectName: "mathLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    width: implicitWidth
                    height: implicitHeight
                    // Long problems shrink to the row's width; the formula is typeset once.
                    scale: implicitWidth > formulaArea.width && implicitWidth > 0 ? formulaArea.width / implicitWidth : 1
                    transformOrigin: Item.Left
                    latex: root.latexString
                    fontSize: 20
                    textColor: Qt.rgba(Look.ColorManager.contrastColor.r, Look.ColorManager.contrastColor.g,
                                       Look.ColorManager.contrastColor.b, 0.9)
                }
            }

            Label {
                id: handle
                objectName: "dragHandle"
                visible: root.editing
                Layout.preferredWidth: Look.SizeClass.minimumTouchTarget
                Layout.fillHeight: true
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "\ue25d" // drag_handle
                font.family: "Material Icons"
                font.pixelSize: 24
                color: Look.ColorManager.disabledTextColor
                Accessible.role: Accessible.Grip
                Accessible.name: qsTranslate("Ovra", "Reorder")

                MouseArea {
                    id: handleArea
                    anchors.fill: parent
                    drag.target: row
                    drag.axis: Drag.YAxis
                    cursorShape: Qt.SizeVerCursor
                }
            }
        }
    }
}
