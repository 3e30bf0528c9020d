/*
 * Turns a tutorial link into a video id and player options. Watch links may end in a start time,
 * shorts links are the bare id, and any id that is not 11 characters long hides the player. From
 * the stored id and options it builds two addresses, both with percent-encoded parts: the embed
 * address, under the preferred or the default embed pages, and the watch address for the browser.
 * Each new link shows the covering view again until the player reports that it is ready.
 */
#include "solution/VideoCollectionViewCell.h"

#include "platform/NetworkAddress.h"
#include "platform/UrlOpener.h"
#include "platform/WebViewSupport.h"
#include "preferences/PreferencesStore.h"

#include <QRegularExpression>

#include <utility>

namespace {

const QString loadPolicyKey = QStringLiteral("iv_load_policy");
const QString startKey = QStringLiteral("start");
const QUrl privacyEnhancedEmbedPages(QStringLiteral("https://www.youtube-nocookie.com/embed/"));

// The start time of a last piece "t=NNs": NN when it is a whole number.
QString startSeconds(const QString &piece)
{
    // E.g. "t=90s" gives "90" and "t=-5s" gives "-5", while "t=1.5s" and "t=s" give an empty
    // string.
    if (!piece.startsWith(QLatin1String("t=")) || !piece.endsWith(u's') || piece.size() < 3)
        return {};
    const QString seconds = piece.mid(2, piece.size() - 3);
    static const QRegularExpression decimalInteger(QStringLiteral("^[+-]?[0-9]+$"));
    return decimalInteger.match(seconds).hasMatch() ? seconds : QString();
}

// The embed pages' address from the preferences, where the app may fetch from.
QUrl embedPages()
{
    // An address that does not parse strictly, or that is neither secure nor local, falls back to
    // the privacy-enhanced default.
    const QUrl url(PreferencesStore::standard().value(PreferenceKeys::videoEmbedURL), QUrl::StrictMode);
    if (url.isValid() && NetworkAddress::isSecureOrLocal(url))
        return url;
    return privacyEnhancedEmbedPages;
}

// Keys and values percent-encoded: what comes from outside cannot add parameters.
QString encodedQuery(const QList<std::pair<QString, QString>> &items)
{
    QStringList pairs;
    for (const auto &[key, value] : items)
        pairs.append(QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value)));
    return pairs.join(u'&');
}

} // namespace

void VideoCollectionViewCell::setVideoLink(const QString &link)
{
    setCoveringViewHidden(false);
    const QVariantMap options{{loadPolicyKey, 1}};

    if (link.startsWith(watchPrefix)) {
        const QStringList pieces = link.mid(watchPrefix.size()).split(u'&', Qt::SkipEmptyParts);
        const QString videoId = pieces.value(0);
        if (videoId.size() != videoIdLength) {
            hideVideoView();
            return;
        }
        QVariantMap playerVars = options;
        if (const QString start = startSeconds(pieces.last()); !start.isEmpty())
            playerVars.insert(startKey, start);
        load(videoId, playerVars);
    } else if (link.startsWith(shortsPrefix)) {
        // Anything after the id, such as a query, changes the length and hides the player.
        const QString videoId = link.mid(shortsPrefix.size());
        if (videoId.size() == videoIdLength)
            load(videoId, options);
        else
            hideVideoView();
    } else {
        hideVideoView();
    }
}

void VideoCollectionViewCell::playerViewDidBecomeReady()
{
    setCoveringViewHidden(true);
}

bool VideoCollectionViewCell::openVideoLink() const
{
    const QUrl url = watchUrl();
    return !url.isEmpty() && UrlOpener::open(url);
}

QUrl VideoCollectionViewCell::embedPageUrl(const QString &videoId, const QVariantMap &playerVars)
{
    QUrl url = embedPages();
    QString path = url.path(QUrl::FullyEncoded);
    // Without the slash, a preferred path "/embed" and the id would run together into one segment.
    if (!path.endsWith(u'/'))
        path.append(u'/');
    // The id comes from outside: one path segment, whatever it holds.
    url.setPath(path + QString::fromLatin1(QUrl::toPercentEncoding(videoId)), QUrl::StrictMode);
    QList<std::pair<QString, QString>> options;
    for (auto it = playerVars.cbegin(); it != playerVars.cend(); ++it)
        options.append({it.key(), it.value().toString()});
    // The options come out in key order, e.g. "iv_load_policy=1&start=90".
    url.setQuery(encodedQuery(options), QUrl::StrictMode);
    return url;
}

QUrl VideoCollectionViewCell::embedUrl() const
{
    return m_videoId.isEmpty() ? QUrl() : embedPageUrl(m_videoId, m_playerVars);
}

QUrl VideoCollectionViewCell::watchUrl() const
{
    if (m_videoId.isEmpty())
        return {};
    QList<std::pair<QString, QString>> items{{QStringLiteral("v"), m_videoId}};
    if (m_playerVars.contains(startKey))
        items.append({QStringLiteral("t"), m_playerVars.value(startKey).toString() + u's'});
    QUrl url(QStringLiteral("https://www.youtube.com/watch"));
    url.setQuery(encodedQuery(items), QUrl::StrictMode);
    return url;
}

bool VideoCollectionViewCell::isWebViewAvailable()
{
    return WebViewSupport::isAvailable();
}

void VideoCollectionViewCell::load(const QString &videoId, const QVariantMap &playerVars)
{
    // Always emits, even for the same id, so videoChanged fires on every accepted link.
    m_videoId = videoId;
    m_playerVars = playerVars;
    m_videoViewHidden = false;
    emit videoChanged();
}

void VideoCollectionViewCell::hideVideoView()
{
    // With the id cleared, embedUrl and watchUrl both become empty.
    m_videoId.clear();
    m_playerVars.clear();
    m_videoViewHidden = true;
    emit videoChanged();
}

void VideoCollectionViewCell::setCoveringViewHidden(bool hidden)
{
    if (hidden == m_coveringViewHidden)
        return;
    m_coveringViewHidden = hidden;
    emit coveringViewHiddenChanged();
}
