#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace marok::shared {

// Brings a resource image with a one-pixel border to the requested size by copying its corner
// pixels and tiling its edges and its centre, never scaling a pixel. The id is the resource
// path without its leading colon.
class TOptimized1PixelBorderImageProvider : public QQuickImageProvider
{
public:
    TOptimized1PixelBorderImageProvider();

    QImage requestImage(const QString& id, QSize* pSize, const QSize& requestedSize) override;

    // The nine-part fill of `source` into an image of `targetSize`. A source narrower or lower
    // than 3 pixels has no edge or centre to tile and is returned unchanged.
    static QImage fillNineParts(const QImage& source, const QSize& targetSize);
};

}  // namespace marok::shared
