import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Logic as Logic
import Ovra.Look as Look

// The input page: the proportion part / whole = percentage / 100 as four
// fields, and the keypad below them, or beside them when the page is wider
// than tall (phones sideways, tablets in landscape).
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
            font: Look.TextStyles.emphasis
            Material.foreground: Look.ColorManager.barTextColor
            // A click leaves the keyboard with the field being edited.
            focusPolicy: Qt.TabFocus
            Accessible.name: text
            onClicked: viewController.handleClearAllButton()
        }
    }

    signal pageRequested(int index)

    // On screen: visible and, inside the page tab bar, its current page.
    readonly property bool appeared: visible && (SwipeView.view ? SwipeView.isCurrentItem : true)
    property bool loaded: false

    // The layout follows the size the page is given; its content's size must
    // not feed back into it, or metrics and size would chase each other.
    implicitWidth: 0
    implicitHeight: 0
    readonly property bool sideBySide: Look.SizeClass.sideBySide(width, height)
    // Not compact before the first layout: each font size a label passes
    // through costs a font load at start-up.
    readonly property bool compactHeight: height > 0 && Look.SizeClass.vertical(height) === Look.SizeClass.Compact
    readonly property real margin: Look.SizeClass.margin(width, height)
    readonly property real gap: Look.SizeClass.spacing(height)
    // Keys grow with the room, up to this height.
    readonly property real keyMaximumHeight: compactHeight ? 88 : 120

    objectName: "calculateViewController"
    background: Rectangle { color: Look.ColorManager.inputBackgroundColor }

    Logic.CalculateViewController {
        id: viewController
        onPageSelectionRequested: (page) => root.pageRequested(page)
    }

    // The field that takes keypad input also has the keyboard.
    function focusCurrentField() {
        for (const field of [aField, bField, cField]) {
            if (field.current)
                field.forceActiveFocus()
        }
    }

    onAppearedChanged: {
        if (!loaded)
            return
        if (appeared) {
            viewController.viewDidAppear()
            focusCurrentField()
        } else {
            viewController.viewWillDisappear()
        }
    }
    Component.onCompleted: {
        viewController.viewDidLoad(root.contentItem)
        loaded = true
        if (appeared) {
            viewController.viewDidAppear()
            focusCurrentField()
        }
    }
    Connections {
        target: viewController
        function onCurrentTextFieldChanged() {
            if (root.appeared)
                root.focusCurrentField()
        }
    }
    // Closing the window or replacing the screen set leaves the screen as well.
    Component.onDestruction: if (appeared) viewController.viewWillDisappear()

    component Field: FloatingTextField {
        current: field === viewController.currentTextField
        implicitHeight: root.compactHeight ? 60 : 68
        Layout.fillWidth: true
        onBeganEditing: viewController.textFieldShouldBeginEditing(field)
        onHardwareKey: (event) => { event.accepted = viewController.handleHardwareKey(event.key, event.text, event.modifiers) }
    }

    component FractionBar: Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 3
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        radius: 1.5
        color: Look.ColorManager.accentTextColor
        Accessible.ignored: true
    }

    // One keypad key at its place in the 4 × 4 grid (row by row).
    component ActionKey: KeypadButton {
        property int index: 0
        Layout.row: Math.floor(index / 4)
        Layout.column: index % 4
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumWidth: Look.SizeClass.minimumTouchTarget
        Layout.minimumHeight: Look.SizeClass.minimumTouchTarget
        Layout.maximumHeight: root.keyMaximumHeight
        baseColor: Look.ColorManager.actionKeyColor
    }

    // Inserts its value (its title unless told otherwise) at the cursor.
    component Key: ActionKey {
        property string value: text
        baseColor: Look.ColorManager.keyColor
        onClicked: viewController.tappedKeypadButtonWithValue(value)
    }

    GridLayout {
        id: body
        // One above the other, fields and keypad stand together in the middle
        // once the keys have reached their largest size.
        readonly property real tallest: inputArea.implicitHeight + rowSpacing
                                        + 5 * root.keyMaximumHeight + 4 * keypad.rowSpacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: root.margin
        height: root.sideBySide ? parent.height - 2 * root.margin : Math.min(parent.height - 2 * root.margin, tallest)
        columns: root.sideBySide ? 2 : 1
        columnSpacing: root.margin * 1.5
        rowSpacing: root.gap * 2
        // Side by side, the two halves share the width evenly.
        readonly property real halfWidth: (width - columnSpacing) / 2

        ColumnLayout {
            id: inputArea
            Layout.fillWidth: true
            Layout.preferredWidth: root.sideBySide ? body.halfWidth : -1
            Layout.maximumWidth: Look.SizeClass.readableWidth
            // Flags added, not or-ed, so that the QML compiler of Qt 6.4 turns
            // the binding into C++.
            Layout.alignment: root.sideBySide ? Qt.AlignCenter : Qt.AlignHCenter + Qt.AlignTop
            spacing: root.gap * 2

            // The heading's place holds the messages about the input while
            // they show: above the fields they concern, clear of every key. A
            // message taller than the heading reaches up into the free margin
            // above it before it moves the fields.
            Item {
                id: toastArea
                objectName: "toastArea"
                readonly property Item toast: children.length > 1 ? children[children.length - 1] : null
                readonly property real reach: root.margin
                Layout.fillWidth: true
                implicitHeight: Math.max(fillInLabel.implicitHeight, toast ? toast.height - reach : 0)

                Label {
                    id: fillInLabel
                    objectName: "fillInLabel"
                    width: parent.width
                    opacity: toastArea.toast ? 0 : 1
                    text: viewController.fillInText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Look.TextStyles.emphasis
                    color: Look.ColorManager.contrastColor
                    Accessible.role: Accessible.Heading
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 3
                columnSpacing: root.gap * 2
                rowSpacing: 2

                Field { id: aField; field: viewController.aTextField }
                Item { implicitWidth: root.gap * 4 }
                Field { id: cField; field: viewController.cTextField }

                FractionBar {}
                Label {
                    text: "="
                    font: Look.TextStyles.key
                    color: Look.ColorManager.accentTextColor
                    Layout.alignment: Qt.AlignHCenter
                    Accessible.ignored: true
                }
                FractionBar {}

                Field { id: bField; field: viewController.bTextField }
                Item { implicitWidth: root.gap * 4 }
                Field { field: viewController.dTextField; fixedValue: true }
            }
        }

        GridLayout {
            id: keypad
            objectName: "keypadStackView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: root.sideBySide ? body.halfWidth : -1
            Layout.maximumWidth: Look.SizeClass.readableWidth
            Layout.alignment: root.sideBySide ? Qt.AlignCenter : Qt.AlignHCenter + Qt.AlignBottom
            columnSpacing: root.gap * 2
            rowSpacing: root.gap * 2

            Key { index: 0; text: "7"; objectName: "key7" }
            Key { index: 1; text: "8"; objectName: "key8" }
            Key { index: 2; text: "9"; objectName: "key9" }
            ActionKey {
                index: 3
                objectName: "deleteButton"
                text: qsTranslate("Ovra", "Delete")
                iconCode: "\ue14a"
                onClicked: viewController.tappedDeleteButton()
            }
            Key { index: 4; text: "4"; objectName: "key4" }
            Key { index: 5; text: "5"; objectName: "key5" }
            Key { index: 6; text: "6"; objectName: "key6" }
            Key { index: 7; text: "/"; objectName: "keySlash"; Accessible.name: qsTranslate("Ovra", "Fraction bar") }
            Key { index: 8; text: "1"; objectName: "key1" }
            Key { index: 9; text: "2"; objectName: "key2" }
            Key { index: 10; text: "3"; objectName: "key3" }
            Key { index: 11; text: "\u03c0"; objectName: "keyPi"; Accessible.name: qsTranslate("Ovra", "Pi") }
            Key { index: 12; text: "\u00b1"; value: "-"; objectName: "keySign"; Accessible.name: qsTranslate("Ovra", "Change sign") }
            Key { index: 13; text: "0"; objectName: "key0" }
            Key { index: 14; text: viewController.decimalSeparator; objectName: "keyDot"; Accessible.name: qsTranslate("Ovra", "Decimal point") }
            Key { index: 15; text: "e"; objectName: "keyE"; Accessible.name: qsTranslate("Ovra", "Euler's number") }
            // Below the keys, or a tall key to their right when beside the fields.
            ActionKey {
                objectName: "calculateButton"
                Layout.row: root.sideBySide ? 0 : 4
                Layout.column: root.sideBySide ? 4 : 0
                Layout.rowSpan: root.sideBySide ? 4 : 1
                Layout.columnSpan: root.sideBySide ? 1 : 4
                Layout.maximumHeight: root.sideBySide ? Number.POSITIVE_INFINITY : root.keyMaximumHeight
                text: qsTranslate("Ovra", "Calculate")
                // Wide (tablets, phones upright): the word beside the check mark.
                titleBesideIcon: width >= 200
                iconCode: "\ue5ca"
                onClicked: viewController.tappedCalculateButton()
            }
        }
    }
}
