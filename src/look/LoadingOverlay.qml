import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Look as Look

// Covers the whole window and swallows input while work is in progress.
Rectangle {
    anchors.fill: parent
    z: 10000
    color: Qt.rgba(0, 0, 0, 0.7)

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 64
        height: 64
        running: true
        Accessible.name: qsTranslate("Ovra", "Loading")
        Material.accent: Look.ColorManager.darkMode ? Look.ColorManager.barTextColor
                                                     : Look.ColorManager.overlayTextColor
    }
}
