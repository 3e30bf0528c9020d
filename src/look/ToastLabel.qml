import QtQuick
import QtQuick.Controls
import Ovra.Look as Look

// A transient message: 90 % of the window wide, its bottom 80 points above the
// window's bottom edge, growing upwards; visible 3 s, then fading out over 2 s.
Label {
    id: toast

    signal finished()

    width: parent.width * 0.9
    height: implicitHeight
    x: parent.width / 2 - width / 2
    y: parent.height - height - 80
    z: 1000
    topPadding: 10
    bottomPadding: 10
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.family: "Lato"
    font.pixelSize: 14
    color: Look.ColorManager.overlayTextColor
    background: Rectangle {
        readonly property color base: Look.ColorManager.contrastColor
        color: Qt.rgba(base.r, base.g, base.b, 0.6)
        radius: 10
    }

    SequentialAnimation on opacity {
        PauseAnimation { duration: 3000 }
        NumberAnimation { to: 0; duration: 2000; easing.type: Easing.OutCubic }
        ScriptAction { script: toast.finished() }
    }
}
