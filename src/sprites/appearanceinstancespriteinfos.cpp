/*
 * Implements the sprite infos as values that can serve as cache keys: clone copies one, while
 * equals and hash tell whether two stand for the same picture. Each equals first needs the cast to
 * its own class to succeed, then compares what the picture is made of; the bounding rectangle is
 * not part of it. A hash must not use anything that equals ignores, or equal infos would be looked
 * up in different places. Layered infos apply the same scheme to each of their layers.
 */
#include "sprites/appearanceinstancespriteinfos.h"

#include "sprites/spriteidentifierhash.h"

namespace marok::appearances {

using sprites::combineHash;
using sprites::ISpriteIdentifier;

namespace {

// A missing sprite counts as id 0, so two infos without a sprite compare equal, and so does one
// whose sprite has id 0.
quint32 spriteIdOf(const TSpriteFromSpritesheetInfoPointer& pSprite)
{
    return pSprite ? pSprite->m_spriteID : 0;
}

QSize sizeOf(const TSpriteFromSpritesheetInfoPointer& pSprite)
{
    return pSprite ? QSize(pSprite->m_width, pSprite->m_height) : QSize(0, 0);
}

}  // namespace

TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    TSpriteFromSpritesheetInfoPointer pSprite, const QRect& boundingRect)
    : m_pSprite(std::move(pSprite))
    , m_boundingRect(boundingRect)
{
}

std::unique_ptr<ISpriteIdentifier> TSpritesheetAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TSpritesheetAppearanceInstanceSpriteInfo>(*this);
}

bool TSpritesheetAppearanceInstanceSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TSpritesheetAppearanceInstanceSpriteInfo*>(&other);
    // Ids are compared, not pointers: two infos that hold separate objects for sprite 12 are
    // equal, even with different bounding rectangles.
    return pOther != nullptr && pOther->getSpriteId() == getSpriteId();
}

quint32 TSpritesheetAppearanceInstanceSpriteInfo::hash() const
{
    // The bare id carries no trace of the class, so sprite 5 and highlight tile 5 share this hash;
    // equals tells them apart.
    return getSpriteId();
}

QSize TSpritesheetAppearanceInstanceSpriteInfo::getSize() const
{
    return sizeOf(m_pSprite);
}

quint32 TSpritesheetAppearanceInstanceSpriteInfo::getSpriteId() const
{
    return spriteIdOf(m_pSprite);
}

quint32 TOutfitColours::hash() const
{
    // The different multipliers make the position of a colour count. With a plain XOR, swapping
    // head and torso would give the same hash, and two equal colours would cancel each other out
    // to 0.
    return m_head.rgba() ^ (m_torso.rgba() * 7u) ^ (m_legs.rgba() * 11u) ^ (m_feet.rgba() * 13u);
}

// The colour hash is computed once here and then reused by hash(). It stays valid because the
// colours have no setter; code that changes them later would have to renew it.
TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(TSpriteFromSpritesheetInfoPointer pSprite,
                                                                         TSpriteFromSpritesheetInfoPointer pMask,
                                                                         const TOutfitColours& colours,
                                                                         const QRect& boundingRect)
    : m_pSprite(std::move(pSprite))
    , m_pMask(std::move(pMask))
    , m_colours(colours)
    , m_colourHash(colours.hash())
    , m_boundingRect(boundingRect)
{
}

std::unique_ptr<ISpriteIdentifier> TMaskedAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TMaskedAppearanceInstanceSpriteInfo>(*this);
}

bool TMaskedAppearanceInstanceSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo*>(&other);
    // The colours themselves are compared and not their cached hash, since different outfits can
    // share a hash.
    return pOther != nullptr && pOther->m_colours == m_colours && spriteIdOf(pOther->m_pSprite) == spriteIdOf(m_pSprite)
        && spriteIdOf(pOther->m_pMask) == spriteIdOf(m_pMask);
}

quint32 TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    return combineHash(combineHash(combineHash(0, spriteIdOf(m_pSprite)), spriteIdOf(m_pMask)), m_colourHash);
}

QSize TMaskedAppearanceInstanceSpriteInfo::getSize() const
{
    return sizeOf(m_pSprite);
}

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(TLayers layers, const QRect& boundingRect)
    : m_layers(std::move(layers))
    , m_boundingRect(boundingRect)
{
}

std::unique_ptr<ISpriteIdentifier> TLayeredAppearanceInstanceSpriteInfo::clone() const
{
    // This copies the list of shared pointers, not the layers, so the clone and this info refer to
    // the same layer objects.
    return std::make_unique<TLayeredAppearanceInstanceSpriteInfo>(*this);
}

bool TLayeredAppearanceInstanceSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo*>(&other);
    // The counts must match before the loop, which uses this info's count to index both lists.
    if (pOther == nullptr || pOther->m_layers.size() != m_layers.size())
        return false;
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        // Layers are matched by position, so the same two different layers in swapped order make
        // another picture.
        if (!sprites::isSameSpriteIdentifier(m_layers[index].get(), pOther->m_layers[index].get()))
            return false;
    }
    return true;
}

quint32 TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    quint32 result = 0;
    for (const auto& pLayer : m_layers)
        result = combineHash(result, pLayer ? sprites::typedHash(*pLayer) : 0);
    return result;
}

QSize TLayeredAppearanceInstanceSpriteInfo::getSize() const
{
    // A null bottom layer gives 0 x 0 even when layers above it have a size, because only the
    // first one is asked.
    if (m_layers.empty() || !m_layers.front())
        return QSize(0, 0);
    return m_layers.front()->getSize();
}

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colours)
    : m_colours(std::move(colours))
{
}

std::unique_ptr<ISpriteIdentifier> TCreatureMarkAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TCreatureMarkAppearanceInstanceSpriteInfo>(*this);
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo*>(&other);
    // The vectors are equal only with the same number of colours in the same order, as the order
    // decides which frame lies outside.
    return pOther != nullptr && pOther->m_colours == m_colours;
}

quint32 TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    // A mark without colours keeps this 0 and so hashes like a dummy.
    quint32 result = 0;
    for (const QColor& colour : m_colours)
        result = combineHash(result, colour.rgb());
    return result;
}

TWorldmapHighlightBaseplateSpriteInfo::TWorldmapHighlightBaseplateSpriteInfo(quint8 tileIndex)
    : m_tileIndex(tileIndex)
{
}

std::unique_ptr<ISpriteIdentifier> TWorldmapHighlightBaseplateSpriteInfo::clone() const
{
    return std::make_unique<TWorldmapHighlightBaseplateSpriteInfo>(*this);
}

bool TWorldmapHighlightBaseplateSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TWorldmapHighlightBaseplateSpriteInfo*>(&other);
    return pOther != nullptr && pOther->m_tileIndex == m_tileIndex;
}

// The value a caller names a dummy by is not kept: dummies compare and hash alike.
TDummyAppearanceInstanceSpriteInfo::TDummyAppearanceInstanceSpriteInfo(quint32) { }

std::unique_ptr<ISpriteIdentifier> TDummyAppearanceInstanceSpriteInfo::clone() const
{
    return std::make_unique<TDummyAppearanceInstanceSpriteInfo>(*this);
}

bool TDummyAppearanceInstanceSpriteInfo::equals(const ISpriteIdentifier& other) const
{
    // A dummy has no data to compare, so the successful cast settles it, in line with its constant
    // hash.
    return dynamic_cast<const TDummyAppearanceInstanceSpriteInfo*>(&other) != nullptr;
}

}  // namespace marok::appearances
