// The spell-augmentation table beside the perks the tiles grant.
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/gridtiles.h"
#include "skillwheelgrid/spellaugmentations.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace spellaugmentations_test {

using namespace skillwheel;

// Perk -> the number of tiles granting it to the vocation.
std::map<int, int> tilesPerPerk(int vocation)
{
    // operator[] starts a missing perk at 0 before the increment, so the map holds only perks
    // found on at least one tile, and its counts add up to TILE_COUNT.
    std::map<int, int> counts;
    for (int tile = 0; tile < TILE_COUNT; ++tile)
        ++counts[defaultGridConfiguration.getPerk(tile, vocation)];
    return counts;
}

TEST(SpellAugmentations, EachVocationsTwoTilePerksAreExactlyItsTableEntries)
{
    const std::vector<std::set<int>> perksByVocation = {
        {10, 11, 12, 13, 14},
        {18, 19, 20, 21, 22},
        {24, 25, 26, 27, 36},
        {29, 30, 31, 32, 33},
    };
    std::set<int> allPerks;
    for (int vocation = 0; vocation < 4; ++vocation) {
        std::set<int> onTwoTiles;
        for (const auto& [perk, tiles] : tilesPerPerk(vocation)) {
            // Perks 0 to 6 are common to the vocations and are left out even if they sit on two
            // tiles. For vocation index 0, perk 12 sits on tiles 5 and 20 and is kept.
            if (perk >= 7 && tiles == 2)
                onTwoTiles.insert(perk);
        }
        const std::set<int>& expected = perksByVocation[static_cast<std::size_t>(vocation)];
        EXPECT_EQ(onTwoTiles, expected) << "vocation index " << vocation;
        for (const int perk : expected)
            EXPECT_EQ(spellAugmentations.count(perk), 1u) << "perk " << perk;
        allPerks.insert(expected.begin(), expected.end());
    }
    // Each expected perk was looked up in the table above, so equal sizes leave no room for a
    // further entry. Four sets of five reach 20 only if no perk belongs to two vocations.
    EXPECT_EQ(allPerks.size(), spellAugmentations.size());
    EXPECT_EQ(spellAugmentations.size(), 20u);
}

TEST(SpellAugmentations, PerksWithoutAnEntryAndTheFirstSpellOfAMap)
{
    EXPECT_EQ(spellAugmentations.find(8), spellAugmentations.end());

    const TPerkAugmentations& perk27 = spellAugmentations.at(27);
    // The size is asserted before indexing, since element 0 of an empty list must not be read.
    ASSERT_EQ(perk27.first.size(), 1u);
    EXPECT_EQ(perk27.first[0].first, 2);
    EXPECT_EQ(perk27.first[0].second.begin()->first, 24);
    EXPECT_EQ(perk27.first[0].second.begin()->second, 262);
    ASSERT_EQ(perk27.second.size(), 2u);
    EXPECT_EQ(perk27.second[1].first, 7);
}

// The dialog describes types 1..16 and reads the first spell of every map.
TEST(SpellAugmentations, EveryAugmentationHasAKnownTypeAndASpell)
{
    for (const auto& [perk, augmentations] : spellAugmentations) {
        EXPECT_FALSE(augmentations.first.empty()) << "perk " << perk;
        EXPECT_FALSE(augmentations.second.empty()) << "perk " << perk;
        // Pointers let one loop check both lists without copying them.
        for (const auto* list : {&augmentations.first, &augmentations.second}) {
            for (const TSpellAugmentation& augmentation : *list) {
                EXPECT_GE(augmentation.first, 1) << "perk " << perk;
                EXPECT_LE(augmentation.first, 16) << "perk " << perk;
                // An empty map would leave begin() equal to end(), and reading its first spell
                // would be undefined.
                EXPECT_FALSE(augmentation.second.empty()) << "perk " << perk;
            }
        }
    }
}

}  // namespace spellaugmentations_test
