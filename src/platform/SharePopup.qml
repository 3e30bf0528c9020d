import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import QtQuick.Layouts

// The share choices for one picture; `sheet` is the ShareSheet that holds it.
Pane {
    id: root

    property QtObject sheet

    signal dismiss()

    implicitHeight: column.implicitHeight + topPadding + bottomPadding

    ColumnLayout {
        id: column
        anchors.fill: parent

        Label {
            id: saveError
            objectName: "saveErrorLabel"
            Layout.fillWidth: true
            visible: false
            wrapMode: Text.Wrap
            color: Material.color(Material.Red)
            text: qsTranslate("Ovra", "The picture could not be saved there.")
            textFormat: Text.PlainText
        }
        Button {
            objectName: "saveButton"
            Layout.fillWidth: true
            text: qsTranslate("Ovra", "Save as PNG…")
            onClicked: fileDialog.open()
        }
        Button {
            objectName: "copyButton"
            Layout.fillWidth: true
            text: qsTranslate("Ovra", "Copy")
            onClicked: {
                root.sheet.copy()
                root.dismiss()
            }
        }
        Button {
            objectName: "closeButton"
            Layout.fillWidth: true
            flat: true
            text: qsTranslate("Ovra", "Cancel")
            onClicked: root.dismiss()
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "saveFileDialog"
        fileMode: FileDialog.SaveFile
        defaultSuffix: "png"
        nameFilters: ["PNG (*.png)"]
        // A failed save keeps the choices open, so another place can be tried.
        onAccepted: {
            saveError.visible = !root.sheet.saveTo(selectedFile)
            if (!saveError.visible)
                root.dismiss()
        }
    }
}
