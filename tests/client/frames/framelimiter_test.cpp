// The frame limiter: the interval of a limit, what a call at a given time may do, and the
// fixed grid that admitted frames keep to.

#include "client/framelimiter.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using marok::client::TFrameLimiter;
using marok::client::TFrameLimiterDecision;

// In microseconds, like all times passed to the limiter here. It is not zero, so a grid start left
// at zero would fail the checks.
constexpr qint64 START = 5000000;

struct TIntervalCase
{
    std::string name;
    int limit;
    qint64 interval;
};

class FrameLimiterIntervalTest : public ::testing::TestWithParam<TIntervalCase>
{
};

// The division drops the remainder: 1000000 / 60 gives 16666 and 1000000 / 255 gives 3921.
TEST_P(FrameLimiterIntervalTest, TheIntervalIsASecondByTheLimit)
{
    const TIntervalCase& testCase = GetParam();
    EXPECT_EQ(TFrameLimiter::intervalMicroseconds(testCase.limit), testCase.interval);
}

// An interval of 0 stands for no limit. A limit of 1000 would divide to 1000 µs, but it is held at
// 255 and so gives 3921.
INSTANTIATE_TEST_SUITE_P(Limits, FrameLimiterIntervalTest,
                         ::testing::Values(TIntervalCase{"Sixty", 60, 16666}, TIntervalCase{"One", 1, 1000000},
                                           TIntervalCase{"Highest", 255, 3921},
                                           // Outside the option's range.
                                           TIntervalCase{"ZeroIsNoLimit", 0, 0},
                                           TIntervalCase{"NegativeIsNoLimit", -5, 0},
                                           TIntervalCase{"AboveTheHighestIsTheHighest", 1000, 3921}),
                         marok::test::TCaseNameMember());

// A limiter whose grid starts at START with `limit`: its first frame runs at once.
TFrameLimiter limiterStartedAt(int limit)
{
    // decide sets up the grid and admit records the frame, so both calls are needed before
    // lastFrameTime means anything. The check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    TFrameLimiter limiter;
    const TFrameLimiterDecision first = limiter.decide(START, limit);
    EXPECT_EQ(first.kind, TFrameLimiterDecision::RUN);
    limiter.admit(START);
    return limiter;
}

TEST(FrameLimiterTest, AtSixtyACallTenMillisecondsAfterTheLastFrameWaitsFiveOnTheTimer)
{
    TFrameLimiter limiter = limiterStartedAt(60);

    const TFrameLimiterDecision decision = limiter.decide(START + 10000, 60);

    // 6666 µs remain; the timer fires a millisecond early.
    EXPECT_EQ(decision.kind, TFrameLimiterDecision::WAIT);
    // 6666 µs hold six whole milliseconds, less the one the timer fires early: 5.
    EXPECT_EQ(decision.milliseconds, 5);
    // A call that is told to wait leaves the last frame where it was.
    EXPECT_EQ(limiter.lastFrameTime(), START);
}

// The remaining time is in microseconds and negative for a late call. Milliseconds are filled for
// WAIT and microseconds for SLEEP_THEN_RUN; the field that does not apply is 0.
struct TRemainingCase
{
    std::string name;
    qint64 remaining;
    TFrameLimiterDecision::EKind kind;
    int milliseconds;
    qint64 sleepMicroseconds;
};

class FrameLimiterRemainingTest : public ::testing::TestWithParam<TRemainingCase>
{
};

TEST_P(FrameLimiterRemainingTest, OnlyShortWaitsSleepInPlace)
{
    const TRemainingCase& testCase = GetParam();
    TFrameLimiter limiter = limiterStartedAt(60);

    // Counts back from the first grid point after START: 2000 remaining means a call at START +
    // 14666, and -7000 one at START + 23666.
    const TFrameLimiterDecision decision = limiter.decide(START + 16666 - testCase.remaining, 60);

    EXPECT_EQ(decision.kind, testCase.kind);
    EXPECT_EQ(decision.milliseconds, testCase.milliseconds);
    EXPECT_EQ(decision.microseconds, testCase.sleepMicroseconds);
}

// The boundary lies at 2000 µs, which still goes to the timer as 2 - 1 = 1 ms. One microsecond
// less is slept in place.
INSTANTIATE_TEST_SUITE_P(
    Waits, FrameLimiterRemainingTest,
    ::testing::Values(TRemainingCase{"TwoMillisecondsUseTheTimer", 2000, TFrameLimiterDecision::WAIT, 1, 0},
                      TRemainingCase{"JustBelowSleeps", 1999, TFrameLimiterDecision::SLEEP_THEN_RUN, 0, 1999},
                      TRemainingCase{"OneMicrosecondSleeps", 1, TFrameLimiterDecision::SLEEP_THEN_RUN, 0, 1},
                      TRemainingCase{"NoneRuns", 0, TFrameLimiterDecision::RUN, 0, 0},
                      TRemainingCase{"LateRuns", -7000, TFrameLimiterDecision::RUN, 0, 0}),
    marok::test::TCaseNameMember());

TEST(FrameLimiterTest, ChangingTheLimitStartsANewGridAndRunsTheNextFrameAtOnce)
{
    TFrameLimiter limiter = limiterStartedAt(60);
    ASSERT_EQ(limiter.decide(START + 1000, 60).kind, TFrameLimiterDecision::WAIT);

    // The same moment as the refused call above, where 15666 µs were left at 60. Only the limit
    // differs, and decide itself moves the grid's start, before admit is called.
    const TFrameLimiterDecision decision = limiter.decide(START + 1000, 30);
    EXPECT_EQ(decision.kind, TFrameLimiterDecision::RUN);
    EXPECT_EQ(limiter.startTime(), START + 1000);
    EXPECT_EQ(limiter.interval(), 33333);
    limiter.admit(START + 1000);
    EXPECT_EQ(limiter.lastFrameTime(), START + 1000);
    // On the new grid 33333 - 1000 = 32333 µs remain, so the call waits.
    EXPECT_EQ(limiter.decide(START + 2000, 30).kind, TFrameLimiterDecision::WAIT);
}

TEST(FrameLimiterTest, NoLimitRunsEveryCallAndKeepsTheGrid)
{
    TFrameLimiter limiter = limiterStartedAt(60);

    // A limit of 0 does not count as a change of limit: the stored 60 and its grid stay as they
    // are.
    EXPECT_EQ(limiter.decide(START + 1, 0).kind, TFrameLimiterDecision::RUN);
    EXPECT_EQ(limiter.limit(), 60);
    EXPECT_EQ(limiter.startTime(), START);
}

TEST(FrameLimiterTest, AdmittedFramesStayOnTheGridThroughAThousandJitteredFrames)
{
    constexpr qint64 INTERVAL = 16666;
    TFrameLimiter limiter = limiterStartedAt(60);
    // The fixed seed repeats the same sequence on each run with the same standard library, so a
    // failing frame can be found again.
    std::mt19937 random(12345);
    // At most 16665, so a late frame still falls before the next grid point. With 16666 it would
    // land on that point and the expected last frame time would be one interval off.
    std::uniform_int_distribution<qint64> lateness(0, INTERVAL - 1);
    std::uniform_int_distribution<qint64> earlyCall(1, 12000);

    qint64 now = START;
    int admitted = 0;
    while (admitted < 1000) {
        // Some calls come too early and are turned away; the admitted ones come late by up
        // to almost a whole interval.
        const qint64 gridPoint = START + (admitted + 1) * INTERVAL;
        // The call comes 2001 to 14000 µs before the grid point, beyond the range that sleeps in
        // place. It may even lie before the previous admitted call, since the wait is measured
        // from the grid and not from that call.
        ASSERT_EQ(limiter.decide(gridPoint - earlyCall(random) - 2000, 60).kind, TFrameLimiterDecision::WAIT);
        now = gridPoint + lateness(random);
        ASSERT_EQ(limiter.decide(now, 60).kind, TFrameLimiterDecision::RUN);
        limiter.admit(now);
        ++admitted;
        // The lateness is dropped: a first frame admitted at START + 20000 counts as START +
        // 16666. Otherwise delays would add up over the thousand frames.
        ASSERT_EQ(limiter.lastFrameTime(), gridPoint) << "frame " << admitted;
    }
    EXPECT_EQ(limiter.startTime(), START);
    EXPECT_EQ(limiter.lastFrameTime(), START + 1000 * INTERVAL);
}

TEST(FrameLimiterTest, AFrameAfterASleepCountsFromItsGridPoint)
{
    TFrameLimiter limiter = limiterStartedAt(60);
    const TFrameLimiterDecision decision = limiter.decide(START + 15000, 60);
    ASSERT_EQ(decision.kind, TFrameLimiterDecision::SLEEP_THEN_RUN);

    // The sleep overran by 300 µs.
    limiter.admit(START + 15000 + decision.microseconds + 300);

    EXPECT_EQ(limiter.lastFrameTime(), START + 16666);
}

}  // namespace
