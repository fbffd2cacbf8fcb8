// What a small perk of the skill wheel gains per point, by vocation group, and its text.
#include "main/quickviewfixture.h"
#include "skillwheel/skillwheelstatfactors.h"

#include <gtest/gtest.h>

#include <limits>

namespace skillwheelstatfactors_test {

using namespace marok::skillwheel;

TEST(SkillWheelStatFactors, EachGroupGainsItsOwnAndGroupsBeyondTheDruidsNothing)
{
    struct TCase
    {
        unsigned int group;
        int hitPoints;
        int mana;
        int capacity;
    };
    // Each row is group, hit points, mana and capacity for one point. Groups 2 and 3 gain the
    // same; 4 is the first group past them, and it and the largest unsigned value must give zeros.
    const TCase cases[] = {
        {0, 3, 1, 5}, {1, 2, 3, 4}, {2, 1, 6, 2},
        {3, 1, 6, 2}, {4, 0, 0, 0}, {std::numeric_limits<unsigned int>::max(), 0, 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(hitPointsGainFactor(c.group), c.hitPoints);
        EXPECT_EQ(manaGainFactor(c.group), c.mana);
        EXPECT_EQ(capacityGainFactor(c.group), c.capacity);
    }
}

TEST(SkillWheelStatFactors, VocationsWithoutAGroupOfTheirOwnAreTheKnights)
{
    // Vocations 1 to 4 map to groups 0 to 3, one lower. 0, 255 and -1 fall back to group 0, the
    // one vocation 1 has.
    const std::pair<int, unsigned int> cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {255, 0}, {-1, 0}};
    for (const auto& [vocation, group] : cases)
        EXPECT_EQ(vocationGroupOfVocation(vocation), group) << vocation;
}

TEST(SkillWheelStatFactors, APerkReadsItsPointsTimesTheFactorAndTheStatName)
{
    // The stat names are translated texts, so the translation must stay installed until the last
    // check.
    const marok::test::TScopedClientTranslation texts;
    ASSERT_TRUE(texts.isLoaded());
    // Group 0 gains 3 hit points a point, so 10 points read as +30. Zero points keep the plus, and
    // 400 points at 5 each show the thousands separator.
    EXPECT_EQ(smallPerkGainText(ESmallPerkStat::HitPoints, 0, 10), QStringLiteral("+30 Hit Points"));
    EXPECT_EQ(smallPerkGainText(ESmallPerkStat::HitPoints, 0, 1), QStringLiteral("+3 Hit Points"));
    EXPECT_EQ(smallPerkGainText(ESmallPerkStat::Mana, 2, 0), QStringLiteral("+0 Mana"));
    EXPECT_EQ(smallPerkGainText(ESmallPerkStat::Capacity, 0, 400), QStringLiteral("+2,000 Capacity"));
}

}  // namespace skillwheelstatfactors_test
