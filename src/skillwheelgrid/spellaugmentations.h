#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skillwheel {

// Augmentation type (1 mana costs .. 16 critical damage) -> spell id -> amount. Readers show the
// first spell of the map, the one with the smallest id.
using TSpellAugmentation = std::pair<int, std::map<int, int>>;

// What a spell-augmentation perk improves at level 1 (`first`) and at level 2 (`second`).
struct TPerkAugmentations
{
    std::vector<TSpellAugmentation> first;
    std::vector<TSpellAugmentation> second;
};

// Perk id -> its augmentations. A perk without an entry improves no spell.
extern const std::unordered_map<int, TPerkAugmentations> spellAugmentations;

}  // namespace skillwheel
