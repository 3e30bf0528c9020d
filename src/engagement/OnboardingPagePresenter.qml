import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ovra.Look as Look

// The onboarding pages: swipe or use the arrow keys to move between them,
// the dots show where you are, the button below advances; on the last page
// it completes the onboarding, as Skip does on any other page. Everything
// shown comes from the controller.
Page {
    id: root

    required property QtObject controller

    readonly property int count: controller.pages.length
    readonly property int currentIndex: pagesView.currentIndex
    readonly property bool sideBySide: Look.SizeClass.sideBySide(width, height)

    signal dismiss()

    function advance() {
        if (pagesView.currentIndex < count - 1)
            pagesView.incrementCurrentIndex()
        else
            finish()
    }
    function finish() {
        controller.finish()
        dismiss()
    }

    objectName: "onboardingPagePresenter"
    focus: true
    background: Rectangle { color: root.controller.backgroundColor }
    Accessible.role: Accessible.Dialog

    Keys.onLeftPressed: pagesView.decrementCurrentIndex()
    Keys.onRightPressed: pagesView.incrementCurrentIndex()

    SwipeView {
        id: pagesView
        objectName: "onboardingPages"
        anchors.fill: parent
        anchors.bottomMargin: footerBar.height
        clip: true

        Repeater {
            model: root.controller.pages

            delegate: Item {
                id: pageItem

                required property var modelData
                required property int index

                objectName: "onboardingPage" + index
                readonly property real margin: Look.SizeClass.margin(width, height)

                GridLayout {
                    anchors.fill: parent
                    anchors.margins: pageItem.margin
                    flow: root.sideBySide ? GridLayout.LeftToRight : GridLayout.TopToBottom
                    columnSpacing: pageItem.margin
                    rowSpacing: pageItem.margin

                    // Centred at its own size; only a screen too small for it shrinks it.
                    Image {
                        id: picture
                        objectName: "onboardingImage"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.preferredWidth: root.sideBySide ? pageItem.width / 2 : -1
                        source: pageItem.modelData.imageSource
                        fillMode: Image.Pad
                        horizontalAlignment: Image.AlignHCenter
                        verticalAlignment: Image.AlignVCenter
                        readonly property real natural: 280
                        readonly property real side: Math.min(natural, width, height)
                        sourceSize.width: side
                        sourceSize.height: side
                        Accessible.ignored: true
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: root.sideBySide
                        Layout.maximumWidth: Look.SizeClass.readableWidth
                        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                        spacing: 8

                        Label {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: pageItem.modelData.title
                            textFormat: Text.PlainText
                            color: root.controller.textColor
                            font.pixelSize: 28
                            font.weight: Font.Bold
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.role: Accessible.Heading
                        }
                        Label {
                            objectName: "onboardingText"
                            Layout.fillWidth: true
                            text: pageItem.modelData.text
                            textFormat: Text.PlainText
                            color: root.controller.textColor
                            font.pixelSize: 17
                            lineHeight: 1.15
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        Label {
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: pageItem.modelData.secondText
                            textFormat: Text.PlainText
                            color: root.controller.textColor
                            font.pixelSize: 17
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                    }
                }
            }
        }
    }

    Item {
        id: footerBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Look.SizeClass.minimumTouchTarget + 16

        // A flat button in the page's text colour, beside the advance button.
        AbstractButton {
            id: skipButton
            objectName: "onboardingSkipButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: pagesView.currentIndex < root.count - 1
            implicitHeight: Look.SizeClass.minimumTouchTarget
            implicitWidth: Math.max(Look.SizeClass.minimumTouchTarget, skipLabel.implicitWidth + 32)
            focusPolicy: Qt.StrongFocus
            text: root.controller.skipTitle
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: root.finish()
            Keys.onEnterPressed: root.finish()
            onClicked: root.finish()

            background: Rectangle {
                radius: 4
                color: root.controller.textColor
                opacity: skipButton.pressed ? 0.15 : (skipButton.visualFocus ? 0.08 : 0)
            }
            contentItem: Text {
                id: skipLabel
                text: skipButton.text
                textFormat: Text.PlainText
                font.pixelSize: 17
                color: root.controller.textColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        // The dots stand in the middle of the room between the buttons.
        Item {
            id: dotsArea
            anchors.left: skipButton.right
            anchors.right: advanceButton.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
        }
        PageIndicator {
            id: dots
            objectName: "onboardingDots"
            anchors.horizontalCenter: dotsArea.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            count: root.count
            currentIndex: pagesView.currentIndex
            interactive: true
            onCurrentIndexChanged: pagesView.currentIndex = currentIndex
            delegate: Rectangle {
                required property int index
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                // The tint in the shade that reads on the page in either look.
                color: root.controller.advanceTitleColor
                opacity: index === dots.currentIndex ? 1 : 0.4
                Accessible.role: Accessible.PageTab
                Accessible.name: (index + 1) + " / " + root.count
            }
        }

        AbstractButton {
            id: advanceButton
            objectName: "onboardingAdvanceButton"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: Look.SizeClass.minimumTouchTarget
            implicitWidth: Math.max(Look.SizeClass.minimumTouchTarget, titleLabel.implicitWidth + 32)
            focusPolicy: Qt.StrongFocus
            text: root.count > 0 ? root.controller.pages[pagesView.currentIndex].advanceTitle : ""
            Accessible.role: Accessible.Button
            Accessible.name: text
            Keys.onReturnPressed: root.advance()
            Keys.onEnterPressed: root.advance()
            onClicked: root.advance()

            background: Rectangle {
                radius: 4
                color: root.controller.tintColor
                opacity: advanceButton.pressed ? 0.2 : (advanceButton.visualFocus ? 0.12 : 0)
            }
            contentItem: Item {
                // The title's shadow of the light look.
                Text {
                    readonly property var shadow: root.controller.advanceShadow
                    visible: !!shadow
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: shadow ? shadow.offsetX : 0
                    anchors.verticalCenterOffset: shadow ? shadow.offsetY : 0
                    text: advanceButton.text
                    textFormat: Text.PlainText
                    font: titleLabel.font
                    color: shadow ? shadow.color : "transparent"
                    opacity: shadow ? shadow.opacity * 0.5 : 0
                }
                Text {
                    id: titleLabel
                    anchors.centerIn: parent
                    text: advanceButton.text
                    textFormat: Text.PlainText
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    color: root.controller.advanceTitleColor
                }
            }
        }
    }

    Component.onCompleted: advanceButton.forceActiveFocus()
}
