import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Logic as Logic
import Ovra.MathType

// One solution step: its title, then its formula. A formula wider than the
// row is broken into lines and, with no break point left, shrunk; only below
// the smallest size does it scroll sideways, with a fade at the edge that
// has more. The row grows to its content when the estimated height is short.
Rectangle {
    id: root

    property var step: ({})
    property color backgroundColor: "#ffffff"
    property color textColor: "#000000"

    objectName: "solutionStepCell"
    color: root.backgroundColor
    implicitHeight: stackView.anchors.topMargin + stackView.implicitHeight
    Accessible.role: Accessible.ListItem
    Accessible.name: cell.accessibleText

    Logic.SolutionStepTableViewCell {
        id: cell
    }

    onStepChanged: {
        cell.setStepTitle(root.step.title ?? "")
        cell.setStepFormula(root.step)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        height: 1
        color: Qt.rgba(root.textColor.r, root.textColor.g, root.textColor.b, 0.1)
    }

    ColumnLayout {
        id: stackView
        anchors.fill: parent
        anchors.topMargin: cell.stackViewTopSpace
        spacing: 0

        Item {
            id: stepTitleLabelView
            visible: !cell.stepTitleHidden
            Layout.fillWidth: true
            implicitHeight: stepTitleLabel.implicitHeight

            Text {
                id: stepTitleLabel
                objectName: "stepTitleLabel"
                Accessible.ignored: true
                x: cell.sideInset
                width: parent.width - 2 * cell.sideInset
                text: cell.stepTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.family: "Lato"
                font.pixelSize: cell.titleFontSize
                font.weight: cell.stepTitleBold ? Font.ExtraBold : Font.Normal
                color: root.textColor
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: mathLabel.implicitHeight

            Flickable {
                id: scrollView
                objectName: "scrollView"
                // Not before the row has its width: the label is as wide as its formula until then.
                readonly property bool overflowing: width > 0 && contentWidth > width
                anchors.fill: parent
                clip: true
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                contentWidth: mathLabel.width
                contentHeight: height
                ScrollBar.horizontal: ScrollBar {
                    policy: scrollView.overflowing ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                }

                MathLabel {
                    id: mathLabel
                    objectName: "mathLabel"
                    width: Math.max(implicitWidth, scrollView.width)
                    anchors.verticalCenter: parent.verticalCenter
                    height: implicitHeight
                    latex: cell.latex
                    textColor: root.textColor
                    fontSize: cell.formulaFontSize
                    minimumFontSize: cell.minimumFormulaFontSize
                    maximumWidth: scrollView.width
                    topInset: 0
                    leftInset: cell.sideInset
                    bottomInset: 20
                    rightInset: cell.sideInset
                }
            }

            EdgeFade {
                objectName: "moreLeftIndicator"
                anchors.left: parent.left
                visible: scrollView.overflowing && !scrollView.atXBeginning
                mirrored: true
            }
            EdgeFade {
                objectName: "moreRightIndicator"
                anchors.right: parent.right
                visible: scrollView.overflowing && !scrollView.atXEnd
            }
        }
    }

    // Shows that the formula goes on beyond this edge.
    component EdgeFade: Item {
        id: fade
        property bool mirrored: false
        width: 2 * cell.sideInset
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12

        Rectangle {
            anchors.fill: parent
            rotation: fade.mirrored ? 180 : 0
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.rgba(root.backgroundColor.r, root.backgroundColor.g, root.backgroundColor.b, 0)
                }
                GradientStop { position: 0.6; color: root.backgroundColor }
            }
        }
        Text {
            anchors.centerIn: parent
            text: fade.mirrored ? "\ue5cb" : "\ue5cc" // chevron left / right
            textFormat: Text.PlainText
            font.family: "Material Icons"
            font.pixelSize: 22
            color: root.textColor
            Accessible.ignored: true
        }
    }
}
