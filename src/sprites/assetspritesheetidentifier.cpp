/*
 * Identifies an asset spritesheet by its ID alone. The scale is stored and copied by clone but
 * takes no part in equals or hash, so one sheet at scales 1 and 2 counts as the same identifier.
 */
#include "sprites/assetspritesheetidentifier.h"

#include "sprites/spriteidentifierhash.h"

namespace marok::sprites {

TAssetSpritesheetIdentifier::TAssetSpritesheetIdentifier(TSpritesheetID spritesheetID, float scale)
    : m_spritesheetID(std::move(spritesheetID))
    , m_scale(scale)
{
}

std::unique_ptr<ISpriteIdentifier> TAssetSpritesheetIdentifier::clone() const
{
    return std::make_unique<TAssetSpritesheetIdentifier>(*this);
}

bool TAssetSpritesheetIdentifier::equals(const ISpriteIdentifier& other) const
{
    const auto* pOther = dynamic_cast<const TAssetSpritesheetIdentifier*>(&other);
    return pOther != nullptr && pOther->m_spritesheetID == m_spritesheetID;
}

quint32 TAssetSpritesheetIdentifier::hash() const
{
    // Has to follow equals: adding the scale only here would give equal identifiers different
    // hashes.
    return combineHash(0, hashContribution(m_spritesheetID));
}

}  // namespace marok::sprites
