#pragma once

#include "appearances/appearancemarketdata.h"

#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {

// One drawable kind of thing of the game world: an object, an outfit, an effect or a missile.
// Types are immutable once loaded; instances point at them.
class TAppearanceType
{
public:
    using ID = quint16;

    ID id = 0;
    // EAppearanceCategory: 0 object, 1 outfit, 2 effect, 3 missile.
    int category = 0;
    // The NPCs that trade the object, in asset order; empty when none does.
    std::shared_ptr<std::vector<TNpcTradeData>> m_npcTradeData;
};

}  // namespace marok::appearances
