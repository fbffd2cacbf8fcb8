// Tweens: progress over a time span, and a straight movement in pixels.
#include "animation/durationtween.h"
#include "animation/worldmaplinearmovementtween.h"

#include <gtest/gtest.h>

namespace {

using marok::animation::TDurationTween;
using marok::animation::TWorldMapLinearMovementTween;
using shared::TCoordinate;

TEST(DurationTweenTest, ASpanWithoutLengthIsFinishedFromTheStart)
{
    // The first end gives a span of no length, the second one that ends 600 before it starts. Both
    // must read as complete, with no progress worked out from a zero or negative length.
    for (const qint64 end : {1000, 400}) {
        TDurationTween tween(1000, end);
        EXPECT_TRUE(tween.isFinished());
        EXPECT_DOUBLE_EQ(tween.getProgress(), 1.0);
        // The tween was finished when it was made, so no update has a finish left to report.
        EXPECT_FALSE(tween.update(1000));
        EXPECT_DOUBLE_EQ(tween.getProgress(), 1.0);
    }
}

TEST(DurationTweenTest, ReportsFinishingOnceAndClampsItsProgress)
{
    TDurationTween tween(1000, 1400);
    EXPECT_FALSE(tween.update(900));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.0);
    EXPECT_FALSE(tween.update(1100));
    // 100 of the 400 units have passed, which is 0.25. The earlier update at 900, before the
    // start, had to stay at 0.
    EXPECT_DOUBLE_EQ(tween.getProgress(), 0.25);
    EXPECT_TRUE(tween.update(1400));
    EXPECT_TRUE(tween.isFinished());
    EXPECT_FALSE(tween.update(2000));
    EXPECT_DOUBLE_EQ(tween.getProgress(), 1.0);
    EXPECT_EQ(tween.getStartTime(), 1000);
    EXPECT_EQ(tween.getEndTime(), 1400);
}

TEST(LinearMovementTweenTest, MovesInAStraightLineAndKeepsItsFloor)
{
    // The target lies on floor 3 while the start is on floor 7. Only x and y move, so every
    // position checked below stays on floor 7, even at the end.
    TWorldMapLinearMovementTween tween(0, 100, TCoordinate(0, 0, 7), TCoordinate(64, 32, 3));
    EXPECT_EQ(tween.getCurrentPosition(), TCoordinate(0, 0, 7));
    tween.update(50);
    EXPECT_EQ(tween.getCurrentPosition(), TCoordinate(32, 16, 7));
    EXPECT_TRUE(tween.update(100));
    EXPECT_EQ(tween.getCurrentPosition(), TCoordinate(64, 32, 7));
}

TEST(LinearMovementTweenTest, NegativeDeltasRoundLikePositiveOnes)
{
    struct TCase
    {
        qint32 delta;
        qint64 now;
        qint32 expected;
    };
    // Halves round away from zero; -1.3 is -1, not 0.
    for (const TCase& move : {TCase{3, 50, 2}, TCase{-3, 50, -2}, TCase{5, 50, 3}, TCase{-5, 50, -3}, TCase{13, 10, 1},
                              TCase{-13, 10, -1}, TCase{-17, 10, -2}}) {
        SCOPED_TRACE(testing::Message() << move.delta << " at " << move.now);
        // The start is away from zero to show that the delta is rounded, not the finished
        // coordinate. A delta of -3 at half time is -1.5, rounded to -2, which gives 98; rounding
        // 98.5 itself away from zero would give 99.
        TWorldMapLinearMovementTween tween(0, 100, TCoordinate(100, 200, 7),
                                           TCoordinate(100 + move.delta, 200 + move.delta, 7));
        tween.update(move.now);
        EXPECT_EQ(tween.getCurrentPosition(), TCoordinate(100 + move.expected, 200 + move.expected, 7));
    }
}

}  // namespace
