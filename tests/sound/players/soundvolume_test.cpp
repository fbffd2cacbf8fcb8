// The effective volume of a player's four factors, truncation included.

#include "main/casenames.h"
#include "sound/soundvolume.h"

#include <gtest/gtest.h>

namespace {

// Each row fills the four factors in the order fade, distance, volume, random volume, and the name
// becomes the test's name suffix through the caseName member.
struct VolumeCase
{
    std::string name;
    marok::sound::TSoundVolume volume;  // fade, distance, volume, random volume
    int effective;
};

class SoundVolumeTest : public ::testing::TestWithParam<VolumeCase>
{
};

TEST_P(SoundVolumeTest, EffectiveVolume)
{
    EXPECT_EQ(GetParam().volume.effectiveVolume(), GetParam().effective);
}

INSTANTIATE_TEST_SUITE_P(Factors, SoundVolumeTest,
                         ::testing::Values(VolumeCase{"all full", {100, 100, 100, 100}, 100},
                                           VolumeCase{"fade 0 silences whatever the rest", {0, 100, 100, 150}, 0},
                                           VolumeCase{"volume 50", {100, 100, 50, 100}, 50},
                                           VolumeCase{"fade above 100 counts as 100", {150, 100, 100, 100}, 100},
                                           VolumeCase{"distance above 100 counts as 100", {100, 150, 100, 100}, 100},
                                           VolumeCase{"random volume above 100 is louder", {100, 100, 100, 150}, 150},
                                           VolumeCase{"volume 1 truncates to 0", {100, 100, 1, 100}, 0},
                                           VolumeCase{"volume 29 truncates to 28", {100, 100, 29, 100}, 28},
                                           VolumeCase{"volume 57 truncates to 56", {100, 100, 57, 100}, 56},
                                           VolumeCase{"four factors multiply", {50, 50, 50, 120}, 15},
                                           VolumeCase{"fade 7", {7, 100, 100, 100}, 7}),
                         marok::test::TCaseNameMember(marok::test::caseName));

}  // namespace
