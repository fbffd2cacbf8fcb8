/*
 * Paints a picture fetched by key from an image manager, with placeholders while it is awaited or
 * when it fails. Changes of key, manager, size, visibility or geometry lead to
 * requestImageIfNeeded, which restarts the delay timer and, if all conditions hold, records the
 * request as pending and sends it. The manager's signals are matched against that pending request,
 * and showImage then stores the picture and schedules a repaint. If the timer fires first, a
 * placeholder is shown until the answer arrives.
 */
#include "qmlcomponents/images/dynamicallyloadedimagequickitem.h"

#include <QHash>
#include <QPainter>

// Q_INIT_RESOURCE must be used outside of any namespace; the placeholders are drawn into the
// sprites' compiled art.
static void initDynamicImagePlaceholderResources()
{
    Q_INIT_RESOURCE(spritesresources);
}

namespace marok::qmlcomponents {

namespace {

// Sizes from 32 up take the large placeholder, 31 and below the 13x13 one.
constexpr int DYNAMIC_IMAGE_LARGE_PLACEHOLDER_SIZE = 32;

// qFuzzyCompare alone calls 0 and 0 different.
bool dynamicImageCoordinatesEqual(qreal first, qreal second)
{
    // qFuzzyCompare is relative and gets too strict near zero; the absolute test makes 0 and 1e-13
    // count as equal.
    return qFuzzyIsNull(first - second) || qFuzzyCompare(first, second);
}

// Each path is loaded once and then served from the hash; an image that fails to load is kept as a
// null image, which paint skips. The hash has no lock, so calls must stay on one thread. The
// reference points into the cache, and showImage copies it at once.
const QImage& loadDynamicImagePlaceholder(const char* path)
{
    initDynamicImagePlaceholderResources();
    static QHash<QByteArray, QImage> placeholdersByPath;
    auto found = placeholdersByPath.find(path);
    if (found == placeholdersByPath.end())
        found = placeholdersByPath.insert(path, QImage(QString::fromLatin1(path)));
    return found.value();
}

}  // namespace

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
    setFlag(ItemHasContents, true);
    // Scale and rotation then work from the top left corner instead of Qt Quick's default, the
    // centre.
    setTransformOrigin(TopLeft);
    // One placeholder per wait: the timer fires once and runs again only when requestImageIfNeeded
    // restarts it.
    m_loadingDelayTimer.setSingleShot(true);
    m_loadingDelayTimer.setInterval(LOADING_DELAY_MILLISECONDS);
    connect(&m_loadingDelayTimer, &QTimer::timeout, this,
            &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

const QImage& TDynamicallyLoadedImageQuickItem::loadingPlaceholder(int effectiveSize)
{
    return loadDynamicImagePlaceholder(effectiveSize >= DYNAMIC_IMAGE_LARGE_PLACEHOLDER_SIZE
                                           ? ":/images/dynamic/dynamic-image-loading.png"
                                           : ":/images/dynamic/dynamic-image-loading_13x13.png");
}

const QImage& TDynamicallyLoadedImageQuickItem::errorPlaceholder(int effectiveSize)
{
    return loadDynamicImagePlaceholder(effectiveSize >= DYNAMIC_IMAGE_LARGE_PLACEHOLDER_SIZE
                                           ? ":/images/dynamic/dynamic-image-error.png"
                                           : ":/images/dynamic/dynamic-image-error_13x13.png");
}

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString& imageKey)
{
    if (imageKey == m_imageKey)
        return;
    m_imageKey = imageKey;
    Q_EMIT propertyChanged();
    requestImageIfNeeded();
}

QObject* TDynamicallyLoadedImageQuickItem::dynamicallyLoadedImageManager() const
{
    return m_pImageManager.data();
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject* pManager)
{
    // Drops both connections to the previous manager, so its answers no longer arrive and setting
    // the same manager again does not connect twice.
    if (m_pImageManager)
        m_pImageManager->disconnect(this);
    // Any other object acts as no manager.
    m_pImageManager = qobject_cast<store::TDynamicallyLoadedImageManager*>(pManager);
    if (m_pImageManager) {
        connect(m_pImageManager.data(), &store::TDynamicallyLoadedImageManager::imageReady, this,
                &TDynamicallyLoadedImageQuickItem::onImageReady);
        connect(m_pImageManager.data(), &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError, this,
                &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        requestImageIfNeeded();
    }
    Q_EMIT propertyChanged();
}

int TDynamicallyLoadedImageQuickItem::sourceImageSize() const
{
    // A negative size means "follow the item": a width of 63.7 gives 63. Only the width counts, as
    // requests are square.
    return m_sourceImageSize >= 0 ? m_sourceImageSize : static_cast<int>(width());
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int sourceImageSize)
{
    if (sourceImageSize == m_sourceImageSize)
        return;
    m_sourceImageSize = sourceImageSize;
    Q_EMIT propertyChanged();
    requestImageIfNeeded();
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool scaleUp)
{
    if (scaleUp == m_scaleUp)
        return;
    m_scaleUp = scaleUp;
    Q_EMIT propertyChanged();
    update();
}

void TDynamicallyLoadedImageQuickItem::requestImageIfNeeded()
{
    // Restarted even when no request follows: with an empty key, the timer is what brings up the
    // error placeholder. It also has to run before the request goes out, so that an immediate
    // answer can stop it.
    m_loadingDelayTimer.stop();
    m_loadingDelayTimer.start();
    if (m_imageKey.isEmpty() || !m_pImageManager || !isVisible())
        return;
    const int effectiveSize = sourceImageSize();
    // A whole picture is exempt from the size check; for other requests the manager must support
    // the size.
    if (m_sourceImageSize != WHOLE_PICTURE
        && !store::TDynamicallyLoadedImageManager::isSupportedImageSize(effectiveSize))
        return;
    const store::TImageRequest request{m_imageKey, effectiveSize, effectiveSize};
    // The same request is already on its way, as happens when the item is moved while waiting.
    if (request == m_pendingRequest)
        return;
    // Recorded before the call, so that an answer given from within requestImage is already
    // recognised.
    m_pendingRequest = request;
    m_pImageManager->requestImage(request);
}

// The manager's signals reach every connected item, so each one filters by its own request. After
// a change from size 64 to 32, a late answer for 64 no longer matches and is ignored.
bool TDynamicallyLoadedImageQuickItem::answersPendingRequest(const store::TImageRequest& request) const
{
    // An unset pending request (no key, no size) is answered by nothing.
    return !m_pendingRequest.key.isEmpty()
        && (m_pendingRequest.isWholePicture() || (m_pendingRequest.width >= 1 && m_pendingRequest.height >= 1))
        && request == m_pendingRequest;
}

void TDynamicallyLoadedImageQuickItem::showImage(const QImage& image)
{
    m_image = image;
    // The scaled copy belongs to the old picture; clearing it makes the next paint derive a new
    // one.
    m_scaledImage = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::onImageReady(const store::TImageRequest& ImageRequest, const QImage& Image)
{
    if (!answersPendingRequest(ImageRequest))
        return;
    // Clearing it makes a repeated answer fall through, and lets the same request be sent again
    // later.
    m_pendingRequest = store::TImageRequest();
    showImage(Image);
    // Otherwise the loading placeholder would replace the picture once the delay had passed.
    m_loadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(const store::TImageRequest& ImageRequest)
{
    if (!answersPendingRequest(ImageRequest))
        return;
    m_pendingRequest = store::TImageRequest();
    // A failure is shown at once, without waiting for the delay.
    showImage(errorPlaceholder(sourceImageSize()));
    m_loadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    // The pending request stays: a late answer still replaces the placeholder.
    const int effectiveSize = sourceImageSize();
    // Without a key there is nothing to wait for, hence the error picture.
    showImage(m_imageKey.isEmpty() ? errorPlaceholder(effectiveSize) : loadingPlaceholder(effectiveSize));
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter* pPainter)
{
    const int itemWidth = static_cast<int>(width());
    const int itemHeight = static_cast<int>(height());
    if (itemWidth < 1 || itemHeight < 1 || m_image.isNull())
        return;
    // Scaling is done on the first paint after showImage, and later paints reuse the result.
    if (m_scaledImage.isNull()) {
        const bool tooLarge = itemWidth < m_image.width() || itemHeight < m_image.height();
        // Pictures larger than the item are always shrunk, smaller ones grow only with m_scaleUp.
        // A 128x64 picture in a 64x64 item becomes 64x32; a 32x32 one stays as it is unless
        // scaling up is on. The fast transformation does no smoothing, so pixel edges stay hard.
        m_scaledImage = tooLarge || m_scaleUp
            ? m_image.scaled(itemWidth, itemHeight, Qt::KeepAspectRatio, Qt::FastTransformation)
            : m_image;
    }
    // Centres the picture: 64x32 in a 64x64 item is drawn at (0, 16).
    pPainter->drawImage(QPoint((itemWidth - m_scaledImage.width()) / 2, (itemHeight - m_scaledImage.height()) / 2),
                        m_scaledImage);
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    // Hidden items send no request, so becoming visible is the moment to catch up.
    if (change == ItemVisibleHasChanged)
        requestImageIfNeeded();
    QQuickPaintedItem::itemChange(change, value);
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    const bool moved = !dynamicImageCoordinatesEqual(newGeometry.x(), oldGeometry.x())
        || !dynamicImageCoordinatesEqual(newGeometry.y(), oldGeometry.y())
        || !dynamicImageCoordinatesEqual(newGeometry.width(), oldGeometry.width())
        || !dynamicImageCoordinatesEqual(newGeometry.height(), oldGeometry.height());
    // An item without area has nothing to show and asks for nothing. The width matters most here,
    // since it sets the requested size when no source size is given.
    if (newGeometry.width() > 0 && newGeometry.height() > 0 && moved)
        requestImageIfNeeded();
    // The base class has to learn of every change, whether or not a request was made.
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
}

}  // namespace marok::qmlcomponents
