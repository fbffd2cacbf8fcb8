#include "shared/images/optimized1pixelborderimageprovider.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace marok::shared {

namespace {

constexpr int MINIMUM_SIDE = 3;

// The source column (or row) a target column (row) copies: the target's last copies the
// source's last, its first the source's first, and those between cycle through the source's
// middle. The last wins where first and last are one.
int onePixelBorderSourcePlace(int targetPlace, int targetLength, int sourceLength)
{
    if (targetPlace == targetLength - 1)
        return sourceLength - 1;
    if (targetPlace == 0)
        return 0;
    return 1 + (targetPlace - 1) % (sourceLength - 2);
}

// One target line from one source line: the end pixels once, the middle repeated by doubling
// what is already copied, so a wide line costs a few copies instead of one per repetition.
void fillOnePixelBorderLine(uchar* pTarget, const uchar* pSource, int targetWidth, int sourceWidth, int bytesPerPixel)
{
    const std::size_t pixel = std::size_t(bytesPerPixel);
    std::memcpy(pTarget, pSource, pixel);
    const int middle = targetWidth - 2;
    if (middle > 0) {
        uchar* pMiddle = pTarget + pixel;
        int copied = std::min(sourceWidth - 2, middle);
        std::memcpy(pMiddle, pSource + pixel, std::size_t(copied) * pixel);
        while (copied < middle) {
            const int chunk = std::min(copied, middle - copied);
            std::memcpy(pMiddle + std::size_t(copied) * pixel, pMiddle, std::size_t(chunk) * pixel);
            copied += chunk;
        }
    }
    std::memcpy(pTarget + std::size_t(targetWidth - 1) * pixel, pSource + std::size_t(sourceWidth - 1) * pixel, pixel);
}

}  // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::fillNineParts(const QImage& image, const QSize& targetSize)
{
    // Pixels are copied as bytes: images with less than a byte per pixel, and indexed ones, are
    // filled in 32 bits.
    const bool byteCopyable = image.depth() % 8 == 0 && image.format() != QImage::Format_Indexed8;
    const QImage source = byteCopyable ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    if (w < MINIMUM_SIDE || h < MINIMUM_SIDE)
        return image;
    const int W = targetSize.width();
    const int H = targetSize.height();
    QImage target(W, H, source.format());
    if (target.isNull())
        return target;
    const int bytesPerPixel = source.depth() / 8;
    const std::size_t lineBytes = std::size_t(W) * std::size_t(bytesPerPixel);
    // Exact copies of the source pixels, alpha included; a middle line repeats the one a source
    // middle's height above it.
    for (int y = 0; y < H; ++y) {
        const int earlier = y - (h - 2);
        if (y < H - 1 && earlier >= 1)
            std::memcpy(target.scanLine(y), target.constScanLine(earlier), lineBytes);
        else
            fillOnePixelBorderLine(target.scanLine(y), source.constScanLine(onePixelBorderSourcePlace(y, H, h)), W, w,
                                   bytesPerPixel);
    }
    return target;
}

QImage TOptimized1PixelBorderImageProvider::requestImage(const QString& id, QSize* pSize, const QSize& requestedSize)
{
    QSize workSize = requestedSize;
    if (workSize.width() < MINIMUM_SIDE || workSize.height() < MINIMUM_SIDE)
        workSize = QSize(MINIMUM_SIDE, MINIMUM_SIDE);

    QImage source(QStringLiteral(":%1").arg(id));
    if (source.isNull()) {
        source = QImage(workSize, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::red);
    }
    const bool sizeRequested = requestedSize.width() >= 1 && requestedSize.height() >= 1;
    const QSize targetSize = sizeRequested ? workSize : source.size();
    QImage result = source.size() == targetSize ? source : fillNineParts(source, targetSize);
    if (pSize != nullptr)
        *pSize = result.size();
    return result;
}

}  // namespace marok::shared
