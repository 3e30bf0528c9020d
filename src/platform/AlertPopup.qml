import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// An alert (centred) or action sheet (at the bottom) built from a list of
// actions {title, style}; style is "default", "cancel" or "destructive".
Dialog {
    id: alert

    property string message
    property var actions: []
    property bool actionSheet: false

    signal actionTriggered(int index)

    modal: true
    // The style's dim is light in the dark look; this one reads in both.
    Overlay.modal: Rectangle { color: "#66000000" }
    // Takes the keyboard; Escape stays here, so that it closes neither the
    // alert nor a presentation beneath.
    focus: true
    closePolicy: Popup.NoAutoClose
    width: Math.min((parent ? parent.width : 0) - 32, 400)
    x: ((parent ? parent.width : 0) - width) / 2
    y: actionSheet ? (parent ? parent.height : 0) - height - 16 : ((parent ? parent.height : 0) - height) / 2

    // A long message scrolls inside the alert, which never outgrows the window.
    height: Math.min(implicitHeight, (parent ? parent.height : 0) - 32)

    // Plain, without the style's elevation layer, which kept the size the
    // alert had before its text was laid out.
    background: Rectangle {
        radius: 4
        color: alert.Material.dialogColor
        border.width: 1
        border.color: alert.Material.dividerColor
    }

    contentItem: Flickable {
        id: messageArea
        objectName: "alertMessageArea"
        visible: alert.message.length > 0
        implicitHeight: alert.message.length > 0 ? messageLabel.implicitHeight : 0
        contentHeight: messageLabel.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        focus: true
        Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: {}
        ScrollBar.vertical: ScrollBar {
            policy: messageArea.contentHeight > messageArea.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Label {
            id: messageLabel
            objectName: "alertMessage"
            // A gutter for the scroll bar; sized by the text, it would loop.
            width: messageArea.width - 12
            text: alert.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }
    }

    footer: ColumnLayout {
        spacing: 0
        Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
        Keys.onEscapePressed: {}
        Repeater {
            model: alert.actions
            delegate: Button {
                required property var modelData
                required property int index
                objectName: "alertAction" + index
                Layout.fillWidth: true
                flat: true
                text: modelData.title
                font.bold: modelData.style === "cancel"
                Material.foreground: modelData.style === "destructive" ? "#d32f2f" : alert.Material.foreground
                onClicked: {
                    alert.actionTriggered(index)
                    alert.close()
                }
            }
        }
    }

}
