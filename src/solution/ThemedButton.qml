import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Look as Look

// A button that ColorManager.applyTheme colours: the background by its theme
// tag, text and icon in barTextColor, the view shadow in the light look.
// With an icon code it is a round icon button named for screen readers.
Button {
    id: control

    property int themeTag: 0
    property var shadow: null
    property string iconCode
    property string accessibleName: text

    readonly property bool round: control.iconCode.length > 0

    implicitWidth: round ? Look.SizeClass.minimumTouchTarget : Math.max(Look.SizeClass.minimumTouchTarget, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Look.SizeClass.minimumTouchTarget
    topInset: 0
    bottomInset: 0
    leftPadding: round ? 0 : 20
    rightPadding: round ? 0 : 20
    text: round ? control.iconCode : ""
    font.family: round ? "Material Icons" : "Lato"
    font.pixelSize: round ? 22 : 16
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.TabFocus
    Accessible.name: control.accessibleName

    background: Rectangle {
        radius: control.round ? width / 2 : 6
        border.width: control.visualFocus ? 2 : 0
        border.color: Look.ColorManager.barTextColor

        ViewShadow {
            shadow: control.shadow
            cornerRadius: parent.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: "black"
            opacity: control.down ? 0.2 : 0
        }
    }
}
