#pragma once

#include <QImage>
#include <QObject>
#include <QUrl>

// Offers a picture to the user in a sheet with its preview: save it as a PNG
// file (file dialog) or copy it to the clipboard. One object per shared
// picture; it lives with its popup.
class ShareSheet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QSize imageSize READ imageSize CONSTANT)
    // The picture for an Image item of the window's engine.
    Q_PROPERTY(QUrl previewSource READ previewSource CONSTANT)

public:
    explicit ShareSheet(QImage image, QObject *parent = nullptr);
    ~ShareSheet() override;

    // Presents the share popup over the key window; false without a window or picture.
    static bool share(const QImage &image);

    static bool savePng(const QImage &image, const QString &filePath);
    static void copyToClipboard(const QImage &image);

    QSize imageSize() const { return m_image.size(); }
    QUrl previewSource() const;
    // The picture of a live sheet by its preview id; null when gone.
    static QImage previewImage(const QString &id);

    Q_INVOKABLE bool saveTo(const QUrl &fileUrl) const;
    Q_INVOKABLE void copy() const;

private:
    QImage m_image;
    QString m_previewId;
};
