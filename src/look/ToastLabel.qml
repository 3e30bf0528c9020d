import QtQuick
import QtQuick.Controls
import Ovra.Look as Look

// A transient message at the top of the window, over the top bar, where it
// hides no key and no field: 90 % of the window wide (at most a readable
// width), growing downwards; visible 3 s, then fading out over 2 s. restart()
// shows it fully again for the whole time, for a message that replaces it.
Label {
    id: toast
    textFormat: Text.PlainText

    signal finished()

    function restart() {
        life.restart()
    }

    width: Math.min(parent.width * 0.9, Look.SizeClass.readableWidth)
    height: implicitHeight
    x: parent.width / 2 - width / 2
    y: 8
    z: 1000
    topPadding: 10
    bottomPadding: 10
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
