#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The one way the app opens links in other applications. Only absolute
// http and https links with a host leave the app; anything else (javascript:,
// file:, data:, custom schemes, relative or empty links) opens nothing and is
// written to the debug log. Main thread only.
class UrlOpener
{
public:
    // Hands an accepted link to the platform; answers whether it was opened.
    using Handler = std::function<bool(const QUrl &url)>;

    UrlOpener() = delete;

    // Whether open() would hand the link on.
    static bool canOpen(const QUrl &url);
    static bool canOpen(const QString &link);

    // Opens the link through the handler (the system's browser unless
    // replaced); false when it was refused or the handler failed.
    static bool open(const QUrl &url);
    static bool open(const QString &link);

    // Replaces the handler (tests record links instead of opening them);
    // an empty handler restores the system's.
    static void setHandler(Handler handler);
};
