// The general statistics page read as player data: the page's values in their slots, the
// classic skills by their page ids, the gain factors in hundredths and the magic boosts.
#include "cyclopedia/generalplayerstatisticsprovider.h"

#include "protobuf/protocol/shared_creatures.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace generalplayerstatisticsprovider_test {

using marok::cyclopedia::TGeneralPlayerStatisticsProvider;
namespace protocol = marok::protobuf::protocol;

// Builds one filled statistics page that the tests turn into a provider and read back through its
// getters. Every call returns a new page, so a test can add to its own copy without affecting the
// others. Most values differ from each other, which makes a swapped field show up as a wrong
// number. The last test adds an entry that the provider has to refuse while it is being
// constructed.
protocol::CharacterInfoGeneralStatistics generalPage()
{
    protocol::CharacterInfoGeneralStatistics page;
    page.set_level(120);
    page.set_experience(5'000'000'000ULL);
    page.set_level_percent(42);
    page.set_base_xp_gain_rate(150);
    // A negative percentage has to keep its sign: -25 becomes the factor -0.25, just as the base
    // rate of 150 becomes 1.5.
    page.set_tournament_xp_factor(-25);
    page.set_xp_boost_remaining_seconds(3600);
    page.set_xp_boost_flag(true);
    page.set_hit_points(900);
    page.set_max_mana(2000);
    page.mutable_capacity()->set_level(5000);
    page.mutable_capacity()->set_base_level(4000);
    page.set_free_capacity(1200);
    page.set_soul_points(100);
    page.set_stamina_minutes(2520);
    page.mutable_speed()->set_level(300);
    page.mutable_speed()->set_base_level(280);
    // Two skills with different levels, 70 and 90, show that the lookup goes by the skill's type
    // and doesn't just take the first entry. Each base level is 5 lower, giving 65 and 85.
    for (const auto& [type, level] : {std::pair{protocol::CHARACTERINFO_SKILLTYPE_CLUB, 70u},
                                      std::pair{protocol::CHARACTERINFO_SKILLTYPE_SWORD, 90u}}) {
        protocol::CharacterInfoSkill* pSkill = page.add_character_info_skills();
        pSkill->set_skill_type(type);
        pSkill->mutable_skill()->set_level(level);
        pSkill->mutable_skill()->set_base_level(level - 5);
        pSkill->mutable_skill()->set_progress_percent(12.5f);
    }
    protocol::CharacterInfoMagicSkillBoost* pBoost = page.add_magic_skill_boosts();
    pBoost->set_damage_type(protocol::TYPE_HOLY);
    pBoost->set_boost(-3);
    return page;
}

TEST(GeneralPlayerStatisticsProvider, ThePagesValuesFillTheirSlots)
{
    const TGeneralPlayerStatisticsProvider provider(generalPage());

    EXPECT_EQ(provider.getLevel(), 120);
    EXPECT_EQ(provider.getExperience(), 5'000'000'000ULL);
    EXPECT_EQ(provider.getLevelPercent(), 42);
    EXPECT_EQ(provider.getCurrentHitpoints(), 900u);
    EXPECT_EQ(provider.getMaxMana(), 2000u);
    // The page fills only the maximum mana, so the current value stays 0 and is not derived from
    // the maximum.
    EXPECT_EQ(provider.getCurrentMana(), 0u) << "not on the page";
    EXPECT_EQ(std::make_pair(provider.getTotalCapacity(), provider.getBaseCapacity()), std::make_pair(5000u, 4000u));
    EXPECT_EQ(provider.getFreeCapacity(), 1200u);
    EXPECT_EQ(provider.getSoulpoints(), 100);
    EXPECT_EQ(provider.getStamina().count(), 2520u);
    EXPECT_EQ(provider.getStoreExperienceBoostTime().count(), 3600u);
    EXPECT_EQ(provider.getStoreExperienceBoostByte(), 1);
    // The base speed 280 fills the third slot as well as the second, and the last slot is 0.
    EXPECT_EQ(provider.getSpeed(), (marok::game::TSpeedRecord{300, 280, 280, 0.0}));
    // The first slot is the base rate and the last the tournament factor; the three between them
    // stay 0 because the page sets nothing for them.
    EXPECT_EQ(provider.getExperienceGainFactors(), (marok::game::TExperienceGainFactors{1.5, 0.0, 0.0, 0.0, -0.25}));
    // The holy damage type comes out as 5, and the boost keeps its negative sign.
    EXPECT_EQ(provider.getDamageTypeValues(), (marok::game::TDamageTypeValues{{5, -3}}));
}

TEST(GeneralPlayerStatisticsProvider, SkillsAreFoundByTheirPageIdsAndOtherKindsGiveZeros)
{
    const TGeneralPlayerStatisticsProvider provider(generalPage());
    struct TCase
    {
        const char* name;
        int kind;
        marok::game::TSkillValue value;
    };
    // The last three rows cover different misses: a skill kind the page could list but doesn't, a
    // kind that is not among the page's skills, and a number that is no kind. All of them give
    // zeros and no exception.
    const TCase cases[] = {
        {"club", marok::game::SkillKindClubFighting, {70, 65, 0, 12.5}},
        {"sword", marok::game::SkillKindSwordFighting, {90, 85, 0, 12.5}},
        {"not on the page", marok::game::SkillKindAxeFighting, {}},
        {"critical hit chance", marok::game::SkillKindCriticalHitChance, {}},
        {"no skill at all", 99, {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(provider.getSkill(testCase.kind), testCase.value);
    }
}

TEST(GeneralPlayerStatisticsProvider, AMagicBoostOfAnUnknownDamageTypeRejectsThePage)
{
#ifndef NDEBUG
    // Skipping also leaves the test function at once. Protobuf's generated enum setters assert in
    // debug builds, which would end the whole test program and not just this test.
    GTEST_SKIP() << "the generated setter refuses the value before the provider can";
#else
    protocol::CharacterInfoGeneralStatistics page = generalPage();
    // The cast is needed because 12 has no enumerator that could be named here.
    page.add_magic_skill_boosts()->set_damage_type(static_cast<protocol::DAMAGE_TYPE>(12));
    try {
        TGeneralPlayerStatisticsProvider provider(page);
        // Reached only when the constructor accepted the page. Without this line the test would
        // pass even if nothing was thrown.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
#endif
}

}  // namespace generalplayerstatisticsprovider_test
