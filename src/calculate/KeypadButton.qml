import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Look as Look

// One key of the on-screen keypad. It never takes the focus, so the field
// being edited keeps its cursor and selection.
AbstractButton {
    id: root

    // Shown instead of the text: a Material icon code point.
    property string iconCode: ""
    property color baseColor: Look.ColorManager.keyColor
    property color textColor: Look.ColorManager.barTextColor

    focusPolicy: Qt.NoFocus
    implicitWidth: 64
    implicitHeight: 56
    Accessible.role: Accessible.Button
    Accessible.name: root.text

    background: Rectangle {
        radius: 10
        color: root.down ? Qt.darker(root.baseColor, 1.25) : root.baseColor
        opacity: root.enabled ? 1 : 0.5
    }

    contentItem: Text {
        text: root.iconCode.length > 0 ? root.iconCode : root.text
        textFormat: Text.PlainText
        font: root.iconCode.length > 0 ? Look.TextStyles.icon : Look.TextStyles.key
        color: root.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
