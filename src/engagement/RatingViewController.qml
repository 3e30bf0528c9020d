import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ovra.Look as Look

// The rating prompt: a card with the question, the stars and two buttons over
// the dimmed window. Escape cancels.
FocusScope {
    id: root

    required property QtObject controller

    signal dismiss()

    objectName: "ratingViewController"
    focus: true
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    Keys.onEscapePressed: controller.tappedCancelRatingButton()
    // Tab and the like reach here: from then on the stars show their focus.
    Keys.onPressed: (event) => {
        starRatingView.keyboardUsed = true
        event.accepted = false
    }

    Rectangle {
        id: ratingBackgroundView
        objectName: "ratingBackgroundView"
        anchors.fill: parent
        color: "#000000"
        opacity: 0.45
        // Touches beside the card go nowhere.
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        id: ratingView
        objectName: "ratingView"
        anchors.centerIn: parent
        width: Math.min(parent.width - 32, 360)
        height: content.implicitHeight + 32
        radius: 2
        clip: true
        color: Look.ColorManager.screenBackgroundColor
        border.width: Look.ColorManager.darkMode ? 1 : 0
        border.color: Look.ColorManager.fieldBorderColor
        Accessible.role: Accessible.Dialog
        Accessible.name: ratingLabel.text

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            Label {
                id: ratingLabel
                objectName: "ratingLabel"
                Layout.fillWidth: true
                text: root.controller.ratingText
                textFormat: Text.PlainText
                color: Look.ColorManager.contrastColor
                font.pixelSize: 18
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }

            StarRatingView {
                id: starRatingView
                objectName: "starRatingView"
                Layout.alignment: Qt.AlignHCenter
                starSize: Math.min(44, (ratingView.width - 32) / 5)
                accessibleName: ratingLabel.text
                focus: true
                value: root.controller.rating
                onValueChanged: root.controller.rating = value
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 12

                Repeater {
                    model: [
                        { name: "cancelRatingButton", title: root.controller.cancelTitle, send: false },
                        { name: "sendRatingButton", title: root.controller.sendTitle, send: true }
                    ]
                    delegate: AbstractButton {
                        required property var modelData
                        objectName: modelData.name
                        Layout.fillWidth: true
                        implicitHeight: Look.SizeClass.minimumTouchTarget
                        focusPolicy: Qt.StrongFocus
                        enabled: !modelData.send || root.controller.canSend
                        text: modelData.title
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Keys.onReturnPressed: clicked()
                        Keys.onEnterPressed: clicked()
                        onClicked: modelData.send ? root.controller.tappedSendRatingButton()
                                                  : root.controller.tappedCancelRatingButton()

                        background: Rectangle {
                            radius: 2
                            color: Look.ColorManager.topBarColor
                            opacity: parent.enabled ? (parent.pressed ? 0.8 : 1) : 0.4
                            border.width: parent.visualFocus ? 2 : 0
                            border.color: Look.ColorManager.accentColor
                        }
                        contentItem: Text {
                            text: parent.text
                            textFormat: Text.PlainText
                            color: Look.ColorManager.barTextColor
                            font.pixelSize: 16
                            font.weight: Font.DemiBold
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: controller.viewDidLoad()
}
