// The combat statistics page read through the player data interface.
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "protobuf/protocol/shared_creatures.pb.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using marok::cyclopedia::TCombatPlayerStatisticsProvider;
using marok::game::TSkillValue;
namespace protocol = marok::protobuf::protocol;

// Fills a combat statistics message, builds a provider from it and compares what the provider
// returns through its getters. Skills are looked up by a number for their kind, while onslaught,
// the combat values and the concoctions have getters of their own. Values the message lacks are
// expected as zeros or empty results, not as errors.
void setSkill(protocol::SkillInfo* pSkill, quint32 level, quint32 base, quint32 extra, float progress)
{
    pSkill->set_level(level);
    pSkill->set_base_level(base);
    pSkill->set_extra_level(extra);
    pSkill->set_progress_percent(progress);
}

TEST(CombatPlayerStatisticsProvider, TheCombatKindsReadTheirRecordsAndTheLeechAmountsAreHundredths)
{
    protocol::CharacterInfoCombatStatistics page;
    setSkill(page.mutable_critical_hit_chance(), 10, 9, 1, 0.5f);
    setSkill(page.mutable_critical_hit_damage(), 20, 18, 2, 0.25f);
    setSkill(page.mutable_life_leech_chance(), 30, 30, 0, 0.0f);
    // The leech amounts are divided by 100, so 1250 becomes 12.5 and 300 becomes 3.0. The extra
    // level 7 and the progress 0.75 are there to be ignored: the third value repeats the base 3.0
    // and the last one is 0.
    setSkill(page.mutable_life_leech_amount(), 1250, 300, 7, 0.75f);
    setSkill(page.mutable_mana_leech_chance(), 40, 41, 0, 0.0f);
    setSkill(page.mutable_mana_leech_amount(), 5, 0, 0, 0.0f);
    page.mutable_onslaught()->set_value(1.5f);
    // Onslaught is taken as it is, without the division by 100, and its base value fills both the
    // second and the third slot.
    page.mutable_onslaught()->set_base_value(0.5f);
    const TCombatPlayerStatisticsProvider provider(page);

    struct TCase
    {
        int kind;
        TSkillValue expected;
    };
    // Kinds 23 to 28 are the ones with a record on this page. 29 lies just past them, and 4 and 0
    // well below; these three have to give zeros.
    const TCase cases[] = {
        {23, {10, 9, 1, 0.5}},     {24, {20, 18, 2, 0.25}}, {25, {30, 30, 0, 0}},
        {26, {12.5, 3.0, 3.0, 0}}, {27, {40, 41, 0, 0}},    {28, {0.05, 0, 0, 0}},
        {4, {0, 0, 0, 0}},         {29, {0, 0, 0, 0}},      {0, {0, 0, 0, 0}},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(provider.getSkill(testCase.kind), testCase.expected) << "kind " << testCase.kind;
    EXPECT_EQ(provider.getOnslaught(), (TSkillValue{1.5, 0.5, 0.5, 0}));
    EXPECT_EQ(provider.getRuse(), TSkillValue{});
    EXPECT_EQ(provider.getLevel(), 0);
    EXPECT_EQ(provider.getExperienceGainFactors(), marok::game::TExperienceGainFactors{});
    EXPECT_TRUE(provider.getDamageTypeValues().empty());
}

TEST(CombatPlayerStatisticsProvider, TheNineCombatValuesComeInOrderAndAreCappedToSigned32Bits)
{
    protocol::CharacterInfoCombatStatistics page;
    page.set_cleave_percent(25);
    page.set_magic_shield_capacity_flat(1200);
    page.set_magic_shield_capacity_percent(8);
    page.set_perfect_shot_damage_range_1(11);
    page.set_perfect_shot_damage_range_2(12);
    page.set_perfect_shot_damage_range_3(13);
    page.set_perfect_shot_damage_range_4(14);
    page.set_perfect_shot_damage_range_5(15);
    // The largest unsigned value is 4,294,967,295 and has to come out as 2,147,483,647. A plain
    // cast to a signed 32-bit number would give -1.
    page.set_damage_reflection(std::numeric_limits<quint32>::max());
    auto* pConcoction = page.add_concoction_information();
    // 70000 doesn't fit the 16-bit type id and is capped to 65535; cutting off the upper bits
    // would give 4464, which could be taken for another id.
    pConcoction->set_type_id(70000);
    pConcoction->set_seconds_remaining(90);
    // No remaining time is set here, so the entry is kept with 0 seconds and not left out.
    page.add_concoction_information()->set_type_id(3);

    const TCombatPlayerStatisticsProvider provider(page);

    EXPECT_EQ(provider.getCombatValues(),
              (TCombatPlayerStatisticsProvider::TCombatValues{25, 1200, 8, 11, 12, 13, 14, 15,
                                                              std::numeric_limits<qint32>::max()}));
    EXPECT_EQ(provider.getConcoctions(), (std::vector<std::pair<quint16, int>>{{65535, 90}, {3, 0}}));
    // An empty page gives nine zeros.
    EXPECT_EQ(TCombatPlayerStatisticsProvider(protocol::CharacterInfoCombatStatistics()).getCombatValues(),
              TCombatPlayerStatisticsProvider::TCombatValues{});
}

}  // namespace
