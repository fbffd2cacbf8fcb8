// Lookups on a frame group's sprite layout, the dummy layout, and phase durations.
#include "appearances/spriteinfo.h"

#include "shared/randomnumbergenerator.h"

#include <gtest/gtest.h>

using namespace marok::appearances;

namespace {

// A layout whose sprite at list index i has sprite id 1000 + i and an 8 x 16 size.
TSpriteInfo numberedLayout(int width, int height, int depth, int layers, int phases)
{
    TSpriteInfo info;
    info.m_patternWidth = width;
    info.m_patternHeight = height;
    info.m_patternDepth = depth;
    info.m_layers = layers;
    // The number of phases is not stored; it shows only in the length of the list. 4 x 3 x 2
    // patterns with 2 layers and 2 phases give 96 sprites, ids 1000 to 1095.
    for (int i = 0; i < width * height * depth * layers * phases; ++i) {
        auto sprite = std::make_shared<marok::sprites::TSpriteFromSpritesheetInfo>();
        sprite->m_spriteID = 1000u + static_cast<quint32>(i);
        sprite->m_width = 8;
        sprite->m_height = 16;
        info.m_sprites.push_back(sprite);
    }
    return info;
}

quint32 idOf(const TSpriteFromSpritesheetInfoPointer& sprite)
{
    // Ids in numberedLayout start at 1000, so 0 can only mean a null sprite there.
    return sprite ? sprite->m_spriteID : 0;
}

}  // namespace

// The index is (((phase * depth + z) * height + y) * width + x) * layers + layer. Pattern {3, 2,
// 1} on layer 1 in phase 0 gives ((1 * 3 + 2) * 4 + 3) * 2 + 1 = 47, and phase 1 adds the 48
// sprites of a phase to make 95.
TEST(SpriteInfoTest, GetSpriteIndexesPhaseMajorWithLayersInnermost)
{
    // 4 x 3 x 2 patterns, 2 layers, 2 phases: 96 sprites.
    const TSpriteInfo info = numberedLayout(4, 3, 2, 2, 2);
    const struct
    {
        TAppearancePattern pattern;
        int layer;
        int phase;
        quint32 expectedId;  // 0: no sprite
    } cases[] = {
        {{0, 0, 0}, 0, 0, 1000}, {{0, 0, 0}, 1, 0, 1001},
        {{1, 0, 0}, 0, 0, 1002}, {{0, 1, 0}, 0, 0, 1008},
        {{0, 0, 1}, 0, 0, 1024}, {{3, 2, 1}, 1, 0, 1047},
        {{0, 0, 0}, 0, 1, 1048}, {{3, 2, 1}, 1, 1, 1095},
        {{0, 0, 0}, 0, 2, 0},  // past the list
        {{0, 0, 2}, 0, 1, 0},    {{0, 0, 0}, -1, 0, 0},
        {{0, 0, 0}, 0, -1, 0},   {{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}, 0, 0, 0},
    };
    // In the rows without a sprite, {0, 0, 2} in phase 1 comes to index 96, one past the end, and
    // the negative layer and phase come to -1 and -48. The huge pattern must not wrap round to an
    // index inside the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern.x << "," << c.pattern.y << "," << c.pattern.z << " layer "
                                        << c.layer << " phase " << c.phase);
        EXPECT_EQ(idOf(info.getSprite(c.pattern, c.layer, c.phase)), c.expectedId);
    }
}

TEST(SpriteInfoTest, PhaseSpritesAreTheLayerZeroSpriteOfEachPhase)
{
    // Twelve sprites, four to a phase. Pattern {1, 0, 0} is index 2 in phase 0, then 6 and 10.
    const TSpriteInfo info = numberedLayout(2, 1, 1, 2, 3);
    std::vector<quint32> ids;
    for (const auto& sprite : info.getPhaseSprites({1, 0, 0}))
        ids.push_back(idOf(sprite));
    EXPECT_EQ(ids, (std::vector<quint32>{1002, 1006, 1010}));

    // A pattern outside the layout yields empty entries, one per phase.
    const auto outside = info.getPhaseSprites({5, 0, 0});
    ASSERT_EQ(outside.size(), 3u);
    EXPECT_EQ(idOf(outside[0]), 1010u);  // index 10 is still in the list
    // Pattern x = 5 gives 14 and 18 in the later phases, past the last index 11.
    EXPECT_EQ(outside[1], nullptr);
    EXPECT_EQ(outside[2], nullptr);
}

TEST(SpriteInfoTest, PhaseSpritesOfAnEmptyPatternAreNone)
{
    TSpriteInfo info = numberedLayout(1, 1, 1, 1, 2);
    // With no height a phase holds zero sprites, so no phase count follows from the length of the
    // list, although it still has two sprites.
    info.m_patternHeight = 0;
    EXPECT_TRUE(info.getPhaseSprites({0, 0, 0}).empty());
    info.m_patternHeight = -1;
    EXPECT_TRUE(info.getPhaseSprites({0, 0, 0}).empty());
    // The index for this lookup would be 0, which the list does hold; the negative height alone
    // makes it null.
    EXPECT_EQ(info.getSprite({0, 0, 0}, 0, 0), nullptr);
}

TEST(SpriteInfoTest, BoundingBoxOfADirectionFallsBackToTheFirstSprite)
{
    TSpriteInfo info = numberedLayout(4, 1, 1, 1, 1);
    // Two boxes for four directions: direction 1 has its own, direction 2 falls back to the first
    // sprite's 8 x 16. An info without sprites answers 32 x 32.
    info.m_boundingBoxes = {QRect(1, 2, 3, 4), QRect(5, 6, 7, 8)};
    EXPECT_EQ(info.getBoundingBox({1, 0, 0}), QRect(5, 6, 7, 8));
    EXPECT_EQ(info.getBoundingBox({2, 0, 0}), QRect(0, 0, 8, 16));
    EXPECT_EQ(TSpriteInfo().getBoundingBox({0, 0, 0}), QRect(0, 0, 32, 32));
}

TEST(SpriteInfoTest, DefaultAndDummyLayouts)
{
    const TSpriteInfo defaults;
    EXPECT_EQ(defaults.m_patternWidth, 1);
    EXPECT_EQ(defaults.m_patternHeight, 1);
    EXPECT_EQ(defaults.m_patternDepth, 1);
    EXPECT_EQ(defaults.m_layers, 1);
    EXPECT_TRUE(defaults.m_sprites.empty());
    EXPECT_TRUE(defaults.m_boundingBoxes.empty());
    EXPECT_FALSE(defaults.m_hasAnimation);
    EXPECT_FALSE(defaults.m_opaque);
    EXPECT_TRUE(defaults.m_animation.m_fixedTiming);

    const TSpriteInfo& dummy = dummySpriteInfo();
    EXPECT_EQ(&dummy, &dummySpriteInfo());
    ASSERT_EQ(dummy.m_sprites.size(), 1u);
    const auto& sprite = *dummy.m_sprites.front();
    EXPECT_EQ(sprite.m_spriteID, 0u);
    EXPECT_TRUE(sprite.m_spritesheetID.isEmpty());
    EXPECT_TRUE(sprite.m_rect.isNull());
    EXPECT_EQ(sprite.m_rect, QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(QSize(sprite.m_width, sprite.m_height), QSize(0, 0));
    EXPECT_FALSE(sprite.m_opaque);
    EXPECT_TRUE(dummy.m_boundingBoxes.empty());
    EXPECT_FALSE(dummy.m_hasAnimation);
    // The dummy has one sprite of size 0 x 0, so its box is empty and not the 32 x 32 of an info
    // without sprites.
    EXPECT_EQ(dummy.getBoundingBox({0, 0, 0}), QRect(0, 0, 0, 0));
}

TEST(SpriteAnimationTest, AddPhaseKeepsTotalsAndLeavesTheTimingFlag)
{
    TSpriteAnimation animation;
    // appendPhase clears the flag that is true by default, and addPhase does not set it again. The
    // totals add up each phase's bounds: 10 + 100 and 30 + 100.
    animation.appendPhase(10, 30);
    EXPECT_FALSE(animation.m_fixedTiming);
    animation.addPhase(100);
    EXPECT_FALSE(animation.m_fixedTiming);
    EXPECT_EQ(animation.getPhaseCount(), 2);
    EXPECT_EQ(animation.m_totalMinimumDuration, 110u);
    EXPECT_EQ(animation.m_totalMaximumDuration, 130u);
    EXPECT_EQ(animation.getPhaseDuration(1), 100u);
}

TEST(SpriteAnimationTest, PhaseDurations)
{
    shared::TRandomNumberGenerator generator;
    TSpriteAnimation fixedTiming;
    fixedTiming.addPhase(40);
    // A fixed animation answers the minimum even for a phase that would allow a range.
    fixedTiming.m_phases.push_back({50, 90});
    EXPECT_EQ(fixedTiming.getPhaseDuration(0, generator), 40u);
    EXPECT_EQ(fixedTiming.getPhaseDuration(1, generator), 50u);

    TSpriteAnimation random;
    random.appendPhase(7, 7);
    random.appendPhase(20, 21);
    random.appendPhase(90, 80);  // reversed in the asset: drawn between the two
    EXPECT_EQ(random.getPhaseDuration(0, generator), 7u);
    // The draws only rule out values outside the ranges; they do not ask that 20 and 21 both turn
    // up.
    for (int draw = 0; draw < 200; ++draw) {
        const quint64 duration = random.getPhaseDuration(1, generator);
        ASSERT_TRUE(duration == 20 || duration == 21) << duration;
        const quint64 reversed = random.getPhaseDuration(2, generator);
        ASSERT_TRUE(reversed >= 80 && reversed <= 90) << reversed;
    }
    // Outside the phases.
    EXPECT_EQ(random.getPhaseDuration(3, generator), 0u);
    EXPECT_EQ(random.getPhaseDuration(-1, generator), 0u);
    EXPECT_EQ(TSpriteAnimation().getPhaseDuration(0), 0u);
}
