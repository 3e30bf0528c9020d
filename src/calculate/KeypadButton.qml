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
    // A wide key shows its title beside the icon.
    property bool titleBesideIcon: false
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
        id: label
        // The title beside the icon, with the gap before it.
        readonly property real titleWidth: title.item ? title.item.implicitWidth + 8 : 0
        text: root.iconCode.length > 0 ? root.iconCode : root.text
        textFormat: Text.PlainText
        font: root.iconCode.length > 0 ? Look.TextStyles.icon : Look.TextStyles.key
        color: root.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Icon and title stand centred together.
        rightPadding: titleWidth

        // Made only where shown: every key's label costs at start-up.
        Loader {
            id: title
            active: root.titleBesideIcon && root.iconCode.length > 0
            x: (label.width - label.titleWidth + label.contentWidth) / 2 + 8
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: Text {
                objectName: "keyTitle"
                text: root.text
                textFormat: Text.PlainText
                font: Look.TextStyles.emphasis
                color: root.textColor
            }
        }
    }
}
