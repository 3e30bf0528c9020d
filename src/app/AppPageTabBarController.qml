import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ovra.Logic as Logic
import Ovra.Look as Look

// Two pages under a tab bar at the top: input (0) and result (1). In a
// window of compact height (phones sideways) the tabs move into the top bar's
// middle slot, so that the pages keep the height.
Page {
    id: root

    // Where the tabs go in a window of compact height; none keeps them here.
    property Item toolbarSlot: null
    readonly property bool tabsInToolbar: toolbarSlot !== null && root.Window.height > 0
                                          && Look.SizeClass.vertical(root.Window.height) === Look.SizeClass.Compact

    readonly property Item currentPage: swipe.currentItem
    property alias currentIndex: swipe.currentIndex
    readonly property alias calculatePage: calculatePage
    readonly property alias solutionPage: solutionPage
    // For the top bar: the current page's title; the calculate page's
    // trailing items (clear-all) stay while the result page is shown, so a
    // solution can be cleared from there too.
    readonly property string toolbarTitle: currentPage && currentPage.toolbarTitle !== undefined ? currentPage.toolbarTitle : ""
    readonly property Component toolbarTrailing: calculatePage.toolbarTrailing

    background: Rectangle {
        color: Look.ColorManager.tabBarBackgroundColor
    }

    function placeTabBar() {
        if (tabsInToolbar) {
            header = null
            tabBar.parent = toolbarSlot
            tabBar.width = Qt.binding(() => toolbarSlot.width)
            tabBar.height = Qt.binding(() => toolbarSlot.height)
        } else {
            tabBar.parent = root
            tabBar.height = Qt.binding(() => tabBar.implicitHeight)
            header = tabBar
        }
    }
    onTabsInToolbarChanged: placeTabBar()

    header: TabBar {
        id: tabBar
        objectName: "pageTabBar"
        // In the top bar, it goes out of sight with the pages.
        visible: root.visible
        // Tabs share the width evenly: each as wide as the widest title needs.
        readonly property real widestTab: {
            let widest = 0
            for (let i = 0; i < contentChildren.length; ++i)
                widest = Math.max(widest, contentChildren[i].implicitWidth)
            return widest
        }
        implicitWidth: Math.ceil(widestTab) * count + spacing * Math.max(0, count - 1) + leftPadding + rightPadding
        currentIndex: swipe.currentIndex
        // The selection line in the bar's text colour: the accent hardly
        // shows against the bar.
        Material.accent: Look.ColorManager.tabIndicatorColor
        background: Rectangle {
            color: root.tabsInToolbar ? "transparent" : Look.ColorManager.tabBarColor
        }

        Repeater {
            model: [calculatePage, solutionPage]
            delegate: TabButton {
                id: tabButton
                required property var modelData
                required property int index
                objectName: "tabButton" + index
                text: modelData.tabTitle
                enabled: modelData.tabEnabled
                font: Look.TextStyles.emphasis
                // A click leaves the keyboard with the field being edited.
                focusPolicy: Qt.TabFocus
                Accessible.role: Accessible.PageTab
                Accessible.name: text
                // Titles keep the bar colours; only the selection line is accented.
                contentItem: Label {
                    text: tabButton.text
                    textFormat: Text.PlainText
                    font: tabButton.font
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: tabButton.enabled ? Look.ColorManager.barTextColor : Look.ColorManager.disabledTextColor
                }
                onClicked: swipe.currentIndex = index
            }
        }
    }

    SwipeView {
        id: swipe
        objectName: "pageSwipeView"
        anchors.fill: parent
        interactive: solutionPage.tabEnabled
        clip: true

        CalculateViewController {
            id: calculatePage
            onPageRequested: index => swipe.currentIndex = index
        }
        // The result page is out of sight at launch: it is built right after
        // the first frame, or when first shown should that come earlier. By
        // name, so that not even its types load before then.
        Loader {
            id: solutionPage
            objectName: "solutionViewController"
            readonly property alias controller: solutionController
            readonly property string tabTitle: solutionController.tabTitle
            readonly property bool tabEnabled: solutionController.tabItemEnabled
            readonly property string toolbarTitle: solutionController.toolbarTitle

            function ensureLoaded() {
                if (status === Loader.Null)
                    setSource("SolutionViewController.qml", {controller: solutionController})
            }

            onLoaded: item.current = Qt.binding(() => SwipeView.isCurrentItem)
            SwipeView.onIsCurrentItemChanged: if (SwipeView.isCurrentItem) ensureLoaded()
        }
    }

    Logic.SolutionViewController {
        id: solutionController
        onFirstTabRequested: swipe.currentIndex = 0
    }

    Connections {
        target: root.Window.window
        enabled: solutionPage.status === Loader.Null
        function onFrameSwapped() {
            Qt.callLater(solutionPage.ensureLoaded)
        }
    }

    Component.onCompleted: {
        placeTabBar()
        solutionController.viewDidLoad()
        calculatePage.controller.solutionViewController = solutionController
    }
}
