/*
 * Every link the app opens passes through open(), which parses text links strictly, accepts only
 * valid http or https links with a host, and hands accepted ones to a replaceable handler kept in
 * one function-local static. When that handler is empty, open() falls back to the desktop
 * services.
 */
#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUrlOpener, "ovra.platform.url")

namespace {

UrlOpener::Handler &currentHandler()
{
    // Starts empty, so open() uses the system's browser until setHandler() stores a handler.
    static UrlOpener::Handler handler;
    return handler;
}

// Links come from outside (the remote catalogue); a tolerant parse would
// turn junk into something openable.
QUrl parse(const QString &link)
{
    return QUrl(link.trimmed(), QUrl::StrictMode);
}

} // namespace

bool UrlOpener::canOpen(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && !url.host().isEmpty();
}

bool UrlOpener::canOpen(const QString &link)
{
    return canOpen(parse(link));
}

bool UrlOpener::open(const QUrl &url)
{
    if (!canOpen(url)) {
        qCWarning(lcUrlOpener) << "Refused to open the link" << url.toDisplayString().left(200);
        return false;
    }
    const Handler &handler = currentHandler();
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

bool UrlOpener::open(const QString &link)
{
    return open(parse(link));
}

void UrlOpener::setHandler(Handler handler)
{
    currentHandler() = std::move(handler);
}
