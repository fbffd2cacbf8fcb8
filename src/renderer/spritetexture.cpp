/*
 * Derives a texture's scene rectangle once, at construction, from its pixel size, offset and
 * scale.
 */
#include "renderer/spritetexture.h"

#include <QSGTexture>

namespace marok::renderer {

TSpriteTexture::TSpriteTexture(std::shared_ptr<QSGTexture> pTexture, const QPoint& offset, double scale)
    : m_pTexture(std::move(pTexture))
    , m_offset(offset)
    , m_scale(scale > 0.0 ? scale : 1.0)
{
    const QSize textureSize = m_pTexture ? m_pTexture->textureSize() : QSize(0, 0);
    m_textureRect = QRect(offset, textureSize);
    // Position and size are rounded separately: offset 10 and width 64 at scale 2 give 5 and 32.
    m_sceneRect = QRect(qRound(offset.x() / m_scale), qRound(offset.y() / m_scale),
                        qRound(textureSize.width() / m_scale), qRound(textureSize.height() / m_scale));
}

}  // namespace marok::renderer
