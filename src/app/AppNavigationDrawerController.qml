import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The navigation drawer: content in the middle, the side menu sliding in from
// the left. Content items get `navigationDrawer` set to this drawer.
Item {
    id: root

    property Item initialContent
    // The side menu's QML file; the menu is built together with the drawer.
    property url leftView
    readonly property Item content: stack.currentItem
    readonly property bool leftViewOpened: drawer !== null && drawer.opened

    property bool closeAfterTransition: false
    // Out of sight at launch, so built right after the first frame (or on
    // first use, should that come earlier). Loaded by name, so that not even
    // its types are loaded before then.
    property QtObject drawer: null

    function ensureDrawer() {
        if (!drawer)
            drawer = Qt.createComponent("LeftDrawer.qml").createObject(root, {leftView: root.leftView, navigationDrawer: root})
        return drawer
    }

    function toggleLeftView() {
        const leftDrawer = ensureDrawer()
        if (leftDrawer.visible)
            leftDrawer.close()
        else
            leftDrawer.open()
    }

    function openLeftView() {
        ensureDrawer().open()
    }

    function closeLeftView() {
        if (drawer)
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

    Connections {
        target: root.Window.window
        enabled: root.drawer === null
        function onFrameSwapped() {
            Qt.callLater(root.ensureDrawer)
        }
    }
}
