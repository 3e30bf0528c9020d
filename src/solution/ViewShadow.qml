import QtQuick

// The shadow of a themed view or a card, drawn behind its owner (z below 0):
// the owner's shape, offset and softened as the shadow map says (color,
// opacity, offsetX, offsetY, radius). No map, no shadow.
Item {
    id: root

    property var shadow: null
    property real cornerRadius: 0

    anchors.fill: parent
    z: -1
    visible: !!root.shadow

    Repeater {
        // Two layers: the full shape, and a wider, fainter one for the blur.
        model: 2
        Rectangle {
            required property int index
            readonly property real spread: root.shadow ? root.shadow.radius * index : 0
            x: (root.shadow ? root.shadow.offsetX : 0) - spread
            y: (root.shadow ? root.shadow.offsetY : 0) - spread
            width: root.width + 2 * spread
            height: root.height + 2 * spread
            radius: root.cornerRadius + spread
            color: root.shadow ? root.shadow.color : "transparent"
            opacity: root.shadow ? root.shadow.opacity * (index === 0 ? 0.6 : 0.3) : 0
        }
    }
}
