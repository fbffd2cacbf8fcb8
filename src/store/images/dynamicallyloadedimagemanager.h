#pragma once

#include <QCache>
#include <QImage>
#include <QMap>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TDownloadPool;
}
namespace marok::sprites {
class TSpritesheetDecompressor;
}

namespace marok::store {

// One image of the web shop in one square size: the image's name on the server and its size;
// with both sides 0, the whole picture as the service draws it (a featured offer's banner).
struct TImageRequest
{
    QString key;
    int width = -1;
    int height = -1;

    bool isWholePicture() const { return width == 0 && height == 0; }

    bool operator==(const TImageRequest& other) const
    {
        return key == other.key && width == other.width && height == other.height;
    }
    bool operator!=(const TImageRequest& other) const { return !(*this == other); }
};

// Fetches the shop's images from the web service in the sizes 13, 32 and 64 (a banner's whole
// picture from the images' folder itself) and decodes them
// off the GUI thread. Each image address is downloaded once at a time; decoded images are kept
// in a small memory cache, so items that show the same image again are answered without a
// download. Every request ends in `imageReady` or `imageDownloadOrDecodingError` (at once for a
// request that cannot be served). Only https addresses are fetched (plain http only from this
// machine), and what comes back is checked before the decoder sees it: its length, its format
// and the size its header announces.
class TDynamicallyLoadedImageManager : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 MAXIMUM_IMAGE_BYTES = 1024 * 1024;
    static constexpr int MAXIMUM_IMAGE_SIDE = 1024;
    static constexpr int CACHE_KILOBYTES = 8 * 1024;

    explicit TDynamicallyLoadedImageManager(QObject* pParent = nullptr);
    // With the pool that downloads the images (the application's, shared with others) and the
    // decoder that decodes them (a pool-thread decoder of its own when none is given).
    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* pParent = nullptr,
                                   std::shared_ptr<marok::sprites::TSpritesheetDecompressor> pImageDecoder = {});
    ~TDynamicallyLoadedImageManager() override;

    // The folder of the images on the web service; sizes and keys are appended to it. A base
    // with a query or a fragment, or one the client may not fetch from, fails every request.
    void setBaseUrl(const QUrl& baseUrl);
    QUrl baseUrl() const { return m_baseUrl; }

    virtual void requestImage(const marok::store::TImageRequest& ImageRequest);

    // Whether `size` is one of the sizes the web service offers.
    static bool isSupportedImageSize(int size);

Q_SIGNALS:
    void imageReady(marok::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(marok::store::TImageRequest ImageRequest);

private:
    // The address of the request's image; empty when the request cannot be served.
    QUrl imageUrl(const TImageRequest& request) const;
    void onDownloadSucceeded(const QUrl& url, const QByteArray& data);
    void onDownloadFailed(const QUrl& url, QNetworkReply::NetworkError code, const QString& errorString);
    void onDownloadProgress(const QUrl& url, qlonglong bytesReceived);
    void onImageDecompressionFinished(const QString& fullImageUrl, const std::shared_ptr<QImage>& pImage);
    // Whether the bytes are small enough and announce an acceptable image; read from the
    // header only, so that nothing large is allocated for a hostile answer.
    static bool isAcceptableImageData(const QUrl& url, const QByteArray& data);

    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<marok::sprites::TSpritesheetDecompressor> m_pImageDecoder;
    QUrl m_baseUrl;
    QMap<QUrl, TImageRequest> m_pendingRequestsByUrl;
    QMap<QString, TImageRequest> m_pendingDecodings;
    QCache<QUrl, QImage> m_decodedImages;
};

}  // namespace marok::store

Q_DECLARE_METATYPE(marok::store::TImageRequest)
