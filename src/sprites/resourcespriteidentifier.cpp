/*
 * Implements the identity of a rectangle cut from an image resource: path and rectangle are
 * compared and hashed without loading the image. Paths are compared as text, so two spellings of
 * one file are two identifiers.
 */
#include "sprites/resourcespriteidentifier.h"

#include "sprites/spriteidentifierhash.h"

namespace marok::sprites {

TImageResourceSpriteIdentifier::TImageResourceSpriteIdentifier(QString imagePath, const QRect& sourceRect)
    : m_imagePath(std::move(imagePath))
    , m_sourceRect(sourceRect)
{
}

std::unique_ptr<ISpriteIdentifier> TImageResourceSpriteIdentifier::clone() const
{
    return std::make_unique<TImageResourceSpriteIdentifier>(*this);
}

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TImageResourceSpriteIdentifier*>(&other);
    return pOther != nullptr && pOther->m_imagePath == m_imagePath && pOther->m_sourceRect == m_sourceRect;
}

quint32 TImageResourceSpriteIdentifier::hash() const
{
    quint32 result = combineHash(0, hashContribution(m_imagePath));
    // Equal rectangles share corner and size, so folding these four numbers keeps hash in step
    // with equals.
    result = combineHash(result, hashContribution(m_sourceRect.left()));
    result = combineHash(result, hashContribution(m_sourceRect.top()));
    result = combineHash(result, hashContribution(m_sourceRect.width()));
    return combineHash(result, hashContribution(m_sourceRect.height()));
}

}  // namespace marok::sprites
