import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Look as Look

// The drawer that slides the side menu in from the left of its parent: by
// the menu button, or by a swipe from the left edge. Escape and a tap
// outside close it.
Drawer {
    id: root

    property url leftView
    // The navigation drawer the menu drives; handed to the menu.
    property Item navigationDrawer

    objectName: "leftDrawer"
    edge: Qt.LeftEdge
    // Phones: most of the width, so the content still shows at the side.
    width: Math.min(parent.width * 0.8, 320)
    height: parent.height
    dragMargin: Look.SizeClass.edgeSwipeWidth
    padding: 0
    // Escape reaches a drawer only while it holds the focus.
    focus: true
    // Flags added, not or-ed: Qt 6.4's QML compiler has no bitwise or, and
    // the interpreter's first look-up of Popup's flags costs milliseconds.
    closePolicy: Popup.CloseOnEscape + Popup.CloseOnPressOutside
    // The style's own dim lightens the dark look.
    Overlay.modal: Rectangle {
        objectName: "leftDrawerDim"
        color: Look.ColorManager.dimColor
    }

    Loader {
        anchors.fill: parent
        source: root.leftView
        onLoaded: item.navigationDrawer = Qt.binding(() => root.navigationDrawer)
    }
}
