import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Logic as Logic
import Ovra.Look as Look

// The row of recommended videos: heading, padlock and onboarding button,
// then the sideways strip of square video cards. Until video content is
// accepted an overlay covers the strip and the cards hold no player.
Rectangle {
    id: root

    property var videoUrlStrings: []
    property color textColor: Look.ColorManager.contrastColor
    readonly property alias controller: cell

    objectName: "videoCollectionTableViewCell"
    color: Look.ColorManager.screenBackgroundColor

    Logic.VideoCollectionTableViewCell {
        id: cell
        videoUrlStringArray: root.videoUrlStrings
    }

    Component.onCompleted: cell.awakeFromNib(privacyButton, manualButton, unlockButton)

    RowLayout {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        // A narrow row gives the heading more lines.
        height: Math.max(Look.SizeClass.minimumTouchTarget, titleLabel.implicitHeight) + 16
        spacing: 8

        Label {
            id: titleLabel
            objectName: "videoTitleLabel"
            Layout.fillWidth: true
            text: cell.titleText
            textFormat: Text.PlainText
            font.family: "Lato"
            font.pixelSize: 16
            font.weight: Font.ExtraBold
            color: root.textColor
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        ThemedButton {
            id: privacyButton
            objectName: "privacyButton"
            themeTag: 101
            iconCode: cell.privacyButtonSymbol === "lock.open.fill" ? "\ue898" : "\ue897"
            accessibleName: qsTranslate("Ovra", "dsgvoYoutubeTitle")
            onClicked: cell.tappedPrivacyButton()
        }
        ThemedButton {
            id: manualButton
            objectName: "videoManualButton"
            themeTag: 101
            iconCode: "\ue887" // help
            accessibleName: qsTranslate("Ovra", "Assistance")
            onClicked: cell.tappedManualButton()
        }
    }

    ListView {
        id: videoCollectionView
        objectName: "videoCollectionView"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        orientation: ListView.Horizontal
        spacing: 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: cell.videoUrlStringArray
        // The neighbours of the cards in view are ready before a swipe reaches them.
        cacheBuffer: width * 2
        // The items grow with the strip as it is laid out; start at the first.
        onHeightChanged: positionViewAtBeginning()
        // Space before the first and after the last card, scrolled with them.
        header: Item { width: 16; height: 1 }
        footer: Item { width: 16; height: 1 }
        delegate: Item {
            required property string modelData
            width: cell.itemSide(ListView.view.height)
            height: ListView.view.height

            VideoCollectionViewCell {
                width: parent.width
                height: parent.width
                anchors.verticalCenter: parent.verticalCenter
                videoLink: parent.modelData
                playersAllowed: cell.playersAllowed
            }
        }
        ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
    }

    Rectangle {
        id: lockingView
        objectName: "lockingView"
        anchors.fill: videoCollectionView
        visible: !cell.lockingViewHidden
        color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.85)

        // The covered strip takes no touches of its own.
        MouseArea {
            anchors.fill: parent
        }

        ThemedButton {
            id: unlockButton
            objectName: "unlockButton"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 32)
            themeTag: 101
            text: cell.unlockButtonTitle
            onClicked: cell.tappedLockingViewButton()
        }
    }
}
