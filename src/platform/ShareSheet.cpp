#include "platform/ShareSheet.h"

#include "platform/Presenter.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>

namespace {

const QString providerId = QStringLiteral("sharePreview");

// The pictures of the sheets on screen, by preview id (main thread).
QHash<QString, QImage> &livePictures()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}

// Hands a sheet's picture to its preview, without encoding it first.
class PreviewProvider : public QQuickImageProvider
{
public:
    PreviewProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = ShareSheet::previewImage(id);
        // Reports the stored size, and scales only for a valid, non-empty request while keeping
        // the aspect ratio: 400×300 asked as 200×200 gives 200×150.
        if (size)
            *size = image.size();
        if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
            image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    }
};

} // namespace

ShareSheet::ShareSheet(QImage image, QObject *parent)
    : QObject(parent), m_image(std::move(image))
{
    // Ids count from 1 and are not reused within a run, so a stale image URL finds nothing rather
    // than another sheet's picture.
    static quint64 next = 0;
    m_previewId = QString::number(++next);
    livePictures().insert(m_previewId, m_image);
}

ShareSheet::~ShareSheet()
{
    // From here on the provider gets a null image for this id.
    livePictures().remove(m_previewId);
}

QUrl ShareSheet::previewSource() const
{
    return QUrl(QStringLiteral("image://%1/%2").arg(providerId, m_previewId));
}

QImage ShareSheet::previewImage(const QString &id)
{
    return livePictures().value(id);
}

bool ShareSheet::share(const QImage &image)
{
    if (image.isNull())
        return false;
    QQuickWindow *window = Presenter::keyWindow();
    QQmlEngine *engine = Presenter::engineOf(window);
    if (!engine)
        return false;
    // Added once per engine; the engine takes ownership of the provider.
    if (!engine->imageProvider(providerId))
        engine->addImageProvider(providerId, new PreviewProvider);
    auto *sheet = new ShareSheet(image);
    QObject *popup = Presenter::createObject(QStringLiteral("Ovra.Platform"), QStringLiteral("SharePopup"),
                                             window->contentItem(),
                                             {{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}});
    if (!popup) {
        delete sheet;
        return false;
    }
    // The popup owns the sheet once the popup exists; the sheet is deleted here only when creation
    // fails.
    sheet->setParent(popup);
    connect(popup, SIGNAL(closed()), popup, SLOT(deleteLater()));
    QMetaObject::invokeMethod(popup, "open");
    return true;
}

bool ShareSheet::savePng(const QImage &image, const QString &filePath)
{
    QString path = filePath;
    // "shot" becomes "shot.png", and "shot.PNG" is kept as it is.
    if (!path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        path += QStringLiteral(".png");
    if (!image.save(path, "PNG")) {
        qWarning() << "Could not save the picture to" << path;
        return false;
    }
    return true;
}

void ShareSheet::copyToClipboard(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

bool ShareSheet::saveTo(const QUrl &fileUrl) const
{
    return savePng(m_image, fileUrl.isLocalFile() ? fileUrl.toLocalFile() : fileUrl.toString());
}

void ShareSheet::copy() const
{
    copyToClipboard(m_image);
}
