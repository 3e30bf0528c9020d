import QtQuick
import QtQuick.Controls

// The drawer that slides the side menu in from the left of its parent.
Drawer {
    id: root

    property Component leftView

    objectName: "leftDrawer"
    edge: Qt.LeftEdge
    width: Math.min(parent.width * 0.8, 320)
    height: parent.height
    padding: 0

    Loader {
        anchors.fill: parent
        sourceComponent: root.leftView
    }
}
