#include "platform/NetworkAddress.h"

#include <QHostAddress>

bool NetworkAddress::isSecureOrLocal(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    const QHostAddress host(url.host());
    const bool local = url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
    return url.scheme() == QLatin1String("http") && local;
}
