#include "platform/ShareSheet.h"

#include "platform/Presenter.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>

ShareSheet::ShareSheet(QImage image, QObject *parent)
    : QObject(parent), m_image(std::move(image))
{
}

bool ShareSheet::share(const QImage &image)
{
    if (image.isNull())
        return false;
    auto *sheet = new ShareSheet(image);
    QObject *popup = Presenter::shared().present(QStringLiteral("Ovra.Platform"), QStringLiteral("SharePopup"),
                                                 {{QStringLiteral("sheet"), QVariant::fromValue<QObject *>(sheet)}});
    if (!popup) {
        delete sheet;
        return false;
    }
    sheet->setParent(popup);
    return true;
}

bool ShareSheet::savePng(const QImage &image, const QString &filePath)
{
    QString path = filePath;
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
