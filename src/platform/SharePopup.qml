import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts

// The share choices for one picture, as a sheet that rises from the bottom
// of the window: a preview of the picture, then Save and Copy. A tap beside
// it, Escape or its close button cancel. `sheet` is the ShareSheet it shows.
Popup {
    id: root

    property QtObject sheet

    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    // Side by side where both titles fit, else one above the other.
    readonly property bool buttonsSideBySide: width >= 420

    objectName: "shareSheet"
    modal: true
    // The style's dim is light in the dark look; this one reads in both.
    Overlay.modal: Rectangle { color: "#66000000" }
    focus: true
    closePolicy: Popup.CloseOnEscape + Popup.CloseOnPressOutside
    padding: 16
    topPadding: 8
    width: Math.min(windowWidth, 560)
    height: Math.min(implicitHeight, windowHeight - 24)
    x: (windowWidth - width) / 2
    y: windowHeight - height

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; to: 0; duration: 150 }
    }

    // Rounded at the top only: the lower corners lie past the window's edge.
    background: Rectangle {
        color: root.Material.dialogColor
        radius: 16
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
    }

    // A shaped button: icon and title in the sheet's text colour, framed.
    component ShareButton: AbstractButton {
        id: button
        property string iconCode
        Layout.fillWidth: true
        implicitHeight: 52
        implicitWidth: Math.max(52, row.implicitWidth + 32)
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: 12
            color: Qt.rgba(root.Material.foreground.r, root.Material.foreground.g, root.Material.foreground.b,
                           button.down ? 0.16 : 0.06)
            border.width: button.visualFocus ? 2 : 1
            border.color: button.visualFocus ? root.Material.foreground : root.Material.secondaryTextColor
        }
        contentItem: Item {
            Row {
                id: row
                anchors.centerIn: parent
                spacing: 10
                Label {
                    text: button.iconCode
                    textFormat: Text.PlainText
                    font.family: "Material Icons"
                    font.pixelSize: 24
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
                Label {
                    text: button.text
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
    }

    contentItem: ColumnLayout {
        id: column
        spacing: 12

        // The sheet's grip, as phones draw it.
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 36
            implicitHeight: 4
            radius: 2
            color: root.Material.secondaryTextColor
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 0
            // As wide as the close button, so that the title stands centred.
            Item { implicitWidth: closeButton.implicitWidth }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("Ovra", "Share")
                textFormat: Text.PlainText
                font.pixelSize: 18
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.Heading
            }
            ToolButton {
                id: closeButton
                objectName: "closeButton"
                text: "\ue5cd" // close
                font.family: "Material Icons"
                font.pixelSize: 24
                focusPolicy: Qt.TabFocus
                Accessible.name: qsTranslate("Ovra", "Cancel")
                onClicked: root.close()
            }
        }

        // The picture at the sheet's width; a long one scrolls.
        Flickable {
            id: preview
            objectName: "sharePreview"
            readonly property real scale: root.sheet && root.sheet.imageSize.width > 0
                                          ? Math.min(1, width / root.sheet.imageSize.width) : 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.min(contentHeight, root.windowHeight * 0.45)
            Layout.minimumHeight: Math.min(contentHeight, 96)
            contentHeight: root.sheet ? root.sheet.imageSize.height * scale : 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: preview.contentHeight > preview.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            Rectangle {
                // The picture is drawn on white: a frame sets it off the sheet.
                x: (preview.width - width) / 2
                width: root.sheet ? root.sheet.imageSize.width * preview.scale : 0
                height: preview.contentHeight
                color: "white"
                border.width: 1
                border.color: root.Material.dividerColor
                Image {
                    objectName: "sharePreviewImage"
                    anchors.fill: parent
                    source: root.sheet ? root.sheet.previewSource : ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: false
                    cache: false
                    smooth: true
                    mipmap: true
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTranslate("Ovra", "Share")
                }
            }
        }

        Label {
            id: saveError
            objectName: "saveErrorLabel"
            Layout.fillWidth: true
            visible: false
            wrapMode: Text.Wrap
            color: root.Material.theme === Material.Dark ? "#ffb4ab" : "#c62828"
            text: qsTranslate("Ovra", "The picture could not be saved there.")
            textFormat: Text.PlainText
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.buttonsSideBySide ? 2 : 1
            columnSpacing: 12
            rowSpacing: 8

            ShareButton {
                objectName: "saveButton"
                iconCode: "\ue2c4" // file download
                text: qsTranslate("Ovra", "Save as PNG…")
                onClicked: fileDialog.open()
            }
            ShareButton {
                objectName: "copyButton"
                iconCode: "\ue14d" // content copy
                text: qsTranslate("Ovra", "Copy")
                onClicked: {
                    root.sheet.copy()
                    root.close()
                }
            }
        }

        FileDialog {
            id: fileDialog
            objectName: "saveFileDialog"
            // A popup's items do not lead it to the window on their own.
            parentWindow: column.Window.window
            fileMode: FileDialog.SaveFile
            defaultSuffix: "png"
            nameFilters: ["PNG (*.png)"]
            // A failed save keeps the choices open, so another place can be tried.
            onAccepted: {
                saveError.visible = !root.sheet.saveTo(selectedFile)
                if (!saveError.visible)
                    root.close()
            }
        }
    }
}
