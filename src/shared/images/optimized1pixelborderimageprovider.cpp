#include "shared/images/optimized1pixelborderimageprovider.h"

#include <QPainter>

namespace marok::shared {

namespace {

constexpr int MINIMUM_SIDE = 3;

// Repeats `sourcePart` of `source` from the top-left corner of `targetPart`, clipped to it.
void tile(QPainter& painter, const QImage& source, const QRect& sourcePart, const QRect& targetPart)
{
    if (targetPart.width() <= 0 || targetPart.height() <= 0)
        return;
    painter.save();
    painter.setClipRect(targetPart);
    const int rows = targetPart.height() / sourcePart.height() + 1;
    const int columns = targetPart.width() / sourcePart.width() + 1;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPoint at(targetPart.x() + column * sourcePart.width(), targetPart.y() + row * sourcePart.height());
            painter.drawImage(at, source, sourcePart);
        }
    }
    painter.restore();
}

}  // namespace

TOptimized1PixelBorderImageProvider::TOptimized1PixelBorderImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage TOptimized1PixelBorderImageProvider::fillNineParts(const QImage& image, const QSize& targetSize)
{
    // A painter cannot draw onto indexed or one-bit images; those are filled in 32 bits.
    const bool paintable = image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono
        && image.format() != QImage::Format_MonoLSB;
    const QImage source = paintable ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    if (w < MINIMUM_SIDE || h < MINIMUM_SIDE)
        return image;
    const int W = targetSize.width();
    const int H = targetSize.height();
    QImage target(W, H, source.format());
    target.fill(Qt::transparent);
    QPainter painter(&target);
    // Exact copies of the source pixels, alpha included.
    painter.setCompositionMode(QPainter::CompositionMode_Source);

    painter.drawImage(QPoint(0, 0), source, QRect(0, 0, 1, 1));
    painter.drawImage(QPoint(W - 1, 0), source, QRect(w - 1, 0, 1, 1));
    painter.drawImage(QPoint(0, H - 1), source, QRect(0, h - 1, 1, 1));
    painter.drawImage(QPoint(W - 1, H - 1), source, QRect(w - 1, h - 1, 1, 1));

    tile(painter, source, QRect(0, 1, 1, h - 2), QRect(0, 1, 1, H - 2));
    tile(painter, source, QRect(w - 1, 1, 1, h - 2), QRect(W - 1, 1, 1, H - 2));
    tile(painter, source, QRect(1, 0, w - 2, 1), QRect(1, 0, W - 2, 1));
    tile(painter, source, QRect(1, h - 1, w - 2, 1), QRect(1, H - 1, W - 2, 1));
    tile(painter, source, QRect(1, 1, w - 2, h - 2), QRect(1, 1, W - 2, H - 2));
    painter.end();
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
