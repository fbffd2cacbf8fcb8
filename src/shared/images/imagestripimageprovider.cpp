/*
 * Cuts the requested frame out of the strip image, with a red frame as the visible substitute for
 * a bad id.
 */
#include "shared/images/imagestripimageprovider.h"

namespace marok::shared {

TImagestripImageProvider::TImagestripImageProvider(const QImage& stripImage)
    : TImagestripImageProvider(stripImage, stripImage.height())
{
}

TImagestripImageProvider::TImagestripImageProvider(const QImage& stripImage, int frameWidth)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , m_stripImage(stripImage)
    , m_frameWidth(frameWidth)
    , m_frameHeight(stripImage.height())
{
}

int TImagestripImageProvider::frameCount() const
{
    // Division drops an incomplete last frame: a strip 100 wide with frames of 32 has 3.
    return m_frameWidth > 0 ? m_stripImage.width() / m_frameWidth : 0;
}

QImage TImagestripImageProvider::requestImage(const QString& id, QSize* pSize, const QSize& /*requestedSize*/)
{
    bool parsed = false;
    const quint64 index = id.toUInt(&parsed, 10);
    QImage result;
    // In 64 bits, (index + 1) * width cannot wrap for any 32-bit index and int width.
    if (parsed && m_frameWidth > 0
        && (index + 1) * static_cast<quint64>(m_frameWidth) <= static_cast<quint64>(m_stripImage.width())) {
        // The bound above makes the narrowing to int lossless. With a strip 96 wide and frames of
        // 32, index 2 is copied from x = 64, while index 3 would need 128 and turns red.
        result = m_stripImage.copy(static_cast<int>(index) * m_frameWidth, 0, m_frameWidth, m_frameHeight);
    } else if (m_frameWidth > 0 && m_frameHeight > 0) {
        result = QImage(m_frameWidth, m_frameHeight, QImage::Format_ARGB32_Premultiplied);
        result.fill(Qt::red);
    }
    // Without a positive frame size the result is still a null image, and the reported size is 0 x
    // 0.
    if (pSize != nullptr)
        *pSize = result.size();
    return result;
}

}  // namespace marok::shared
