import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// The window: the navigation drawer with the top bar and page tabs as content
// and the side menu on the left.
ApplicationWindow {
    id: window

    // The screen's available area on phones and tablets, as their apps open;
    // -qwindowgeometry still sets another.
    readonly property size initialSize: Look.SizeClass.initialWindowSize()
    width: initialSize.width
    height: initialSize.height
    // The smallest phone, held either way, where the screen has room for it.
    readonly property size minimumSize: Look.SizeClass.minimumWindowSize()
    minimumWidth: minimumSize.width
    minimumHeight: minimumSize.height
    visible: true
    // Full screen on a phone, as a phone shell shows its apps.
    visibility: Look.SizeClass.opensFullScreen() ? Window.FullScreen : Window.AutomaticVisibility
    title: Logic.Localization.appTitle
    font.family: "Lato"
    Material.theme: Look.ColorManager.darkMode ? Material.Dark : Material.Light
    Material.accent: Look.ColorManager.accentColor
    Material.primary: Look.ColorManager.primaryColor

    AppNavigationDrawerController {
        objectName: "appNavigationDrawer"
        anchors.fill: parent
        initialContent: AppToolbarController {}
        leftView: Qt.resolvedUrl("MenuToolbarController.qml")
    }
}
