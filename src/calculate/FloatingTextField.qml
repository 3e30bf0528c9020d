import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// An input field with a floating placeholder and an error line. It shows an
// InputField and reports taps, cursor moves and typed keys; the text is only
// ever changed by the controller.
FocusScope {
    id: root

    required property Logic.InputField field
    // The field that takes keypad input: it shows the cursor.
    property bool current: false
    // A value the user never changes (the 100): read at full contrast.
    property bool fixedValue: false
    // What a screen reader reads as the field's value.
    readonly property string text: root.field.text

    // The user starts editing this field.
    signal beganEditing()
    // A key typed on a physical keyboard; set event.accepted when handled.
    signal hardwareKey(var event)

    readonly property bool floating: root.current || root.field.text.length > 0
    readonly property color frameColor: root.field.frame === Logic.InputField.Warning ? Look.ColorManager.warningColor
                                      : root.field.frame === Logic.InputField.Error ? Look.ColorManager.errorColor
                                      : Look.ColorManager.fieldBorderColor
    readonly property color textColor: Look.ColorManager.contrastColor

    objectName: "field" + root.field.tag
    enabled: root.field.enabled
    implicitWidth: 160
    implicitHeight: 68
    activeFocusOnTab: true

    Accessible.role: Accessible.EditableText
    Accessible.name: root.field.placeholder
    Accessible.readOnly: root.fixedValue

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 6
        radius: 8
        color: root.enabled ? Look.ColorManager.fieldBackgroundColor : Look.ColorManager.fieldFillColor
        border.width: root.current || root.field.frame !== Logic.InputField.Normal ? 2 : 1
        border.color: root.field.frame === Logic.InputField.Normal && root.current ? Look.ColorManager.accentTextColor
                                                                                   : root.frameColor

        TextInput {
            id: input
            objectName: "input"
            property bool applyingModel: false

            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 10
            verticalAlignment: TextInput.AlignVCenter
            focus: true
            readOnly: true
            cursorVisible: root.current
            selectByMouse: true
            persistentSelection: true
            clip: true
            text: root.field.text
            color: root.enabled || root.fixedValue ? root.textColor
                                                   : Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.4)
            selectionColor: Look.ColorManager.selectionColor
            selectedTextColor: Look.ColorManager.selectedTextColor
            font: Look.TextStyles.fieldText
            Accessible.ignored: true

            // Shown wherever the field is current, not only while it has the
            // keyboard: keypad input goes there either way.
            cursorDelegate: Rectangle {
                id: caret
                property bool blinkOn: true
                objectName: "cursor"
                width: 2
                color: Look.ColorManager.accentTextColor
                visible: root.current && input.selectedText.length === 0
                opacity: blinkOn ? 1 : 0
                Timer {
                    interval: 530
                    repeat: true
                    // The window's state rather than the application's: the
                    // QML compiler turns this into C++.
                    running: caret.visible && caret.Window.active
                    onRunningChanged: caret.blinkOn = true
                    onTriggered: caret.blinkOn = !caret.blinkOn
                }
            }

            // selectionStart and selectionEnd lag behind a moved cursor; the
            // selected text does not.
            function reportSelection() {
                if (applyingModel)
                    return
                if (selectedText.length > 0)
                    root.field.setSelection(selectionStart, selectionEnd)
                else
                    root.field.setSelection(cursorPosition, cursorPosition)
            }
            onSelectionStartChanged: reportSelection()
            onSelectionEndChanged: reportSelection()
            onCursorPositionChanged: reportSelection()
            onActiveFocusChanged: if (activeFocus) root.beganEditing()
            Keys.onPressed: (event) => root.hardwareKey(event)
        }

        // Where the floating placeholder sits once the field holds text or focus.
        Text {
            id: placeholder
            objectName: "placeholder"
            x: root.floating ? 8 : 12
            y: root.floating ? -height / 2 - 1 : (frame.height - height) / 2
            width: frame.width - x - 4
            elide: Text.ElideRight
            leftPadding: root.floating ? 4 : 0
            rightPadding: leftPadding
            text: root.field.placeholder
            textFormat: Text.PlainText
            font.family: Look.TextStyles.fieldLabel.family
            // A long label in a narrow field gets a little smaller rather than
            // cut; before the first layout it keeps its size (each size it
            // passes through costs a font load).
            readonly property real fullPixelSize: root.floating ? Look.TextStyles.floatingLabel.pixelSize
                                                                : Look.TextStyles.fieldLabel.pixelSize
            font.pixelSize: width <= 0 ? fullPixelSize
                : Math.max(10, Math.min(fullPixelSize, (width - leftPadding - rightPadding) / labelMetrics.advanceWidth * labelMetrics.font.pixelSize))
            color: root.field.frame !== Logic.InputField.Normal ? root.frameColor
                 : !root.floating ? Look.ColorManager.placeholderTextColor
                 : Look.ColorManager.accentTextColor
            Accessible.ignored: true
            // Hides the frame line behind the floating label; the field's own
            // fill may be translucent, so the page colour goes first.
            Rectangle {
                z: -1
                width: placeholder.contentWidth + placeholder.leftPadding + placeholder.rightPadding
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.topMargin: parent.height / 2 - 1
                visible: root.floating
                color: Look.ColorManager.inputBackgroundColor
                Rectangle {
                    anchors.fill: parent
                    color: frame.color
                }
            }
            Behavior on y { NumberAnimation { duration: 120; easing.type: Easing.OutCubic } }

            TextMetrics {
                id: labelMetrics
                font: Look.TextStyles.floatingLabel
                text: root.field.placeholder
            }
        }
    }

    // The error line along the bottom of the frame.
    Rectangle {
        objectName: "errorLine"
        anchors.left: frame.left
        anchors.right: frame.right
        anchors.bottom: frame.bottom
        anchors.leftMargin: frame.radius
        anchors.rightMargin: frame.radius
        height: 4
        color: root.frameColor
        visible: root.field.frame !== Logic.InputField.Normal
    }

    Binding {
        target: root.field
        property: "shown"
        value: root.visible
    }

    Connections {
        target: root.field
        function onSelectionChanged() {
            input.applyingModel = true
            if (root.field.selectionStart === root.field.selectionEnd)
                input.cursorPosition = root.field.selectionStart
            else
                input.select(root.field.selectionStart, root.field.selectionEnd)
            input.applyingModel = false
        }
    }
}
