#pragma once

#include "appearances/spriteinfo.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace marok::protobuf::appearances {
class SpriteInfo;
}

namespace marok::sprites {
class TSpritesheetsMetadataManager;
}

namespace marok::appearances {

// Places for sprite locations, handed out from shared blocks: the sprites of many frame groups
// share one allocation and one owner, where a block per frame group made loading mostly heap
// work. A block lives while any sprite pointer into it does.
class TSpriteLocationPool
{
public:
    // Enough for the sprites of a few hundred frame groups, and below the size the heap maps
    // on its own.
    static constexpr std::size_t DEFAULT_BLOCK_SPRITES = 2048;

    // Blocks of `blockSprites` places; a longer sprite list gets a block of its own.
    explicit TSpriteLocationPool(std::size_t blockSprites = DEFAULT_BLOCK_SPRITES);

    // `count` unused default places in one block, and that block's owner.
    std::pair<sprites::TSpriteFromSpritesheetInfo*, const std::shared_ptr<void>&> take(std::size_t count);

private:
    std::size_t m_blockSprites;
    std::shared_ptr<void> m_pBlock;
    sprites::TSpriteFromSpritesheetInfo* m_pNextPlace = nullptr;
    std::size_t m_placesLeft = 0;
};

// The location of every sprite of the message's sprite list, in list order. A sprite that no
// sheet can hold at its place (beyond the last sheet, in a gap before a sheet's first id, on a
// sheet of unknown sprite type, or past the sheet's last row) is placed as a 32 x 32 sprite of
// the spritesheet "invalid_spritesheet_id", which no sheet bears.
std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata);
// The same, with the locations placed in the pool's blocks.
std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata,
    TSpriteLocationPool& pool);

// The runtime layout of one frame group's sprite info: sprite locations, animation, one
// bounding box per direction (the explicit boxes, then the default box), pattern and layers
// as the message gives them (0 when absent).
TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata);
TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata, TSpriteLocationPool& pool);

}  // namespace marok::appearances
