/*
 * Builds the actions that take one minimap-tile image out of the sprite caches and, going the
 * other way, reads the tile's origin back out of such an action. Both directions have to agree on
 * the action type and the identifier type, or removals made here would not be recognised.
 */
#include "minimap/minimaptilespriteactions.h"

#include "sprites/minimaptilespritesheetidentifier.h"
#include "sprites/spritegameactions.h"

namespace marok::minimap {

std::shared_ptr<marok::gameactions::IGameAction> TMinimapTileSpriteActions::createRemoveFromCacheAction(
    const marok::worldmap::TWorldMapCoordinate& origin, int imageKind) const
{
    return std::make_shared<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<marok::sprites::TMinimapTileSpritesheetIdentifier>(origin, imageKind, TILE_SCALE));
}

std::optional<marok::worldmap::TWorldMapCoordinate> TMinimapTileSpriteActions::getRemovedTileOrigin(
    const marok::gameactions::IGameAction& action) const
{
    if (action.getType() != marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache::TYPE_ID)
        return std::nullopt;
    const auto* pRemoval = dynamic_cast<const marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache*>(&action);
    const marok::sprites::ISpriteIdentifier* pIdentifier = pRemoval ? pRemoval->getSpriteIdentifier() : nullptr;
    // Removals of other kinds of sprite arrive as the same action type, so the identifier's own
    // type decides. The null test comes first because getType is called through the pointer.
    if (!pIdentifier || pIdentifier->getType() != marok::sprites::SPRITE_IDENTIFIER_TYPE_MINIMAP_TILE)
        return std::nullopt;
    const auto* pTileIdentifier = dynamic_cast<const marok::sprites::TMinimapTileSpritesheetIdentifier*>(pIdentifier);
    if (!pTileIdentifier)
        return std::nullopt;
    return pTileIdentifier->getCoordinate();
}

}  // namespace marok::minimap
