#pragma once

#include "appearances/appearanceinstance.h"
#include "appearances/appearancesmanager.h"

#include <QJsonArray>

#include <vector>

namespace marok::test::appearances {

// The kit's appearances, loaded once for the instance tests.
const marok::appearances::TAppearancesManager& kitManager();
const marok::appearances::TAppearanceType& kitType(int category, marok::appearances::TAppearanceType::ID id);

// The manifest's sprite id of a frame group at a pattern, layer and phase.
quint32 manifestSpriteId(int category, marok::appearances::TAppearanceType::ID id, int frameGroup,
                         const marok::appearances::TAppearancePattern& pattern, int layer, int phase);
// The manifest's sprite ids of every phase of a pattern, layer 0.
std::vector<quint32> manifestPhaseSpriteIds(int category, marok::appearances::TAppearanceType::ID id, int frameGroup,
                                            const marok::appearances::TAppearancePattern& pattern);

// The sprite id of a spritesheet sprite info; 0 for another kind or none.
quint32 spriteIdOf(const marok::appearances::TAppearanceInstanceSpriteInfoPointer& pSpriteInfo);
// The sprite ids of every phase of a sequence.
std::vector<quint32> phaseSpriteIds(const marok::appearances::TAppearanceInstanceSpriteSequence::TSpriteInfos& infos);

}  // namespace marok::test::appearances
