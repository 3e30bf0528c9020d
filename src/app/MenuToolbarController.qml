import QtQuick
import Ovra.Logic as Logic
import Ovra.Look as Look

// The side menu's bar with the application title.
BasicToolbarController {
    title: "  " + Logic.Localization.appTitle + "  "
    barColor: Look.ColorManager.primaryDarkColor
    barTopInset: 57
    barHeight: 90
    background: Rectangle {
        color: Look.ColorManager.primaryColor
    }
}
