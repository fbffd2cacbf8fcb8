/*
 * Builds the two kinds of sprite: one owns its image, the other refers to a rectangle of a shared
 * sheet and cuts it out on demand.
 */
#include "sprites/sprite.h"

namespace marok::sprites {

TSprite::TSprite(const QSize& size)
    : m_size(size)
{
}

TSprite::~TSprite() = default;

// The base class reads the size before the image is moved into m_image, because bases are
// initialised before members.
TSingleSprite::TSingleSprite(QImage image, double scale)
    : TSprite(image.size())
    , m_image(std::move(image))
{
    setScale(scale);
}

TSpriteInSpritesheet::TSpriteInSpritesheet(std::shared_ptr<QImage> pSheet, const QRect& sourceRect, bool opaque)
    : TSprite(sourceRect.size())
    , m_pSheet(std::move(pSheet))
    , m_sourceRect(sourceRect)
    , m_innerRect(QPoint(0, 0), sourceRect.size())
    , m_opaque(opaque)
{
}

QImage TSpriteInSpritesheet::toImage() const
{
    if (!m_pSheet)
        return QImage();
    QImage image = m_pSheet->copy(m_innerRect.translated(m_sourceRect.topLeft()));
    if (m_opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    return image;
}

}  // namespace marok::sprites
