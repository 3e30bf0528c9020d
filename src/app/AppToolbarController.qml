import QtQuick
import QtQuick.Controls
import Ovra.Logic as Logic

// The top bar with the menu button above the two page tabs. Title and trailing
// items come from the current page.
BasicToolbarController {
    id: root

    property Item navigationDrawer: null
    readonly property alias pageTabBarController: tabs

    title: tabs.currentPage && tabs.currentPage.toolbarTitle !== undefined ? tabs.currentPage.toolbarTitle : ""
    // The calculate page owns the trailing items (clear-all); they stay while
    // the result page is shown, so a solution can be cleared from there too.
    trailing: tabs.calculatePage.toolbarTrailing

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
        font.family: "Material Icons"
        font.pixelSize: 24
        focusPolicy: Qt.TabFocus
        Accessible.name: qsTranslate("Ovra", "Menu")
        onClicked: controller.handleMenuButton()
    }

    AppPageTabBarController {
        id: tabs
        anchors.fill: parent
    }
}
