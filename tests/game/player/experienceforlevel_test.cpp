// The experience still missing to a level: the table of levels with what a character has of it.
#include "game/experienceforlevel.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <string>

namespace experienceforlevel_test {

struct TRemainingCase
{
    std::string name;
    quint16 level;
    qint64 experience;
    qint64 remaining;
};
MAROK_PRINT_CASE_AS(TRemainingCase, testCase.name)

class RemainingExperienceForLevel : public ::testing::TestWithParam<TRemainingCase>
{
};

TEST_P(RemainingExperienceForLevel, IsWhatTheLevelNeedsBeyondTheExperience)
{
    EXPECT_EQ(marok::game::remainingExperienceForLevel(GetParam().level, GetParam().experience), GetParam().remaining);
}

// With experience 0 the remaining amount is what the level needs, except level 0, which needs
// less than nothing: from -200 on nothing remains.
INSTANTIATE_TEST_SUITE_P(
    Table, RemainingExperienceForLevel,
    ::testing::Values(TRemainingCase{"Level0FromMinus200", 0, -200, 0}, TRemainingCase{"Level0From0", 0, 0, 0},
                      TRemainingCase{"Level0FromMinus300", 0, -300, 100}, TRemainingCase{"Level1", 1, 0, 0},
                      TRemainingCase{"Level2", 2, 0, 100}, TRemainingCase{"Level3", 3, 0, 200},
                      TRemainingCase{"Level4", 4, 0, 400}, TRemainingCase{"Level5", 5, 0, 800},
                      TRemainingCase{"Level6", 6, 0, 1500}, TRemainingCase{"Level7", 7, 0, 2600},
                      TRemainingCase{"Level8", 8, 0, 4200}, TRemainingCase{"Level10", 10, 0, 9300},
                      TRemainingCase{"Level2With40", 2, 40, 60}, TRemainingCase{"Level2With100", 2, 100, 0},
                      TRemainingCase{"Level2With5000", 2, 5000, 0},
                      // ((65529 * 65535 + 17) * 65535 - 12) / 6 * 100, far beyond 32 bits.
                      TRemainingCase{"Level65535", 65535, 0, 4690605401701800LL},
                      TRemainingCase{"Level65535Reached", 65535, 4690605401701800LL, 0}));

}  // namespace experienceforlevel_test
