import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// One video of the strip: a card with the player, which exists only while
// players are allowed, covered until its page is ready. Where no web view can
// start, the card offers the video's link, which opens in the browser.
Item {
    id: root

    property string videoLink
    property bool playersAllowed: false
    property var shadow: null
    readonly property alias controller: cell

    objectName: "videoCollectionViewCell"

    Logic.VideoCollectionViewCell {
        id: cell
    }

    onVideoLinkChanged: cell.setVideoLink(root.videoLink)
    Component.onCompleted: {
        cell.setVideoLink(root.videoLink)
        root.shadow = Look.ColorManager.cardShadow()
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 8
        color: Qt.tint(Look.ColorManager.screenBackgroundColor,
                       Qt.rgba(Look.ColorManager.contrastColor.r, Look.ColorManager.contrastColor.g,
                               Look.ColorManager.contrastColor.b, 0.07))

        ViewShadow {
            shadow: root.shadow
            cornerRadius: card.radius
        }

        Loader {
            id: videoView
            objectName: "videoView"
            // The web view's module would not load.
            property bool failed: false
            anchors.fill: parent
            visible: !cell.videoViewHidden
            active: root.playersAllowed && !cell.videoViewHidden && cell.webViewAvailable && !failed
            source: "VideoPlayerView.qml"
            onLoaded: item.url = Qt.binding(function() { return cell.embedUrl })
            onStatusChanged: if (status === Loader.Error) failed = true

            Connections {
                target: videoView.item
                ignoreUnknownSignals: true
                function onReady() { cell.playerViewDidBecomeReady() }
            }
        }

        Rectangle {
            id: coveringView
            objectName: "coveringView"
            anchors.fill: parent
            radius: card.radius
            color: card.color
            visible: !cell.coveringViewHidden

            Text {
                anchors.centerIn: parent
                text: "\ue039" // play circle
                font.family: "Material Icons"
                font.pixelSize: Math.min(parent.width, parent.height) / 3
                color: Qt.rgba(Look.ColorManager.contrastColor.r, Look.ColorManager.contrastColor.g,
                               Look.ColorManager.contrastColor.b, 0.25)
                visible: !cell.videoViewHidden
            }
        }

        ThemedButton {
            id: linkButton
            objectName: "videoLinkButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: Math.min(implicitWidth, parent.width - 24)
            visible: root.playersAllowed && !cell.videoViewHidden && (!cell.webViewAvailable || videoView.failed)
            themeTag: 101
            text: cell.watchUrl.toString().replace("https://www.", "")
            accessibleName: text
            contentItem: Label {
                text: linkButton.text
                textFormat: Text.PlainText
                font: linkButton.font
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Component.onCompleted: Look.ColorManager.applyTheme(linkButton)
            onClicked: cell.openVideoLink()
        }
    }
}
