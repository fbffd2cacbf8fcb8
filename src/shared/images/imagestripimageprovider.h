#pragma once

#include <QImage>
#include <QQuickImageProvider>

namespace marok::shared {

// Serves one frame of a horizontal strip of equally wide frames; the id is the frame index.
// An index that is no number or lies beyond the strip gives a red frame.
class TImagestripImageProvider : public QQuickImageProvider
{
public:
    // Square frames: as wide as the strip is high.
    explicit TImagestripImageProvider(const QImage& stripImage);
    TImagestripImageProvider(const QImage& stripImage, int frameWidth);

    QImage requestImage(const QString& id, QSize* pSize, const QSize& requestedSize) override;

    // Whole frames in the strip.
    int frameCount() const;

private:
    QImage m_stripImage;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
};

}  // namespace marok::shared
