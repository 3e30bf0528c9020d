import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Look as Look

// A page with the app's top bar: leading items, a left-aligned title that
// shrinks to fit, what the content places in the bar's middle slot (the page
// tabs of a window of compact height), trailing items.
Page {
    id: root

    property string detail
    property color barColor: Look.ColorManager.topBarColor
    property real barTopInset: 0
    property real barHeight: Look.SizeClass.barHeight(root.Window.height)
    default property alias pageContent: body.data
    property alias leadingData: leading.data
    property Component trailing
    readonly property alias middleSlot: middle

    header: ToolBar {
        objectName: "toolbar"
        height: root.barHeight
        topPadding: root.barTopInset
        Material.foreground: Look.ColorManager.barTextColor
        background: Rectangle {
            color: root.barColor
        }

        RowLayout {
            anchors.fill: parent
            spacing: 4

            Row {
                id: leading
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: leading.children.length > 0 ? 0 : 16
                spacing: 0
                Label {
                    id: titleLabel
                    objectName: "toolbarTitle"
                    text: root.title
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignLeft
                    color: Look.ColorManager.barTextColor
                    font: Look.TextStyles.barTitle
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    elide: Text.ElideRight
                }
                // Made only with a detail: even an empty label loads its font.
                Loader {
                    Layout.fillWidth: true
                    active: root.detail.length > 0
                    visible: active
                    sourceComponent: Label {
                        text: root.detail
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignLeft
                        color: Look.ColorManager.barTextColor
                    }
                }
            }
            Item {
                id: middle
                objectName: "toolbarMiddle"
                Layout.fillHeight: true
                Layout.preferredWidth: visibleChildren.length > 0 ? visibleChildren[0].implicitWidth : 0
            }
            Loader {
                objectName: "toolbarTrailing"
                sourceComponent: root.trailing
            }
        }
    }

    Item {
        id: body
        anchors.fill: parent
    }
}
