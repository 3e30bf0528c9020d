import QtQuick
import QtQuick.Controls

// A modal presentation; presentationStyle follows Presenter::PresentationStyle
// (0 page sheet, 1 form sheet, 2 over full screen, 3 over current context).
Popup {
    id: popup

    property int presentationStyle: 1
    property bool animated: true

    readonly property bool coversWindow: presentationStyle >= 2
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0
    // A phone's window, upright or sideways (the compact size classes): a
    // form sheet fills it as a full page, as phones show their sheets.
    readonly property bool compactWindow: windowWidth < 600 || windowHeight < 480
    readonly property bool fillsWindow: coversWindow || (presentationStyle === 1 && compactWindow)

    modal: !coversWindow
    // The style's dim is light in the dark look; this one reads in both.
    Overlay.modal: Rectangle { color: "#66000000" }
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    x: (windowWidth - width) / 2
    y: fillsWindow ? 0 : (presentationStyle === 0 ? windowHeight * 0.05 : (windowHeight - height) / 2)
    width: fillsWindow || presentationStyle !== 1 ? windowWidth : Math.min(windowWidth, 540)
    height: fillsWindow ? windowHeight : (presentationStyle === 0 ? windowHeight * 0.95 : Math.min(windowHeight, 620))

    // A presentation over the window draws its own background, so what it
    // does not cover stays visible.
    Binding {
        target: popup.background
        property: "visible"
        value: !popup.coversWindow
    }

    // The keyboard goes to what is presented; an alert opened later still
    // takes it over.
    onAboutToShow: {
        if (contentItem)
            contentItem.forceActiveFocus()
    }

    enter: Transition {
        enabled: popup.animated
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    exit: Transition {
        enabled: popup.animated
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 150 }
    }

}
