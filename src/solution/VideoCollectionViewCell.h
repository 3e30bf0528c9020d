#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// One item of the video strip: reads a tutorial link and hands its player
// the embed page of the video, or hides the player for a link it cannot use.
// A covering view hides the player until the page is ready.
class VideoCollectionViewCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool coveringViewHidden READ isCoveringViewHidden NOTIFY coveringViewHiddenChanged)
    Q_PROPERTY(bool videoViewHidden READ isVideoViewHidden NOTIFY videoChanged)
    Q_PROPERTY(QString videoId READ videoId NOTIFY videoChanged)
    Q_PROPERTY(QVariantMap playerVars READ playerVars NOTIFY videoChanged)
    // What the player loads; empty while no video is loaded.
    Q_PROPERTY(QUrl embedUrl READ embedUrl NOTIFY videoChanged)
    // The video's page on the video site, for watching it in the browser.
    Q_PROPERTY(QUrl watchUrl READ watchUrl NOTIFY videoChanged)
    // A web view can start here; without one the item offers the link.
    Q_PROPERTY(bool webViewAvailable READ isWebViewAvailable CONSTANT)

public:
    // Links as the remote configuration stores them; the shorts prefix has
    // no slashes after the scheme.
    static inline const QString watchPrefix = QStringLiteral("https://www.youtube.com/watch?v=");
    static inline const QString shortsPrefix = QStringLiteral("https:www.youtube.com/shorts/");
    static constexpr int videoIdLength = 11;

    using QObject::QObject;

    Q_INVOKABLE void setVideoLink(const QString &link);
    // The player's page has loaded.
    Q_INVOKABLE void playerViewDidBecomeReady();
    // Opens the video's page in the browser (where no player can run).
    Q_INVOKABLE bool openVideoLink() const;

    // The privacy-enhanced embed page of a video with the player options as
    // its query, under the address the preference "videoEmbedURL" names.
    static QUrl embedPageUrl(const QString &videoId, const QVariantMap &playerVars);

    bool isCoveringViewHidden() const { return m_coveringViewHidden; }
    bool isVideoViewHidden() const { return m_videoViewHidden; }
    QString videoId() const { return m_videoId; }
    QVariantMap playerVars() const { return m_playerVars; }
    QUrl embedUrl() const;
    QUrl watchUrl() const;
    static bool isWebViewAvailable();

signals:
    void coveringViewHiddenChanged();
    void videoChanged();

private:
    void load(const QString &videoId, const QVariantMap &playerVars);
    void hideVideoView();
    void setCoveringViewHidden(bool hidden);

    bool m_coveringViewHidden = false;
    bool m_videoViewHidden = false;
    QString m_videoId;
    QVariantMap m_playerVars;
};
