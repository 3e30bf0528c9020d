import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// The manual picture, zoomable with pinch, wheel or double click. It follows
// the look: the page and the picture come in a light and a dark version.
Page {
    id: root

    property alias imageName: controller.imageName

    signal dismiss()

    objectName: "manualViewController"
    background: Rectangle { color: Look.ColorManager.screenBackgroundColor }

    Logic.ManualViewController {
        id: controller
    }

    header: ToolBar {
        implicitHeight: 56
        background: Rectangle { color: Look.ColorManager.topBarColor }
        Label {
            objectName: "manualLabel"
            anchors.centerIn: parent
            text: controller.labelText
            textFormat: Text.PlainText
            font.family: "Lato"
            font.pixelSize: 20
            font.weight: Font.ExtraBold
            color: Look.ColorManager.barTextColor
            Accessible.role: Accessible.Heading
        }
        ToolButton {
            objectName: "closeManualButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Ovra", "Close")
            Accessible.name: text
            contentItem: Text {
                text: "\ue5cd"
                font.family: "Material Icons"
                font.pixelSize: 24
                color: Look.ColorManager.barTextColor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            onClicked: root.dismiss()
        }
    }

    Flickable {
        id: scrollView
        objectName: "scrollView"
        readonly property real minimumZoom: 1
        readonly property real maximumZoom: 4
        property real zoom: 1

        function zoomTo(value) { zoom = Math.max(minimumZoom, Math.min(maximumZoom, value)) }

        anchors.fill: parent
        clip: true
        contentWidth: imageView.width
        contentHeight: imageView.height

        // The picture fits the view at zoom 1 and is drawn afresh at every zoom.
        Image {
            id: imageView
            objectName: "imageView"
            width: scrollView.width * scrollView.zoom
            height: scrollView.height * scrollView.zoom
            source: controller.imageSource
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.role: Accessible.Graphic
            Accessible.name: controller.labelText
        }

        PinchHandler {
            property real startZoom: 1
            target: null
            onActiveChanged: if (active) startZoom = scrollView.zoom
            onActiveScaleChanged: scrollView.zoomTo(startZoom * activeScale)
        }
        WheelHandler {
            acceptedModifiers: Qt.ControlModifier
            onWheel: (event) => scrollView.zoomTo(scrollView.zoom * (event.angleDelta.y > 0 ? 1.1 : 1 / 1.1))
        }
        TapHandler {
            onDoubleTapped: scrollView.zoomTo(scrollView.zoom > 1 ? 1 : 2)
        }
        ScrollBar.horizontal: ScrollBar {}
        ScrollBar.vertical: ScrollBar {}
    }
}
