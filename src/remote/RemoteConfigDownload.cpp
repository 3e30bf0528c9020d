/*
 * Performs one remote configuration download as a QObject child of the caller's object that
 * deletes itself when done. start() checks the address, get() sends an HTTP GET through
 * HttpExchange, answered() either follows a redirect or requires the body to be a JSON object, and
 * finish() passes the result to the completion. One deadline, started in the constructor, bounds
 * the whole chain, because each request gets only the time that remains.
 */
#include "remote/RemoteConfigDownload.h"

#include "platform/NetworkAddress.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

// An address as it may be told: without user info or query, which may hold credentials.
QString shown(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

} // namespace

void RemoteConfigDownload::start(QObject *owner, const QUrl &url, std::chrono::milliseconds timeout, Completion completion)
{
    // Created before the address check, so even a refused address is answered through this object
    // and its completion.
    auto *download = new RemoteConfigDownload(owner, timeout, std::move(completion));
    if (!isAllowedAddress(url)) {
        // Answered from the event loop like every other outcome.
        QMetaObject::invokeMethod(download, [download, url] {
            download->fail(QStringLiteral("refusing the address %1 (https only)").arg(shown(url)));
        }, Qt::QueuedConnection);
        return;
    }
    download->get(url);
}

bool RemoteConfigDownload::isAllowedAddress(const QUrl &url)
{
    // The address must parse, name a host and pass NetworkAddress::isSecureOrLocal.
    return url.isValid() && !url.host().isEmpty() && NetworkAddress::isSecureOrLocal(url);
}

RemoteConfigDownload::RemoteConfigDownload(QObject *owner, std::chrono::milliseconds timeout, Completion completion)
    : QObject(owner), m_completion(std::move(completion)), m_deadline(timeout)
{
}

void RemoteConfigDownload::get(const QUrl &url)
{
    m_url = url;
    // Each request, the first or one after a redirect, gets only what is left of the deadline:
    // with a 20 s timeout and 15 s spent before a redirect, the next request has 5 s.
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(m_deadline.remainingTimeAsDuration());
    const HttpExchange::Limits limits{maximumHeadSize, maximumBodySize, remaining};
    HttpExchange::start("GET", url, {{"Accept", "application/json"}}, limits, this,
                        [this](const HttpExchange::Outcome &outcome) { answered(outcome); });
}

void RemoteConfigDownload::answered(const HttpExchange::Outcome &outcome)
{
    if (!outcome.response) {
        fail(outcome.error);
        return;
    }
    const HttpExchange::Response &response = *outcome.response;
    const QByteArray location = response.header("location");
    const bool redirected = response.status == 301 || response.status == 302 || response.status == 303
                            || response.status == 307 || response.status == 308;
    // A redirect without a Location header, or one beyond maximumRedirects hops, falls through to
    // the status check and fails as a non-2xx status.
    if (redirected && !location.isEmpty() && m_redirects < maximumRedirects) {
        redirect(location);
        return;
    }
    // Past the redirect limit, the last redirect is answered as it is.
    if (response.status < 200 || response.status > 299) {
        fail(QStringLiteral("HTTP status %1").arg(response.status));
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(response.body, &parseError);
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

void RemoteConfigDownload::redirect(const QByteArray &location)
{
    // Resolved against the current address, so a relative Location such as /config.json keeps the
    // scheme and host.
    const QUrl target = m_url.resolved(QUrl::fromEncoded(location));
    // From https only to https; from a local http address only to local ones.
    const bool safe = target.scheme() == QLatin1String("https") || m_url.scheme() == QLatin1String("http");
    if (!safe || !isAllowedAddress(target)) {
        fail(QStringLiteral("refusing the redirect to %1").arg(shown(target)));
        return;
    }
    // Checked before counting the hop, so a chain that ran out of time ends with a timeout message
    // rather than another request.
    if (m_deadline.hasExpired()) {
        fail(QStringLiteral("the server did not answer in time"));
        return;
    }
    ++m_redirects;
    get(target);
}

void RemoteConfigDownload::finish(const Result &result)
{
    // After the first result, m_completion has been moved out, so any later outcome returns here.
    if (!m_completion)
        return;
    const Completion completion = std::move(m_completion);
    // deleteLater only takes effect in the event loop, so the completion below still runs on a
    // live object; moving it into a local keeps it callable after this object is deleted.
    deleteLater();
    completion(result);
}
