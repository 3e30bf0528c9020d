import QtQuick
import Ovra.Look as Look

// Five stars that take a value in half stars: tap or drag across them (the
// left half of a star gives half of it), or use the arrow keys, Home, End and
// the digits 0 to 5. The stars take a colour that stands out from the card,
// and in the light look a small shadow. The focus frame shows only once the
// keyboard is used, as the platform's controls do.
Item {
    id: stars

    property real value: 0
    property real starSize: 44
    property string accessibleName
    // Set by a key press here or, for Tab, by the prompt around the stars.
    property bool keyboardUsed: false

    readonly property int count: 5
    readonly property color filledColor: Look.ColorManager.starColor
    readonly property var shadow: Look.ColorManager.viewShadow()

    function setValue(newValue) {
        value = Math.max(0, Math.min(count, Math.round(newValue * 2) / 2))
    }
    // Every touched star counts from its left half on.
    function valueAt(x) {
        return Math.ceil(Math.max(0, x) / starSize * 2) / 2
    }

    implicitWidth: count * starSize
    implicitHeight: starSize
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: accessibleName
    Accessible.description: value + " / " + count
    Accessible.focusable: true
    Accessible.onIncreaseAction: setValue(value + 0.5)
    Accessible.onDecreaseAction: setValue(value - 0.5)

    Keys.onRightPressed: { keyboardUsed = true; setValue(value + 0.5) }
    Keys.onUpPressed: { keyboardUsed = true; setValue(value + 0.5) }
    Keys.onLeftPressed: { keyboardUsed = true; setValue(value - 0.5) }
    Keys.onDownPressed: { keyboardUsed = true; setValue(value - 0.5) }
    Keys.onPressed: (event) => {
        keyboardUsed = true
        if (event.key === Qt.Key_Home) {
            setValue(0)
        } else if (event.key === Qt.Key_End) {
            setValue(count)
        } else if (event.key >= Qt.Key_0 && event.key <= Qt.Key_5) {
            setValue(event.key - Qt.Key_0)
        } else {
            return
        }
        event.accepted = true
    }

    Row {
        Repeater {
            model: stars.count
            delegate: Item {
                required property int index
                // star, half star, empty star in the Material icons
                readonly property string glyph: stars.value >= index + 1 ? "\ue838"
                                              : stars.value >= index + 0.5 ? "\ue839" : "\ue83a"
                width: stars.starSize
                height: stars.starSize

                Text {
                    visible: !!stars.shadow
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: stars.shadow ? stars.shadow.offsetX : 0
                    anchors.verticalCenterOffset: stars.shadow ? stars.shadow.offsetY : 0
                    text: parent.glyph
                    textFormat: Text.PlainText
                    font.family: "Material Icons"
                    font.pixelSize: stars.starSize * 0.9
                    color: stars.shadow ? stars.shadow.color : "transparent"
                    opacity: stars.shadow ? stars.shadow.opacity * 0.5 : 0
                }
                Text {
                    anchors.centerIn: parent
                    text: parent.glyph
                    textFormat: Text.PlainText
                    font.family: "Material Icons"
                    font.pixelSize: stars.starSize * 0.9
                    color: stars.filledColor
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => {
            stars.keyboardUsed = false
            stars.forceActiveFocus()
            stars.setValue(stars.valueAt(mouse.x))
        }
        onPositionChanged: (mouse) => stars.setValue(stars.valueAt(mouse.x))
    }

    Rectangle {
        anchors.fill: parent
        objectName: "starFocusFrame"
        anchors.margins: -2
        visible: stars.activeFocus && stars.keyboardUsed
        color: "transparent"
        radius: 4
        border.width: 2
        border.color: Look.ColorManager.accentTextColor
    }
}
