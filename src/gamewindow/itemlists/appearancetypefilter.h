#pragma once

#include "appearances/objectfilters.h"

#include <QtGlobal>

#include <optional>

namespace marok::appearances {
class TAppearanceType;
}
namespace marok::game {
class TPlayerData;
}

namespace marok::gamewindow {

// The user's choices that narrow an item list beyond name and category: the player's level and
// vocation, one- or two-handed weapons, and the upgrade classification and tier selections.
struct TAppearanceTypeFilter
{
    bool m_filterByLevel = false;
    bool m_filterByVocation = false;
    bool m_onlyOneHandWeapons = false;
    bool m_onlyTwoHandWeapons = false;
    appearances::TObjectFilterSelection m_classification;
    appearances::TObjectFilterSelection m_tier;

    bool operator==(const TAppearanceTypeFilter& other) const;
    bool operator!=(const TAppearanceTypeFilter& other) const { return !(*this == other); }

    // Whether a row of the type, standing for `tier` (none for a type without tiers), passes.
    // The level and vocation tests need the player; without one they pass.
    bool accepts(const appearances::TAppearanceType& type, std::optional<quint8> tier,
                 const game::TPlayerData* pPlayerData) const;
};

}  // namespace marok::gamewindow
