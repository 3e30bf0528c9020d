import QtQuick
import Ovra.Logic as Logic
import Ovra.Look as Look

// The side menu: its bar with the application title above the menu rows.
BasicToolbarController {
    id: root

    // The navigation drawer this menu sits in.
    property Item navigationDrawer

    objectName: "menuToolbarController"
    title: "  " + Logic.Localization.appTitle + "  "
    barColor: Look.ColorManager.primaryDarkColor
    // Tall windows leave room above the title as phones do for their status
    // bar; a phone held sideways keeps every row it can.
    readonly property bool compactHeight: Look.SizeClass.vertical(Window.height) === Look.SizeClass.Compact
    barTopInset: compactHeight ? 0 : 57
    barHeight: compactHeight ? Look.SizeClass.barHeight(Window.height) : 90
    background: Rectangle {
        color: Look.ColorManager.menuColor
    }

    LeftViewController {
        anchors.fill: parent
        navigationDrawer: root.navigationDrawer
    }
}
