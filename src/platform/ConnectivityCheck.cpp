#include "platform/ConnectivityCheck.h"

#include "preferences/PreferencesStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <optional>

Q_LOGGING_CATEGORY(lcConnectivity, "ovra.platform.connectivity")

namespace {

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
        if (!url.isEmpty())
            qCWarning(lcConnectivity) << "Not an http(s) address to check the connection with:" << url.toDisplayString();
        answerLater(std::move(completion), false);
        return;
    }
    // A manager per check: checks are rare, and it goes with its reply.
    auto *network = new QNetworkAccessManager();
    QNetworkRequest request(url);
    // A redirect is an answer too; following it would only ask another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    QNetworkReply *reply = network->head(request);
    QObject::connect(reply, &QNetworkReply::finished, network, [network, reply, completion = std::move(completion)] {
        const bool reachable = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        if (!reachable)
            qCInfo(lcConnectivity) << "No connection:" << reply->errorString();
        network->deleteLater();
        // finished may come straight from head() for some failures.
        answerLater(completion, reachable);
    });
}
