#pragma once

#include "store/images/dynamicallyloadedimagemanager.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QTimer>

namespace marok::qmlcomponents {

// "DynamicallyLoadedImage": a shop image known by its key, asked from the store's image manager
// in one of the sizes 13, 32 or 64, or whole (`sourceImageSize: wholePicture`). A placeholder follows 250 ms after a request that is not
// answered yet (loading) or that could not be sent (error); the image is painted centred,
// scaled down to fit and, with `scaleUp`, scaled up.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged FINAL)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
                   setDynamicallyLoadedImageManager NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int sourceImageSize READ sourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool scaleUp READ scaleUp WRITE setScaleUp NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int tinySize13 READ tinySize13 CONSTANT FINAL)
    Q_PROPERTY(int smallSize32 READ smallSize32 CONSTANT FINAL)
    Q_PROPERTY(int bigSize64 READ bigSize64 CONSTANT FINAL)
    Q_PROPERTY(int wholePicture READ wholePicture CONSTANT FINAL)

public:
    static constexpr int LOADING_DELAY_MILLISECONDS = 250;
    // The source image size that asks for the whole picture as the service draws it, not for
    // one of its square sizes: a featured offer's banner.
    static constexpr int WHOLE_PICTURE = 0;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem* pParent = nullptr);

    QString imageKey() const { return m_imageKey; }
    void setImageKey(const QString& imageKey);
    QObject* dynamicallyLoadedImageManager() const;
    void setDynamicallyLoadedImageManager(QObject* pManager);
    // The effective size: the source image size when set, else the item's width.
    int sourceImageSize() const;
    void setSourceImageSize(int sourceImageSize);
    bool scaleUp() const { return m_scaleUp; }
    void setScaleUp(bool scaleUp);
    int tinySize13() const { return 13; }
    int smallSize32() const { return 32; }
    int bigSize64() const { return 64; }
    int wholePicture() const { return WHOLE_PICTURE; }

    // What the item shows now: the delivered image, a placeholder or a null image.
    const QImage& shownImage() const { return m_image; }
    static const QImage& loadingPlaceholder(int effectiveSize);
    static const QImage& errorPlaceholder(int effectiveSize);

    void paint(QPainter* pPainter) override;

Q_SIGNALS:
    void propertyChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private Q_SLOTS:
    void onImageReady(const marok::store::TImageRequest& ImageRequest, const QImage& Image);
    void onImageDownloadOrDecodingError(const marok::store::TImageRequest& ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

private:
    void requestImageIfNeeded();
    bool answersPendingRequest(const store::TImageRequest& request) const;
    void showImage(const QImage& image);

    QPointer<store::TDynamicallyLoadedImageManager> m_pImageManager;
    int m_sourceImageSize = -1;
    QString m_imageKey;
    store::TImageRequest m_pendingRequest;
    QTimer m_loadingDelayTimer;
    bool m_scaleUp = false;
    QImage m_image;
    QImage m_scaledImage;
};

}  // namespace marok::qmlcomponents
