#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// The row of recommended tutorial videos under a solution: a heading, a
// padlock that shows and changes the video consent, a button for the video
// onboarding pages, and a strip with one player per link. Until the user
// accepts video content, an overlay covers the strip and no player exists.
class VideoCollectionTableViewCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList videoUrlStringArray READ videoUrlStringArray WRITE setVideoUrlStringArray NOTIFY videoUrlStringArrayChanged)
    Q_PROPERTY(bool lockingViewHidden READ isLockingViewHidden NOTIFY lockingViewHiddenChanged)
    // "lock.open.fill" with the consent, "lock.fill" without.
    Q_PROPERTY(QString privacyButtonSymbol READ privacyButtonSymbol NOTIFY privacyButtonSymbolChanged)
    // Players may exist: the overlay is away and the consent is stored.
    Q_PROPERTY(bool playersAllowed READ arePlayersAllowed NOTIFY lockingViewHiddenChanged)
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(QString unlockButtonTitle READ unlockButtonTitle CONSTANT)

public:
    static inline const QString lockedSymbol = QStringLiteral("lock.fill");
    static inline const QString unlockedSymbol = QStringLiteral("lock.open.fill");

    using QObject::QObject;

    // The set-up when the row is made: overlay and padlock from the stored
    // consent, and the themed buttons.
    Q_INVOKABLE void awakeFromNib(QQuickItem *privacyButton, QQuickItem *manualButton, QQuickItem *unlockButton);

    // Asks for the consent; on acceptance uncovers the strip and shows the
    // video onboarding pages.
    Q_INVOKABLE void tappedLockingViewButton();
    // Asks for the consent; on decline covers the strip again.
    Q_INVOKABLE void tappedPrivacyButton();
    // Shows the video onboarding pages.
    Q_INVOKABLE void tappedManualButton();

    // The side of an item of the strip: a square a little lower than the strip.
    Q_INVOKABLE static qreal itemSide(qreal collectionViewHeight) { return 0.95 * collectionViewHeight; }

    QStringList videoUrlStringArray() const { return m_videoUrlStringArray; }
    void setVideoUrlStringArray(const QStringList &links);
    bool isLockingViewHidden() const { return m_lockingViewHidden; }
    QString privacyButtonSymbol() const { return m_privacyButtonSymbol; }
    bool arePlayersAllowed() const;
    QString titleText() const;
    QString unlockButtonTitle() const;

signals:
    void videoUrlStringArrayChanged();
    void lockingViewHiddenChanged();
    void privacyButtonSymbolChanged();

private:
    void setLockingViewHidden(bool hidden);
    void setPrivacyButtonSymbol(const QString &symbol);
    static void presentVideoOnboarding();

    QStringList m_videoUrlStringArray;
    bool m_lockingViewHidden = false;
    QString m_privacyButtonSymbol = lockedSymbol;
};
