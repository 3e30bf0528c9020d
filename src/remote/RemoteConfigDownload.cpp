#include "remote/RemoteConfigDownload.h"

#include "platform/NetworkAddress.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

void RemoteConfigDownload::start(QNetworkAccessManager &network, const QUrl &url, std::chrono::milliseconds timeout,
                                 Completion completion)
{
    auto *download = new RemoteConfigDownload(network, std::move(completion));
    download->get(url, timeout);
}

bool RemoteConfigDownload::isAllowedAddress(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && NetworkAddress::isSecureOrLocal(url);
}

// A child of the network manager: destroyed with it, completion unsent.
RemoteConfigDownload::RemoteConfigDownload(QNetworkAccessManager &network, Completion completion)
    : QObject(&network), m_network(network), m_completion(std::move(completion))
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(QStringLiteral("the server did not answer in time")); });
}

void RemoteConfigDownload::get(const QUrl &url, std::chrono::milliseconds timeout)
{
    m_url = url;
    if (!isAllowedAddress(url)) {
        // Answered from the event loop like every other outcome.
        QMetaObject::invokeMethod(this, [this, url] {
            fail(QStringLiteral("refusing the address %1 (https only)").arg(url.toDisplayString()));
        }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept", "application/json");
    m_reply = m_network.get(request);
    m_reply->setParent(this);
    // Keeps the network layer from buffering far beyond the size limit.
    m_reply->setReadBufferSize(64 * 1024);
    connect(m_reply, &QNetworkReply::redirected, this, &RemoteConfigDownload::checkRedirect);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &RemoteConfigDownload::checkDeclaredSize);
    connect(m_reply, &QNetworkReply::readyRead, this, &RemoteConfigDownload::readBody);
    connect(m_reply, &QNetworkReply::finished, this, &RemoteConfigDownload::replyFinished);
    m_deadline.start(timeout);
}

void RemoteConfigDownload::checkRedirect(const QUrl &target)
{
    // From https only to https; from a local http address only to local ones.
    const bool safe = target.scheme() == QLatin1String("https") || m_url.scheme() == QLatin1String("http");
    if (safe && isAllowedAddress(target)) {
        m_url = target;
        emit m_reply->redirectAllowed();
        return;
    }
    fail(QStringLiteral("refusing the redirect to %1").arg(target.toDisplayString()));
}

void RemoteConfigDownload::checkDeclaredSize()
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maximumBodySize)
        fail(QStringLiteral("the document is larger than %1 bytes").arg(maximumBodySize));
}

void RemoteConfigDownload::readBody()
{
    m_body += m_reply->read(maximumBodySize + 1 - m_body.size());
    if (m_body.size() > maximumBodySize)
        fail(QStringLiteral("the document is larger than %1 bytes").arg(maximumBodySize));
}

void RemoteConfigDownload::replyFinished()
{
    if (m_finished)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError) {
        fail(status >= 400 ? QStringLiteral("HTTP status %1").arg(status) : m_reply->errorString());
        return;
    }
    // Past the redirect limit, the last redirect is answered as it is.
    if (status < 200 || status > 299) {
        fail(QStringLiteral("HTTP status %1").arg(status));
        return;
    }
    readBody();
    if (m_finished)
        return;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(m_body, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        fail(QStringLiteral("malformed JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
        return;
    }
    if (!document.isObject()) {
        fail(QStringLiteral("the document is not a JSON object"));
        return;
    }
    finish({document.object(), {}});
}

void RemoteConfigDownload::finish(const Result &result)
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
    }
    const Completion completion = std::move(m_completion);
    deleteLater();
    completion(result);
}
