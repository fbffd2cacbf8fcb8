// The sliding FPS counter: the frames of the last second, a value that changes only when a new
// wall-clock second begins, and the last frame's duration.

#include "main/fakeclock.h"
#include "shared/survey/slidingfpscounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using marok::test::TFakeClock;
using systemsurvey::TSlidingFPSCounter;

// A second boundary, so that the test knows where the next ones lie.
constexpr qint64 START_MILLISECONDS = 1700000000000;

class SlidingFpsCounterTest : public ::testing::Test
{
protected:
    void frameAfter(qint64 gap)
    {
        m_pClock->advanceMilliseconds(gap);
        m_counter.update();
    }

    std::shared_ptr<TFakeClock> m_pClock = std::make_shared<TFakeClock>(START_MILLISECONDS);
    TSlidingFPSCounter m_counter{1000, m_pClock};
};

TEST_F(SlidingFpsCounterTest, StartsAtZero)
{
    EXPECT_EQ(m_counter.currentFPS(), 0.0);
    EXPECT_EQ(m_counter.lastFrameDuration(), 0);
    m_counter.update();
    EXPECT_EQ(m_counter.currentFPS(), 0.0);
    EXPECT_EQ(m_counter.lastFrameDuration(), 0);
}

TEST_F(SlidingFpsCounterTest, TheLastFrameDurationIsTheNewestGap)
{
    m_counter.update();
    frameAfter(16);
    EXPECT_EQ(m_counter.lastFrameDuration(), 16);
    frameAfter(40);
    EXPECT_EQ(m_counter.lastFrameDuration(), 40);
}

TEST_F(SlidingFpsCounterTest, FramesEvery16MillisecondsShowAbout62AfterTheFirstSecondBoundary)
{
    m_counter.update();
    // 62 frames reach 992 ms: still within the first second.
    for (int frame = 0; frame < 62; ++frame)
        frameAfter(16);
    EXPECT_EQ(m_counter.currentFPS(), 0.0);

    frameAfter(16);
    EXPECT_NEAR(m_counter.currentFPS(), 62.5, 0.1);
}

TEST_F(SlidingFpsCounterTest, TheValueChangesAtMostOncePerWallClockSecond)
{
    m_counter.update();
    qint64 lastChangeSecond = -1;
    double previous = m_counter.currentFPS();
    // Frame gaps that vary, over five seconds.
    for (int frame = 0; frame < 400; ++frame) {
        frameAfter(5 + (frame * 7) % 20);
        if (m_counter.currentFPS() == previous)
            continue;
        const qint64 second = m_pClock->currentTimestampMilliseconds() / 1000;
        EXPECT_NE(second, lastChangeSecond) << "a second change within one second, frame " << frame;
        lastChangeSecond = second;
        previous = m_counter.currentFPS();
    }
    EXPECT_NE(lastChangeSecond, -1);
}

TEST_F(SlidingFpsCounterTest, ALongPauseGivesANewValueAtTheNextFrame)
{
    m_counter.update();
    frameAfter(100);
    // The same millisecond of a later second: the pause alone makes the value due.
    frameAfter(2000);
    // Two frames left within the window: one gap of 2000 ms.
    EXPECT_NEAR(m_counter.currentFPS(), 0.5, 1e-9);
}

TEST_F(SlidingFpsCounterTest, ATimeThatNamesNoRateKeepsThePreviousFigure)
{
    m_counter.update();
    for (int frame = 0; frame < 63; ++frame)
        frameAfter(16);
    const double shown = m_counter.currentFPS();
    ASSERT_GT(shown, 0.0);

    // A clock set back makes the newest frame older than the oldest.
    m_pClock->setMilliseconds(START_MILLISECONDS - 5000);
    m_counter.update();

    EXPECT_EQ(m_counter.currentFPS(), shown);
}

}  // namespace
