import QtQuick
import QtQuick.Controls
import Ovra.Look as Look

// A transient message, visible 3 s, then fading out over 2 s. Docked, it
// fills the width of the place a screen keeps for it, standing on its
// bottom; otherwise it stands
// 80 px above the window's bottom edge, 90 % of the window wide (at most a
// readable width), growing upwards. restart() shows it fully again for the
// whole time, for a message that replaces it.
Label {
    id: toast
    textFormat: Text.PlainText

    property bool docked: false

    signal finished()

    function restart() {
        life.restart()
    }

    width: docked ? parent.width : Math.min(parent.width * 0.9, Look.SizeClass.readableWidth)
    height: implicitHeight
    x: docked ? 0 : parent.width / 2 - width / 2
    // Docked: standing on the bottom of its place, which may leave it less
    // room than its height (the place's "reach" says how much).
    y: docked ? parent.height - height : parent.height - height - 80
    z: 1000
    topPadding: docked ? 6 : 10
    bottomPadding: docked ? 6 : 10
    leftPadding: 8
    rightPadding: 8
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.family: "Lato"
    font.pixelSize: 14
    color: Look.ColorManager.overlayTextColor
    background: Rectangle {
        color: Look.ColorManager.toastBackgroundColor
        radius: 10
    }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    SequentialAnimation {
        id: life
        running: true
        PropertyAction { target: toast; property: "opacity"; value: 1 }
        PauseAnimation { duration: 3000 }
        NumberAnimation { target: toast; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.OutCubic }
        // Gone from sight: no longer the toast a new message would reuse.
        ScriptAction { script: { toast.objectName = ""; toast.finished() } }
    }
}
