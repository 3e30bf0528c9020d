import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// An alert (centred) or action sheet (at the bottom) built from a list of
// actions {title, style}; style is "default", "cancel" or "destructive".
// Button titles are shown as written. A closable alert also closes without
// an answer: by Escape or its close button.
Dialog {
    id: alert

    property string message
    property var actions: []
    property bool actionSheet: false
    property bool closable: false

    signal actionTriggered(int index)

    modal: true
    // The style's dim is light in the dark look; this one reads in both.
    Overlay.modal: Rectangle { color: "#66000000" }
    // Takes the keyboard; without closable, Escape stays here, so that it
    // closes neither the alert nor a presentation beneath.
    focus: true
    closePolicy: closable ? Popup.CloseOnEscape : Popup.NoAutoClose
    width: Math.min((parent ? parent.width : 0) - 32, 400)
    x: ((parent ? parent.width : 0) - width) / 2
    y: actionSheet ? (parent ? parent.height : 0) - height - 16 : ((parent ? parent.height : 0) - height) / 2

    // A long message scrolls inside the alert, which never outgrows the window.
    height: Math.min(implicitHeight, (parent ? parent.height : 0) - 32)

    // Without a message, the title stands right above the buttons.
    topPadding: message.length > 0 ? 8 : 0
    bottomPadding: message.length > 0 ? 8 : 0
    readonly property bool dark: Material.theme === Material.Dark

    // Plain, without the style's elevation layer, which kept the size the
    // alert had before its text was laid out.
    background: Rectangle {
        radius: 4
        color: alert.Material.dialogColor
        border.width: 1
        border.color: alert.Material.dividerColor
    }

    header: RowLayout {
        spacing: 0
        visible: alert.title.length > 0 || alert.closable

        Label {
            objectName: "alertTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: alert.closable ? 0 : 24
            Layout.topMargin: 20
            Layout.bottomMargin: alert.message.length > 0 ? 4 : 12
            text: alert.title
            textFormat: Text.PlainText
            visible: text.length > 0
            wrapMode: Text.Wrap
            font.pixelSize: 20
            font.weight: Font.DemiBold
            Accessible.role: Accessible.Heading
        }
        ToolButton {
            objectName: "alertCloseButton"
            Layout.alignment: Qt.AlignTop | Qt.AlignRight
            visible: alert.closable
            text: "\ue5cd" // close
            font.family: "Material Icons"
            font.pixelSize: 24
            focusPolicy: Qt.TabFocus
            Accessible.name: qsTranslate("Ovra", "Close")
            onClicked: alert.close()
        }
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
        Keys.onEscapePressed: if (alert.closable) alert.close()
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
        Keys.onEscapePressed: if (alert.closable) alert.close()
        Repeater {
            model: alert.actions
            delegate: Button {
                required property var modelData
                required property int index
                objectName: "alertAction" + index
                Layout.fillWidth: true
                flat: true
                text: modelData.title
                font.capitalization: Font.MixedCase
                font.bold: modelData.style === "cancel"
                // Red that reads at 4.5:1 on the alert in either look.
                Material.foreground: modelData.style === "destructive" ? (alert.dark ? "#ffb4ab" : "#c62828")
                                                                      : alert.Material.foreground
                onClicked: {
                    alert.actionTriggered(index)
                    alert.close()
                }
            }
        }
    }

}
