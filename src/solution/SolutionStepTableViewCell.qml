import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ovra.Logic as Logic
import Ovra.MathType

// One solution step: its title, then its formula in a horizontally
// scrolling area.
Rectangle {
    id: root

    property var step: ({})
    property color backgroundColor: "#ffffff"
    property color textColor: "#000000"

    objectName: "solutionStepCell"
    color: root.backgroundColor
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
                x: 16
                width: parent.width - 32
                text: cell.stepTitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "Lato"
                font.pixelSize: 16
                font.weight: cell.stepTitleBold ? Font.ExtraBold : Font.Normal
                color: root.textColor
            }
        }

        Flickable {
            id: scrollView
            objectName: "scrollView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: mathLabel.width
            contentHeight: height
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            MathLabel {
                id: mathLabel
                objectName: "mathLabel"
                width: Math.max(implicitWidth, scrollView.width)
                anchors.verticalCenter: parent.verticalCenter
                height: implicitHeight
                latex: cell.latex
                textColor: root.textColor
                fontSize: 20
                topInset: 0
                leftInset: 50
                bottomInset: 20
                rightInset: 80
            }
        }
    }
}
