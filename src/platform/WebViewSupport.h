#pragma once

// Whether an embedded web view can start on this machine. Nothing here loads
// the web view's library: the answer comes from the installed back-end
// plug-ins and the process's circumstances, so asking costs no start-up time.
class WebViewSupport
{
public:
    WebViewSupport() = delete;

    // False without the back-end plug-in the web view would pick (the one
    // named by QT_WEBVIEW_PLUGIN, else any), and where the browser engine
    // would end the process instead of starting (as root with its sandbox on).
    static bool isAvailable();
};
