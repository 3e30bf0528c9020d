/*
 * Decides which address to probe and reports, through a completion, whether a HEAD request to it
 * got any answer. checkURL takes the first of: the address set by setCheckURL, the
 * OVRA_CONNECTIVITY_CHECK_URL environment variable, the stored preference, then defaultCheckURL.
 * An address check cannot ask gets false; any other is handed to HttpExchange.
 */
#include "platform/ConnectivityCheck.h"

#include "platform/HttpExchange.h"
#include "preferences/PreferencesStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <optional>

Q_LOGGING_CATEGORY(lcConnectivity, "ovra.platform.connectivity")

namespace {

// Once setCheckURL has run, even with an empty URL, this value wins over the environment and
// preferences. An empty one then makes check answer false without a warning.
std::optional<QUrl> &overriddenURL()
{
    static std::optional<QUrl> url;
    return url;
}

bool isAskable(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
           && !url.host().isEmpty();
}

void answerLater(ConnectivityCheck::Completion completion, bool reachable)
{
    // Queued on the application object, so the completion runs on a later pass of the event loop
    // and never inside check() itself, just as after a real request.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [completion = std::move(completion), reachable] { completion(reachable); },
        Qt::QueuedConnection);
}

} // namespace

QUrl ConnectivityCheck::checkURL()
{
    if (overriddenURL())
        return *overriddenURL();
    if (qEnvironmentVariableIsSet("OVRA_CONNECTIVITY_CHECK_URL"))
        return QUrl(qEnvironmentVariable("OVRA_CONNECTIVITY_CHECK_URL"));
    const QString stored = PreferencesStore::standard().value(PreferenceKeys::connectivityCheckURL);
    return QUrl(stored.isEmpty() ? defaultCheckURL : stored);
}

void ConnectivityCheck::setCheckURL(const QUrl &url)
{
    overriddenURL() = url;
}

void ConnectivityCheck::check(Completion completion)
{
    const QUrl url = checkURL();
    if (!isAskable(url)) {
        // User info and query are removed before the address is logged.
        if (!url.isEmpty())
            qCWarning(lcConnectivity) << "Not an http(s) address to check the connection with:" << url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        answerLater(std::move(completion), false);
        return;
    }
    // The whole exchange ends by the timeout, however the server answers. A
    // redirect is an answer too; following it would only ask another host.
    const HttpExchange::Limits limits{maximumHeadSize, 0, timeout};
    HttpExchange::start("HEAD", url, {}, limits, QCoreApplication::instance(),
                        [completion = std::move(completion)](const HttpExchange::Outcome &outcome) {
                            // Any response counts as reachable, whatever its status; only a
                            // missing response means no connection.
                            if (!outcome.response)
                                qCInfo(lcConnectivity) << "No connection:" << outcome.error;
                            completion(outcome.response.has_value());
                        });
}
