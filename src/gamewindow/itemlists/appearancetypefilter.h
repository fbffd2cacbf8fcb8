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

using TObjectFilterSelection = appearances::TObjectFilterSelection;

// The user's choices that narrow an item list beyond name and category: the player's level and
// vocation, one- or two-handed weapons, the upgrade classification and tier selections, and an
// NPC who buys the object (the selection's text names the NPC).
struct TObjectCategoryFilter
{
    TObjectCategoryFilter() = default;
    TObjectCategoryFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons,
                          const TObjectFilterSelection& classification, const TObjectFilterSelection& tier);
    TObjectCategoryFilter(bool filterByLevel, bool filterByVocation, bool onlyOneHandWeapons, bool onlyTwoHandWeapons,
                          const TObjectFilterSelection& classification, const TObjectFilterSelection& tier,
                          const TObjectFilterSelection& npc);

    bool m_filterByLevel = false;
    bool m_filterByVocation = false;
    bool m_onlyOneHandWeapons = false;
    bool m_onlyTwoHandWeapons = false;
    TObjectFilterSelection m_classification;
    TObjectFilterSelection m_tier;
    TObjectFilterSelection m_npc;

    bool operator==(const TObjectCategoryFilter& other) const;
    bool operator!=(const TObjectCategoryFilter& other) const { return !(*this == other); }

    // Whether a row of the type, standing for `tier` (none for a type without tiers), passes.
    // The level and vocation tests need the player; without one they pass.
    bool accepts(const appearances::TAppearanceType& type, std::optional<quint8> tier,
                 const game::TPlayerData* pPlayerData) const;
};

// The market's name of the same filter.
using TAppearanceTypeFilter = TObjectCategoryFilter;

// Ammunition, axes, clubs, distance weapons, swords, wands and rods, and all weapons.
bool isWeaponCategory(int objectCategory);

}  // namespace marok::gamewindow
