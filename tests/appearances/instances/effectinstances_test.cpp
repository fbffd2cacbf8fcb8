// Effect instances on the kit's effects and missiles: field effects that play and finish,
// tutorial markers that loop until stopped, missiles that fly by the sector table, and
// delayed effects that wait.
#include "appearances/delayedeffectinstance.h"
#include "appearances/fieldeffectinstance.h"
#include "appearances/missileeffectinstance.h"

#include "kitinstances.h"

#include <gtest/gtest.h>

namespace {

using namespace marok::appearances;
using marok::test::appearances::kitType;
using marok::test::appearances::manifestSpriteId;
using marok::test::appearances::spriteIdOf;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldCoordinate;

// The tests build effects and missiles from kit types, feed them explicit timestamps in
// milliseconds and compare sprite, position and finished state with the kit's manifest or with
// worked numbers. No real clock is involved, so the start time given at construction and the times
// passed to updateAnimation must be on one scale. Positions are checked in subfields, 32 to a
// field, with elevation subtracted from both x and y. The delayed effect wraps a shared field
// effect and hides it until the wait is over, then shows the wrapped one's type and sprites.
constexpr TAppearanceType::ID STILL_EFFECT = 1;      // no animation
constexpr TAppearanceType::ID SHORT_EFFECT = 2;      // counted once, two phases of 100 ms
constexpr TAppearanceType::ID CREATURE_EFFECT = 13;  // counted once, four phases of 100 ms
constexpr TAppearanceType::ID ARROW = 1;             // a 3 x 3 grid of directions

const TAppearanceType& effect(TAppearanceType::ID id)
{
    return kitType(APPEARANCE_CATEGORY_EFFECTS, id);
}

TWorldMapSubfieldCoordinate subfield(qint32 x, qint32 y, qint32 z)
{
    return TWorldMapSubfieldCoordinate(::shared::TCoordinate(x, y, z));
}

TEST(FieldEffectTest, Effect13PlaysItsFourPhasesAndFinishes)
{
    TFieldEffectInstance effect13(effect(CREATURE_EFFECT), TWorldMapCoordinate(10, 20, 7), 8, TAnimationInfo{1000, 0});
    // Elevation 8 moves the effect up and left: x is 320 - 8 = 312 and y is 640 - 8 = 632, while z
    // stays 7.
    EXPECT_EQ(effect13.getPosition(), subfield(10 * 32 - 8, 20 * 32 - 8, 7));
    for (int phase = 0; phase < 4; ++phase) {
        SCOPED_TRACE(phase);
        // Each phase is sampled at its very first millisecond, for example phase 2 at 1200, so a
        // switch that came late would show the previous sprite.
        effect13.updateAnimation(quint64(1000 + 100 * phase));
        EXPECT_EQ(spriteIdOf(effect13.getCurrentSpriteInfo()),
                  manifestSpriteId(APPEARANCE_CATEGORY_EFFECTS, CREATURE_EFFECT, 0, {}, 0, phase));
        EXPECT_FALSE(effect13.isFinished());
    }
    // Four phases of 100 ms end at 1000 + 400, and the effect counts as finished at exactly that
    // time.
    effect13.updateAnimation(1400);
    EXPECT_TRUE(effect13.isFinished());
}

TEST(FieldEffectTest, AnEffectWithoutAnimationIsFinishedAtOnce)
{
    // The instance is const and never updated, so it has to be finished from construction on.
    const TFieldEffectInstance still(effect(STILL_EFFECT), TWorldMapCoordinate(1, 1, 7), 0, TAnimationInfo{});
    EXPECT_TRUE(still.isFinished());
}

TEST(FieldEffectTest, ATutorialMarkerWithACountedAnimationLoopsUntilStopped)
{
    TTutorialFieldEffectInstance marker(effect(SHORT_EFFECT), TWorldMapCoordinate(1, 1, 7), 0, TAnimationInfo{});
    // The counted animation lasts 2 * 100 = 200 ms, so running to 5000 covers its length 25 times.
    for (quint64 now = 0; now <= 5000; now += 50)
        marker.updateAnimation(now);
    EXPECT_FALSE(marker.isFinished());
    // Stopping takes effect at once, without another update.
    marker.stop();
    EXPECT_TRUE(marker.isFinished());
}

// One flight from (100, 100, 7). The pattern is the expected cell of the direction grid: x runs 0
// to 2 from west to east, y runs 0 to 2 from north to south.
struct TMissileCase
{
    const char* name;
    TWorldMapCoordinate to;
    quint8 fromElevation;
    qint64 flightTime;
    TAppearancePattern pattern;
};

class MissileTest : public ::testing::TestWithParam<TMissileCase>
{
};

TEST_P(MissileTest, FliesForItsTimeAndPointsItsWay)
{
    const TMissileCase& missile = GetParam();
    const TWorldMapCoordinate from(100, 100, 7);
    TMissileEffectInstance arrow(kitType(APPEARANCE_CATEGORY_MISSILES, ARROW), from, missile.fromElevation, missile.to,
                                 0, TAnimationInfo{5000, 0});
    EXPECT_EQ(TMissileEffectInstance::flightTime(from, missile.to), missile.flightTime);
    EXPECT_EQ(spriteIdOf(arrow.getCurrentSpriteInfo()),
              manifestSpriteId(APPEARANCE_CATEGORY_MISSILES, ARROW, 0, missile.pattern, 0, 0));
    // This has to be checked before the update below, which moves the arrow to its target. With
    // elevation 8 the start is 3192 on both axes.
    EXPECT_EQ(arrow.getPosition(), subfield(3200 - missile.fromElevation, 3200 - missile.fromElevation, 7));
    // A flight of no length is over at construction, yet the next update must still return true
    // and put the arrow on its target.
    EXPECT_EQ(arrow.isFinished(), missile.flightTime == 0);
    EXPECT_TRUE(arrow.updateAnimation(quint64(5000 + missile.flightTime)));
    EXPECT_TRUE(arrow.isFinished());
    EXPECT_EQ(arrow.getPosition(), subfield(missile.to.x * 32, missile.to.y * 32, 7));
}

// The last two cases stay on their field and differ in elevation alone. Without it there is no
// direction to follow and the arrow points east; with 8 it starts at 3192 and ends at 3200 on both
// axes, which is south-east.
INSTANTIATE_TEST_SUITE_P(Sectors, MissileTest,
                         ::testing::Values(TMissileCase{"south_east_distance_5", {103, 104, 7}, 0, 300, {2, 2, 0}},
                                           TMissileCase{"north", {100, 99, 7}, 0, 150, {1, 0, 0}},
                                           TMissileCase{"north_west", {99, 99, 7}, 0, 150, {0, 0, 0}},
                                           TMissileCase{"north_east", {102, 98, 7}, 0, 150, {2, 0, 0}},
                                           TMissileCase{"west", {97, 100, 7}, 0, 150, {0, 1, 0}},
                                           TMissileCase{"east_distance_9", {109, 100, 7}, 0, 450, {2, 1, 0}},
                                           TMissileCase{"south_west", {99, 101, 7}, 0, 150, {0, 2, 0}},
                                           TMissileCase{"south_distance_16", {100, 116, 7}, 0, 600, {1, 2, 0}},
                                           TMissileCase{"own_field", {100, 100, 7}, 0, 0, {2, 1, 0}},
                                           TMissileCase{"own_field_from_a_table", {100, 100, 7}, 8, 0, {2, 2, 0}}),
                         [](const ::testing::TestParamInfo<TMissileCase>& info) {
                             return std::string(info.param.name);
                         });

// The expected times equal 150 ms times the whole part of the root: 3.6 fields have root 1.9 and
// take 150, 8.5 have root 2.9 and take 300. The offset of -9 shows that the sign does not matter.
TEST(MissileFlightTest, TheFlightTimeGrowsWithTheSquareRootOfTheDistance)
{
    const TWorldMapCoordinate from(0, 0, 7);
    EXPECT_EQ(TMissileEffectInstance::flightTime(from, {3, 2, 7}), 150) << "3.6 fields";
    EXPECT_EQ(TMissileEffectInstance::flightTime(from, {4, 0, 7}), 300);
    EXPECT_EQ(TMissileEffectInstance::flightTime(from, {8, 3, 7}), 300) << "8.5 fields";
    EXPECT_EQ(TMissileEffectInstance::flightTime(from, {-9, 0, 7}), 450);
}

TEST(MissileFlightTest, AMissileMovesLinearlyOverItsFlight)
{
    TMissileEffectInstance arrow(kitType(APPEARANCE_CATEGORY_MISSILES, ARROW), {100, 100, 7}, 0, {104, 100, 7}, 0,
                                 TAnimationInfo{0, 0});
    // Four fields take 300 ms, so 150 is halfway, 64 of 128 subfields.
    arrow.updateAnimation(150);
    EXPECT_EQ(arrow.getPosition(), subfield(3200 + 64, 3200, 7));
    EXPECT_FALSE(arrow.isFinished());
}

TEST(DelayedEffectTest, ShowsNothingUntilTheDelayHasPassedThenPlaysFromItsStart)
{
    const quint64 start = 20000;
    // The wrapped effect gets the undelayed start. If it kept that clock, its 400 ms would be over
    // before the delay of 500 ends, so the delay has to restart it.
    auto pWrapped = std::make_shared<TFieldEffectInstance>(effect(CREATURE_EFFECT), TWorldMapCoordinate(50, 60, 7), 0,
                                                           TAnimationInfo{start, 0});
    TDelayedEffectInstance delayed(pWrapped, start, 500);
    EXPECT_EQ(delayed.getPosition(), pWrapped->getPosition());
    // The delay must be exceeded, not just reached: at exactly start + 500 nothing is shown yet.
    for (const quint64 now : {start, start + 499, start + 500}) {
        SCOPED_TRACE(now - start);
        EXPECT_FALSE(delayed.updateAnimation(now));
        EXPECT_FALSE(delayed.isStarted());
        EXPECT_EQ(spriteIdOf(delayed.getCurrentSpriteInfo()), 0u);
        EXPECT_NE(delayed.getCurrentSpriteInfo(), nullptr);
        EXPECT_EQ(delayed.getAppearanceType().m_id, 0);
        std::vector<TAppearanceInstanceDrawInfo> records;
        delayed.appendDrawInfos({50, 60, 7}, records);
        EXPECT_TRUE(records.empty());
    }
    const auto phaseSprite = [](int phase) {
        return manifestSpriteId(APPEARANCE_CATEGORY_EFFECTS, CREATURE_EFFECT, 0, {}, 0, phase);
    };
    delayed.updateAnimation(start + 501);
    EXPECT_TRUE(delayed.isStarted());
    EXPECT_EQ(&delayed.getAppearanceType(), &effect(CREATURE_EFFECT));
    EXPECT_EQ(spriteIdOf(delayed.getCurrentSpriteInfo()), phaseSprite(0));
    std::vector<TAppearanceInstanceDrawInfo> records;
    delayed.appendDrawInfos({50, 60, 7}, records);
    EXPECT_EQ(records.size(), 1u);
    EXPECT_FALSE(delayed.drawsOwnSpriteOnly()) << "the frame must ask the delayed effect for its records";
    // Phase 1 begins at start + 500 + 100, so phases count from the end of the delay. Counted from
    // the update at 501 that first showed the effect, phase 0 would last until 601.
    EXPECT_TRUE(delayed.updateAnimation(start + 600));
    EXPECT_EQ(spriteIdOf(delayed.getCurrentSpriteInfo()), phaseSprite(1));
    delayed.updateAnimation(start + 500 + 400);
    EXPECT_TRUE(delayed.isFinished());
}

}  // namespace
