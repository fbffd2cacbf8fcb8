#include "store/images/dynamicallyloadedimagemanager.h"

#include "shared/network/downloadpool.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>

namespace marok::store {

namespace {

// Shop images are small; a few at a time keep the list views lively without flooding the server.
constexpr int SHOP_IMAGE_PARALLEL_DOWNLOADS = 4;

// The formats the shop serves; anything else is refused before a decoder sees it.
bool isShopImageFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "gif";
}

// A key names one file of the size folder: it must not be empty or walk out of that folder.
bool isUsableShopImageKey(const QString& key)
{
    return !key.isEmpty() && key != QLatin1String(".") && key != QLatin1String("..");
}

}  // namespace

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(QObject* pParent)
    : TDynamicallyLoadedImageManager(
          std::make_unique<::shared::TDownloadPool>(SHOP_IMAGE_PARALLEL_DOWNLOADS,
                                                  std::make_unique<::shared::QNetworkAccessManagerWrapper>()),
          pParent)
{
}

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(std::unique_ptr<::shared::TDownloadPool> pDownloadPool,
                                                               QObject* pParent)
    : QObject(pParent), m_pDownloadPool(std::move(pDownloadPool)), m_decodedImages(CACHE_KILOBYTES)
{
    qRegisterMetaType<TImageRequest>();
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSucceeded);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TDynamicallyLoadedImageManager::onDownloadFailed);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::progress, this,
            &TDynamicallyLoadedImageManager::onDownloadProgress);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager()
{
    // Replies still running report their abort while the pool goes; nobody listens any more.
    m_pDownloadPool->disconnect(this);
}

void TDynamicallyLoadedImageManager::setBaseUrl(const QUrl& baseUrl)
{
    m_baseUrl = baseUrl;
}

bool TDynamicallyLoadedImageManager::isSupportedImageSize(int size)
{
    return size == 13 || size == 32 || size == 64;
}

QUrl TDynamicallyLoadedImageManager::imageUrl(const TImageRequest& request) const
{
    if (!m_baseUrl.isValid() || m_baseUrl.isRelative() || !isSupportedImageSize(request.width) ||
        request.width != request.height || !isUsableShopImageKey(request.key))
        return {};
    QString path = m_baseUrl.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // The key is one path segment whatever it holds: "/", "?" and "%" are encoded.
    path += QString::number(request.width) + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(request.key));
    QUrl url = m_baseUrl;
    url.setPath(path, QUrl::StrictMode);
    return url.isValid() ? url : QUrl();
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest& ImageRequest)
{
    const QUrl url = imageUrl(ImageRequest);
    if (url.isEmpty()) {
        Q_EMIT imageDownloadOrDecodingError(ImageRequest);
        return;
    }
    if (const QImage* pCachedImage = m_decodedImages.object(url)) {
        Q_EMIT imageReady(ImageRequest, *pCachedImage);
        return;
    }
    if (m_pendingRequestsByUrl.contains(url))
        return;
    m_pendingRequestsByUrl.insert(url, ImageRequest);
    m_pDownloadPool->download(url);
}

void TDynamicallyLoadedImageManager::onDownloadSucceeded(const QUrl& url, const QByteArray& data)
{
    if (!m_pendingRequestsByUrl.contains(url))
        return;
    const TImageRequest request = m_pendingRequestsByUrl.take(url);
    const QImage image = decodeCheckedImage(url, data);
    if (image.isNull()) {
        Q_EMIT imageDownloadOrDecodingError(request);
        return;
    }
    m_decodedImages.insert(url, new QImage(image), std::max(1, static_cast<int>(image.sizeInBytes() / 1024)));
    Q_EMIT imageReady(request, image);
}

void TDynamicallyLoadedImageManager::onDownloadFailed(const QUrl& url, QNetworkReply::NetworkError code,
                                                      const QString& errorString)
{
    if (!m_pendingRequestsByUrl.contains(url))
        return;
    qWarning().noquote() << "The shop image" << url.toDisplayString() << "could not be downloaded:" << errorString
                         << "(" << code << ")";
    Q_EMIT imageDownloadOrDecodingError(m_pendingRequestsByUrl.take(url));
}

void TDynamicallyLoadedImageManager::onDownloadProgress(const QUrl& url, qlonglong bytesReceived)
{
    // A body this long is no shop image; stop it before it fills the memory.
    if (bytesReceived > MAXIMUM_IMAGE_BYTES && m_pendingRequestsByUrl.contains(url))
        m_pDownloadPool->cancel(url);
}

QImage TDynamicallyLoadedImageManager::decodeCheckedImage(const QUrl& url, const QByteArray& data)
{
    const QString address = url.toDisplayString();
    if (data.size() > MAXIMUM_IMAGE_BYTES) {
        qWarning().noquote() << "The shop image" << address << "is refused: it is" << data.size() << "bytes long";
        return {};
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize announcedSize = reader.size();
    if (!isShopImageFormat(format) || !announcedSize.isValid() || announcedSize.width() > MAXIMUM_IMAGE_SIDE ||
        announcedSize.height() > MAXIMUM_IMAGE_SIDE) {
        qWarning().noquote() << "The shop image" << address << "is refused: format" << format << "of size"
                             << announcedSize;
        return {};
    }
    QImage image = reader.read();
    if (image.isNull())
        qWarning().noquote() << "The shop image" << address << "could not be decoded:" << reader.errorString();
    return image;
}

}  // namespace marok::store
