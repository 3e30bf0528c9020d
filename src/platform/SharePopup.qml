import QtQuick
import QtQuick.Controls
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

        Button {
            objectName: "saveButton"
            Layout.fillWidth: true
            text: qsTr("Save as PNG…")
            onClicked: fileDialog.open()
        }
        Button {
            objectName: "copyButton"
            Layout.fillWidth: true
            text: qsTr("Copy")
            onClicked: {
                root.sheet.copy()
                root.dismiss()
            }
        }
        Button {
            objectName: "closeButton"
            Layout.fillWidth: true
            flat: true
            text: qsTr("Cancel")
            onClicked: root.dismiss()
        }
    }

    FileDialog {
        id: fileDialog
        fileMode: FileDialog.SaveFile
        defaultSuffix: "png"
        nameFilters: ["PNG (*.png)"]
        onAccepted: {
            root.sheet.saveTo(selectedFile)
            root.dismiss()
        }
    }
}
