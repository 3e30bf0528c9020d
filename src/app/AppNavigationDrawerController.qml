import QtQuick
import QtQuick.Controls

// The navigation drawer: content in the middle, the side menu sliding in from
// the left. Content items get `navigationDrawer` set to this drawer.
Item {
    id: root

    property Item initialContent
    property alias leftView: drawer.contentItem
    readonly property Item content: stack.currentItem
    readonly property bool leftViewOpened: drawer.opened

    property bool closeAfterTransition: false

    function toggleLeftView() {
        if (drawer.visible)
            drawer.close()
        else
            drawer.open()
    }

    function closeLeftView() {
        drawer.close()
    }

    // A fresh screen set replaces the content; the first one stays alive, later
    // ones are destroyed when replaced.
    function showFreshScreenSet() {
        closeAfterTransition = true
        stack.replace(stack.currentItem, freshScreenSet)
    }

    Component {
        id: freshScreenSet
        AppToolbarController {}
    }

    StackView {
        id: stack
        objectName: "drawerContent"
        anchors.fill: parent
        initialItem: root.initialContent

        onCurrentItemChanged: {
            if (currentItem)
                currentItem.navigationDrawer = root
        }
        onBusyChanged: {
            if (!busy && root.closeAfterTransition) {
                root.closeAfterTransition = false
                root.closeLeftView()
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "leftDrawer"
        edge: Qt.LeftEdge
        width: Math.min(root.width * 0.8, 320)
        height: root.height
        padding: 0
    }
}
