import QtQuick
import QtWebView

// The embedded player: the embed page of one video in a web view. Only this
// file imports the web view, so its library and engine load with the first
// player, never at start-up.
WebView {
    id: root

    signal ready()

    objectName: "videoPlayerView"

    onLoadingChanged: function(request) {
        if (request.status === WebView.LoadSucceededStatus)
            root.ready()
    }
}
