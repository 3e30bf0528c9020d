import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Logic as Logic
import Ovra.Look as Look

// The input page: the proportion part / whole = percentage / 100 as four
// fields, and the keypad below them.
Page {
    id: root

    readonly property alias controller: viewController
    readonly property string tabTitle: viewController.tabTitle
    readonly property bool tabEnabled: true
    readonly property string toolbarTitle: viewController.toolbarTitle
    readonly property Component toolbarTrailing: Component {
        ToolButton {
            objectName: "toolbarRemoveButton"
            text: viewController.clearTitle
            font.family: "Lato"
            font.pixelSize: 16
            font.weight: Font.Medium
            font.capitalization: Font.MixedCase
            Material.foreground: Look.ColorManager.barTextColor
            Accessible.name: text
            onClicked: viewController.handleClearAllButton()
        }
    }

    signal pageRequested(int index)

    // On screen: visible and, inside the page tab bar, its current page.
    readonly property bool appeared: visible && (SwipeView.view ? SwipeView.isCurrentItem : true)
    property bool loaded: false

    objectName: "calculateViewController"
    background: Rectangle { color: Look.ColorManager.inputBackgroundColor }

    Logic.CalculateViewController {
        id: viewController
        onPageSelectionRequested: (page) => root.pageRequested(page)
    }

    onAppearedChanged: {
        if (!loaded)
            return
        if (appeared)
            viewController.viewDidAppear()
        else
            viewController.viewWillDisappear()
    }
    Component.onCompleted: {
        viewController.viewDidLoad()
        loaded = true
        if (appeared)
            viewController.viewDidAppear()
    }
    // Closing the window or replacing the screen set leaves the screen as well.
    Component.onDestruction: if (appeared) viewController.viewWillDisappear()

    component Field: FloatingTextField {
        Layout.fillWidth: true
        onBeganEditing: viewController.textFieldShouldBeginEditing(field)
        onHardwareKey: (event) => { event.accepted = viewController.handleHardwareKey(event.key, event.text) }
    }

    component FractionBar: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 3
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        radius: 1.5
        color: Look.ColorManager.primaryDarkColor
    }

    component ActionKey: KeypadButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: 48
        Layout.minimumHeight: 48
        baseColor: Look.ColorManager.primaryDarkColor
    }

    // Inserts its value (its title unless told otherwise) at the cursor.
    component Key: ActionKey {
        property string value: text
        baseColor: Look.ColorManager.primaryMediumColor
        onClicked: viewController.tappedKeypadButtonWithValue(value)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        Label {
            id: fillInLabel
            objectName: "fillInLabel"
            text: viewController.fillInText
            font.family: "Lato"
            font.pixelSize: 18
            font.weight: Font.Medium
            color: Look.ColorManager.contrastColor
        }

        GridLayout {
            Layout.fillWidth: true
            columns: 3
            columnSpacing: 12
            rowSpacing: 2

            Field { field: viewController.aTextField }
            Item { implicitWidth: 24 }
            Field { field: viewController.cTextField }

            FractionBar {}
            Label {
                text: "="
                font.family: "Lato"
                font.pixelSize: 28
                color: Look.ColorManager.primaryDarkColor
                Layout.alignment: Qt.AlignHCenter
            }
            FractionBar {}

            Field { field: viewController.bTextField }
            Item { implicitWidth: 24 }
            Field { field: viewController.dTextField }
        }

        GridLayout {
            id: keypad
            objectName: "keypadStackView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            columns: 4
            columnSpacing: 8
            rowSpacing: 8

            Key { text: "7"; objectName: "key7" }
            Key { text: "8"; objectName: "key8" }
            Key { text: "9"; objectName: "key9" }
            ActionKey {
                objectName: "deleteButton"
                text: qsTranslate("Ovra", "Delete")
                iconCode: "\ue14a"
                onClicked: viewController.tappedDeleteButton()
            }
            Key { text: "4"; objectName: "key4" }
            Key { text: "5"; objectName: "key5" }
            Key { text: "6"; objectName: "key6" }
            Key { text: "/"; objectName: "keySlash"; Accessible.name: qsTranslate("Ovra", "Fraction bar") }
            Key { text: "1"; objectName: "key1" }
            Key { text: "2"; objectName: "key2" }
            Key { text: "3"; objectName: "key3" }
            Key { text: "\u03c0"; objectName: "keyPi"; Accessible.name: qsTranslate("Ovra", "Pi") }
            Key { text: "\u00b1"; value: "-"; objectName: "keySign"; Accessible.name: qsTranslate("Ovra", "Sign") }
            Key { text: "0"; objectName: "key0" }
            Key { text: "."; objectName: "keyDot"; Accessible.name: qsTranslate("Ovra", "Decimal point") }
            Key { text: "e"; objectName: "keyE"; Accessible.name: qsTranslate("Ovra", "Euler's number") }
            ActionKey {
                objectName: "calculateButton"
                Layout.columnSpan: 4
                text: qsTranslate("Ovra", "Calculate")
                iconCode: "\ue5ca"
                onClicked: viewController.tappedCalculateButton()
            }
        }
    }
}
