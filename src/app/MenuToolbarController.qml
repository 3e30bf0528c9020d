import QtQuick
import Ovra.Logic as Logic

// The side menu's bar with the application title.
BasicToolbarController {
    title: "  " + Logic.Localization.appTitle + "  "
    barColor: Logic.ColorManager.primaryDarkColor
    barTopInset: 57
    barHeight: 90
    background: Rectangle {
        color: Logic.ColorManager.primaryColor
    }
}
