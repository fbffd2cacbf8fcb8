/*
 * Serves shop images from a memory cache, or else downloads, checks and decodes them. A request
 * waits in one map by address while it downloads, then in a second by address text while it
 * decodes, and leaves each map before its outcome is emitted. The pool and the decoder may be
 * shared, so each of their reports is matched against these maps and dropped when it belongs to
 * somebody else. The base address must be set before the first request, or that request fails at
 * once.
 */
#include "store/images/dynamicallyloadedimagemanager.h"

#include "shared/files/readonlymemoryblob.h"
#include "shared/network/downloadpool.h"
#include "shared/network/networkurlpolicy.h"
#include "sprites/spritesheetdecompressorthreadpool.h"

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
    // QImageReader calls JPEG "jpeg", not "jpg", and gives an empty name for data it does not
    // recognise, which is refused here too.
    return format == "png" || format == "jpeg" || format == "gif";
}

// A key names one file of the size folder: it must not be empty or walk out of that folder.
bool isUsableShopImageKey(const QString& key)
{
    // Percent-encoding leaves dots as they are, so these two names are tested by hand; a slash
    // inside a key needs no test because imageUrl encodes it.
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

// The pool must not be null, while a null decoder is replaced by a new one.
TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* pParent,
    std::shared_ptr<marok::sprites::TSpritesheetDecompressor> pImageDecoder)
    : QObject(pParent)
    , m_pDownloadPool(std::move(pDownloadPool))
    , m_pImageDecoder(pImageDecoder ? std::move(pImageDecoder)
                                    : std::make_shared<marok::sprites::TSpritesheetDecompressorThreadpool>())
    , m_decodedImages(CACHE_KILOBYTES)
{
    // Both registrations let the signal arguments be copied into queued calls when sender and
    // receiver live in different threads.
    qRegisterMetaType<TImageRequest>();
    marok::sprites::registerSpritesheetMetaTypes();
    connect(m_pImageDecoder.get(), &marok::sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSucceeded);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
            &TDynamicallyLoadedImageManager::onDownloadFailed);
    connect(m_pDownloadPool.get(), &::shared::TDownloadPool::progress, this,
            &TDynamicallyLoadedImageManager::onDownloadProgress);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager()
{
    // Replies still running report their abort while the pool goes, and a shared decoder may
    // finish later; nobody listens any more.
    m_pDownloadPool->disconnect(this);
    m_pImageDecoder->disconnect(this);
}

void TDynamicallyLoadedImageManager::setBaseUrl(const QUrl& baseUrl)
{
    // Nothing is checked here, as imageUrl judges the base at each request. Downloads under way
    // and cached images keep their full old addresses, so a new base does not mix with them.
    m_baseUrl = baseUrl;
}

bool TDynamicallyLoadedImageManager::isSupportedImageSize(int size)
{
    return size == 13 || size == 32 || size == 64;
}

QUrl TDynamicallyLoadedImageManager::imageUrl(const TImageRequest& request) const
{
    // A 32 x 32 request gives "32/key" below the base and 0 x 0 gives "key" alone; 32 x 64 and the
    // default -1 x -1 are refused.
    const bool squareSize = isSupportedImageSize(request.width) && request.width == request.height;
    if (!m_baseUrl.isValid() || m_baseUrl.isRelative() || m_baseUrl.hasQuery() || m_baseUrl.hasFragment()
        || !::shared::isAllowedServiceUrl(m_baseUrl) || !(squareSize || request.isWholePicture())
        || !isUsableShopImageKey(request.key))
        return {};
    // The base path is taken in encoded form because an encoded key is appended to it; a decoded
    // path would mix both forms in one string.
    QString path = m_baseUrl.path(QUrl::FullyEncoded);
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (!request.isWholePicture())
        path += QString::number(request.width) + QLatin1Char('/');
    // The key is one path segment whatever it holds: "/", "?" and "%" are encoded.
    path += QString::fromLatin1(QUrl::toPercentEncoding(request.key));
    QUrl url = m_baseUrl;
    // The path is already encoded and is taken as such: a key "a/b" stays "a%2Fb", where
    // DecodedMode would turn its "%" into "%25".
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
    // The cache owns this image. The signal takes it by value, so receivers hold their own copy
    // even if the entry is evicted later.
    if (const QImage* pCachedImage = m_decodedImages.object(url)) {
        Q_EMIT imageReady(ImageRequest, *pCachedImage);
        return;
    }
    // A repeated request is dropped while its address is in either stage; the one answer to come
    // serves every asker, so receivers must compare the request it carries.
    if (m_pendingRequestsByUrl.contains(url) || m_pendingDecodings.contains(url.toString()))
        return;
    // Entered before the pool is called, so that even a report made during the call finds its
    // request.
    m_pendingRequestsByUrl.insert(url, ImageRequest);
    m_pDownloadPool->download(url);
}

void TDynamicallyLoadedImageManager::onDownloadSucceeded(const QUrl& url, const QByteArray& data)
{
    if (!m_pendingRequestsByUrl.contains(url))
        return;
    // Taken out before any signal, so that a receiver may ask for the same image again from its
    // slot.
    const TImageRequest request = m_pendingRequestsByUrl.take(url);
    if (!isAcceptableImageData(url, data)) {
        Q_EMIT imageDownloadOrDecodingError(request);
        return;
    }
    const QString fullImageUrl = url.toString();
    // The address text serves as the decoder's id and comes back with the result. requestImage
    // builds the same text to see that a decoding is under way.
    m_pendingDecodings.insert(fullImageUrl, request);
    m_pImageDecoder->decompress(fullImageUrl, std::make_shared<::shared::TReadOnlyMemoryBlob>(data));
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(const QString& fullImageUrl,
                                                                  const std::shared_ptr<QImage>& pImage)
{
    if (!m_pendingDecodings.contains(fullImageUrl))
        return;
    const TImageRequest request = m_pendingDecodings.take(fullImageUrl);
    if (!pImage || pImage->isNull()) {
        qWarning().noquote() << "The shop image" << fullImageUrl << "could not be decoded";
        Q_EMIT imageDownloadOrDecodingError(request);
        return;
    }
    // QCache takes ownership and counts the cost in kilobytes: at 4 bytes a pixel, 64 x 64 costs
    // 16, so 512 such images fill the cache. A 13 x 13 image has 676 bytes, which divides to 0 and
    // is raised to 1, so that no entry is free.
    m_decodedImages.insert(QUrl(fullImageUrl), new QImage(*pImage),
                           std::max(1, static_cast<int>(pImage->sizeInBytes() / 1024)));
    // The decoder's image is sent, not the cached one, because QCache deletes an object at once
    // when it costs more than the whole cache.
    Q_EMIT imageReady(request, *pImage);
}

void TDynamicallyLoadedImageManager::onDownloadFailed(const QUrl& url, QNetworkReply::NetworkError code,
                                                      const QString& errorString)
{
    if (!m_pendingRequestsByUrl.contains(url))
        return;
    qWarning().noquote() << "The shop image" << url.toDisplayString() << "could not be downloaded:" << errorString
                         << "(" << code << ")";
    // The request is taken while the argument is evaluated, so the address is already free when
    // receivers run.
    Q_EMIT imageDownloadOrDecodingError(m_pendingRequestsByUrl.take(url));
}

// The request stays pending after the cancel; only the pool's success or failure report takes it
// out. A body of exactly 1048576 bytes may still finish.
void TDynamicallyLoadedImageManager::onDownloadProgress(const QUrl& url, qlonglong bytesReceived)
{
    // A body this long is no shop image; stop it before it fills the memory.
    if (bytesReceived > MAXIMUM_IMAGE_BYTES && m_pendingRequestsByUrl.contains(url))
        m_pDownloadPool->cancel(url);
}

bool TDynamicallyLoadedImageManager::isAcceptableImageData(const QUrl& url, const QByteArray& data)
{
    const QString address = url.toDisplayString();
    if (data.isEmpty() || data.size() > MAXIMUM_IMAGE_BYTES) {
        qWarning().noquote() << "The shop image" << address << "is refused: it is" << data.size() << "bytes long";
        return false;
    }
    // The reader needs an open device, and the buffer must outlive it, hence the order of
    // declaration.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    const QSize announcedSize = reader.size();
    // The size is invalid when the header does not tell it, which counts as a refusal. A side of
    // 1024 passes and 1025 does not.
    if (!isShopImageFormat(format) || !announcedSize.isValid() || announcedSize.width() > MAXIMUM_IMAGE_SIDE
        || announcedSize.height() > MAXIMUM_IMAGE_SIDE) {
        qWarning().noquote() << "The shop image" << address << "is refused: format" << format << "of size"
                             << announcedSize;
        return false;
    }
    return true;
}

}  // namespace marok::store
