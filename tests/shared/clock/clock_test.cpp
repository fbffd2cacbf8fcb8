/*
 * Checks clocks and a stopwatch against a hand-driven fake clock, so that expected times are exact
 * and no test has to sleep. Each fixture shares one fake clock with the object under test: a test
 * moves the fake clock forward and then reads the scaled time or the average duration that
 * results. The real clock is tested without the fake, by bracketing its readings between others
 * taken before and after.
 */
#include "main/fakeclock.h"
#include "shared/clock/clockservice.h"
#include "shared/clock/ringbufferstopwatch.h"
#include "shared/clock/timelapseclockservice.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Nanoseconds in a millisecond; the fake clock and most expectations count in nanoseconds.
constexpr qint64 MS = 1000000;
// The digits below the millisecond are not zero, so a conversion that drops or keeps the wrong
// part shows up.
constexpr qint64 BASE_START = 1700000000123456789;

using marok::test::TFakeClock;

class TimeLapseClock : public ::testing::Test
{
protected:
    // Must stay declared before the clock below: members are initialised in declaration order and
    // that clock is built from this pointer.
    std::shared_ptr<TFakeClock> m_pBase = TFakeClock::atNanoseconds(BASE_START);
    shared::TTimeLapseClockService m_pClock{m_pBase};

    // Lapse time gained while the base clock moves by `baseNanoseconds`.
    qint64 lapseDuring(qint64 baseNanoseconds)
    {
        // Measuring a difference makes the result independent of whatever time earlier steps have
        // gained.
        const qint64 before = m_pClock.currentTimestampNanoseconds();
        m_pBase->advanceNanoseconds(baseNanoseconds);
        return m_pClock.currentTimestampNanoseconds() - before;
    }
};

TEST_F(TimeLapseClock, StartsAtTheBaseTime)
{
    EXPECT_EQ(m_pClock.currentTimestampNanoseconds(), BASE_START);
    EXPECT_EQ(m_pClock.startTimestampNanoseconds(), BASE_START);
    EXPECT_EQ(m_pClock.currentDateTime(), QDateTime::fromMSecsSinceEpoch(BASE_START / MS));
}

TEST_F(TimeLapseClock, RunsAtTheSetSpeed)
{
    // One clock runs through all rows in turn, so each row also tests a change from the previous
    // speed. A negative speed runs backward, and a third of 100,000,000 ns is cut to 33,333,333.
    const struct
    {
        double speed;
        qint64 expectedPer100Ms;
    } cases[] = {{1.0, 100 * MS}, {2.0, 200 * MS}, {0.5, 50 * MS}, {0.0, 0}, {-1.0, -100 * MS}, {1.0 / 3.0, 33333333}};
    for (const auto& c : cases) {
        m_pClock.setSpeed(c.speed);
        EXPECT_EQ(lapseDuring(100 * MS), c.expectedPer100Ms) << "speed " << c.speed;
    }
}

TEST_F(TimeLapseClock, SpeedChangeKeepsTheTimeGainedAtTheOldSpeed)
{
    m_pClock.setSpeed(2.0);
    m_pBase->advanceNanoseconds(100 * MS);
    m_pClock.setSpeed(0.5);
    m_pBase->advanceNanoseconds(100 * MS);
    // 100 ms at double speed give 200 and 100 ms at half speed give 50. Applying the current speed
    // to the whole 200 ms would give 100 instead.
    EXPECT_EQ(m_pClock.currentTimestampNanoseconds(), BASE_START + 250 * MS);
}

TEST_F(TimeLapseClock, PauseStopsAndResumeContinuesAtTheOldSpeed)
{
    m_pClock.setSpeed(2.0);
    EXPECT_EQ(lapseDuring(100 * MS), 200 * MS);
    m_pClock.pause();
    // A paused clock reports speed zero; the speed to go back to is kept apart from it.
    EXPECT_EQ(m_pClock.speed(), 0.0);
    EXPECT_EQ(lapseDuring(1000 * MS), 0);
    m_pClock.resume();
    EXPECT_EQ(m_pClock.speed(), 2.0);
    EXPECT_EQ(lapseDuring(100 * MS), 200 * MS);
    // 200 ms before the pause, none during its 1000 ms, and 200 after it.
    EXPECT_EQ(m_pClock.currentTimestampNanoseconds(), BASE_START + 400 * MS);
}

TEST_F(TimeLapseClock, PauseOfAStoppedOrBackwardClockChangesNothing)
{
    for (double speed : {0.0, -1.5}) {
        // A fresh clock for each speed, so that no speed remembered from an earlier pause can be
        // resumed.
        shared::TTimeLapseClockService clock(m_pBase);
        clock.setSpeed(speed);
        clock.pause();
        EXPECT_EQ(clock.speed(), speed);
        // Nothing was remembered, so resume stops the clock.
        clock.resume();
        EXPECT_EQ(clock.speed(), 0.0);
    }
}

TEST_F(TimeLapseClock, SettingTheSameSpeedDoesNotAdvance)
{
    m_pBase->advanceNanoseconds(100 * MS);
    m_pClock.setSpeed(1.0);
    // Had setSpeed advanced, the 100 ms would already be in the elapsed time reset here.
    m_pClock.setElapsedNanoseconds(0);
    // setElapsedNanoseconds replaces only the time already taken over from the base clock. The 100
    // ms still waiting there count on top, hence 0 + 100.
    EXPECT_EQ(m_pClock.currentTimestampNanoseconds(), BASE_START + 100 * MS);
}

TEST_F(TimeLapseClock, RepositioningMovesStartAndElapsedSeparately)
{
    m_pBase->advanceNanoseconds(100 * MS);
    const QDateTime replayStart = QDateTime::fromMSecsSinceEpoch(1600000000000, Qt::UTC);
    m_pClock.setCurrentDateTime(replayStart);
    EXPECT_EQ(m_pClock.startTimestampNanoseconds(), 1600000000000 * MS);
    // Moving the start keeps the elapsed 100 ms, so the current time lies that much after the date
    // just set.
    EXPECT_EQ(m_pClock.currentTimestampNanoseconds(), 1600000000000 * MS + 100 * MS);

    m_pClock.setElapsedNanoseconds(5 * MS);
    m_pBase->advanceNanoseconds(10 * MS);
    // 5 + 10 = 15 ms. The earlier 100 ms were taken into the elapsed time by the calls above and
    // are therefore replaced, unlike in the previous test, where nothing came between the advance
    // and the reset.
    EXPECT_EQ(m_pClock.currentTimestampMilliseconds(), 1600000000000 + 15);
}

TEST(ClockUnits, CoarserTimestampsTruncateTowardZero)
{
    // Negative times show the direction of rounding: -1,500,000 ns is -1 ms, where rounding down
    // would give -2.
    const struct
    {
        qint64 nanoseconds;
        qint64 microseconds;
        qint64 milliseconds;
    } cases[] = {
        {BASE_START, 1700000000123456, 1700000000123},
        {999999, 999, 0},
        {-1500000, -1500, -1},
        {-999, 0, 0},
    };
    for (const auto& c : cases) {
        auto base = TFakeClock::atNanoseconds(c.nanoseconds);
        shared::TTimeLapseClockService clock(base);
        EXPECT_EQ(clock.currentTimestampMicroseconds(), c.microseconds) << c.nanoseconds;
        EXPECT_EQ(clock.currentTimestampMilliseconds(), c.milliseconds) << c.nanoseconds;
    }
}

TEST(RealClock, UnitsAgreeAndTimeStartsAtTheWallClock)
{
    const qint64 wallBefore = QDateTime::currentMSecsSinceEpoch();
    shared::TClockService clock;
    // The order of these reads matters: the two coarser ones lie between two nanosecond readings,
    // which bound them from both sides whatever time passes in between.
    const qint64 first = clock.currentTimestampNanoseconds();
    const qint64 milliseconds = clock.currentTimestampMilliseconds();
    const qint64 microseconds = clock.currentTimestampMicroseconds();
    const qint64 last = clock.currentTimestampNanoseconds();

    EXPECT_GE(first / MS, wallBefore);
    EXPECT_LE(first, last);
    EXPECT_GE(milliseconds, first / MS);
    EXPECT_LE(milliseconds, last / MS);
    EXPECT_GE(microseconds, first / 1000);
    EXPECT_LE(microseconds, last / 1000);
    // The machine's local time, whatever the spec that carries its offset.
    EXPECT_EQ(clock.currentDateTime().offsetFromUtc(), QDateTime::currentDateTime().offsetFromUtc());
}

class RingBufferStopWatch : public ::testing::Test
{
protected:
    std::shared_ptr<TFakeClock> m_pClock = TFakeClock::atNanoseconds(BASE_START);
    // Keeps ten samples and reads the fake clock, which has to be declared above it.
    shared::TRingBufferStopWatch m_watch{10, m_pClock};

    void measure(qint64 nanoseconds)
    {
        m_watch.start();
        m_pClock->advanceNanoseconds(nanoseconds);
        m_watch.stop();
    }
};

TEST_F(RingBufferStopWatch, AveragesOnlyTheLastDurations)
{
    // With no samples the average is zero, so the division by the count must not be reached.
    EXPECT_EQ(m_watch.averageDurationNanoseconds(), 0);
    // Twelve samples go into ten places, so 1 and 2 ms are overwritten. The other ten sum to 75 ms
    // and average 7.5; all twelve would average 6.5.
    for (int i = 1; i <= 12; ++i)
        measure(i * MS);
    // 3..12 ms remain.
    EXPECT_EQ(m_watch.averageDurationNanoseconds(), 7500000);
    EXPECT_EQ(m_watch.sampleCount(), 10u);
}

TEST_F(RingBufferStopWatch, AverageUsesIntegerDivision)
{
    measure(1);
    measure(2);
    // (1 + 2) / 2 is cut to 1.
    EXPECT_EQ(m_watch.averageDurationNanoseconds(), 1);
}

TEST_F(RingBufferStopWatch, RecordsOnlyStartedMeasurements)
{
    m_pClock->advanceNanoseconds(50 * MS);
    // A stop without a start adds no sample, not even one of zero length, which would pull down
    // later averages.
    m_watch.stop();
    EXPECT_EQ(m_watch.averageDurationNanoseconds(), 0);
    EXPECT_EQ(m_watch.sampleCount(), 0u);
    EXPECT_FALSE(m_watch.isRunning());

    m_watch.start();
    EXPECT_TRUE(m_watch.isRunning());
    m_pClock->advanceNanoseconds(50 * MS);
    m_watch.start();  // restarts: the first 50 ms do not count
    m_pClock->advanceNanoseconds(4 * MS);
    m_watch.stop();
    m_pClock->advanceNanoseconds(100 * MS);
    m_watch.stop();  // already stopped: nothing more is recorded
    EXPECT_EQ(m_watch.averageDurationNanoseconds(), 4 * MS);
    EXPECT_EQ(m_watch.sampleCount(), 1u);
}

}  // namespace
