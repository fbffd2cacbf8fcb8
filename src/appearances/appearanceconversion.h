#pragma once

#include "appearances/appearancetype.h"
#include "appearances/specialappearances.h"

namespace marok::protobuf::appearances {
class Appearance;
}

namespace marok::sprites {
class TSpritesheetsMetadataManager;
}

namespace marok::appearances {

class TSpriteLocationPool;

// One entry of the appearances asset as the type the client keeps: flags, frame groups laid
// out on the catalogue's sheets (the dummy layout for groups whose sprites do not fill their
// pattern), market and NPC trade data (the gold coin of `specialIds` means plain gold), and
// the completed frame groups of outfits. A restricted vocation other than none..druid throws
// std::runtime_error "unhandled enum value".
TAppearanceType convertAppearance(const protobuf::appearances::Appearance& message, int category,
                                  sprites::TSpritesheetsMetadataManager& metadata,
                                  const TSpecialMeaningAppearanceTypeIDs& specialIds);
// The same, converted into `type`, a default type, with the sprite locations placed in the
// pool's blocks.
void convertAppearance(const protobuf::appearances::Appearance& message, int category,
                       sprites::TSpritesheetsMetadataManager& metadata,
                       const TSpecialMeaningAppearanceTypeIDs& specialIds, TSpriteLocationPool& pool,
                       TAppearanceType& type);

// Completes a type's frame groups: the dummy layout as kind 0 when it has none; an outfit
// gets its idle group from its moving group and the moving group from the idle group.
void completeFrameGroups(TAppearanceType& type);

}  // namespace marok::appearances
