import QtQuick
import Ovra.Look as Look

// The side menu. Its rows (calculation, history, the maker's apps, contact and
// rating) arrive with the menu itself; until then it shows the menu's background.
Rectangle {
    objectName: "leftViewController"
    color: Look.ColorManager.primaryColor
}
