#pragma once

#include "appearances/spriteinfo.h"

#include <vector>

namespace marok::protobuf::appearances {
class SpriteInfo;
}

namespace marok::sprites {
class TSpritesheetsMetadataManager;
}

namespace marok::appearances {

// The location of every sprite of the message's sprite list, in list order. A sprite that no
// sheet can hold at its place (beyond the last sheet, in a gap before a sheet's first id, on a
// sheet of unknown sprite type, or past the sheet's last row) is placed as a 32 x 32 sprite of
// the spritesheet "invalid_spritesheet_id", which no sheet bears.
std::vector<TSpriteFromSpritesheetInfoPointer> makeSpritesFromSpritesheetInfos(
    const protobuf::appearances::SpriteInfo& message, sprites::TSpritesheetsMetadataManager& metadata);

// The runtime layout of one frame group's sprite info: sprite locations, animation, one
// bounding box per direction (the explicit boxes, then the default box), pattern and layers
// as the message gives them (0 when absent).
TSpriteInfo makeSpriteInfo(const protobuf::appearances::SpriteInfo& message,
                           sprites::TSpritesheetsMetadataManager& metadata);

}  // namespace marok::appearances
