// The progress of a playback, against a clock the test moves.
#include "sessiondump/sessiondumpprogressclockservice.h"

#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::sessiondump::TSessiondumpProgressClockService;

class SessiondumpProgressClockTest : public ::testing::Test
{
protected:
    // Starts far from zero, so a progress that mistook the clock's reading for elapsed time would
    // stand out. Declared before m_clock, which is built from it.
    std::shared_ptr<marok::test::TFakeClock> m_pBaseClock = std::make_shared<marok::test::TFakeClock>(1000000);
    TSessiondumpProgressClockService m_clock{m_pBaseClock};
};

TEST_F(SessiondumpProgressClockTest, ANewClockIsFrozenAtZero)
{
    EXPECT_FALSE(m_clock.isProgressRunning());
    m_pBaseClock->advanceMilliseconds(5000);
    EXPECT_EQ(m_clock.getProgress(), 0);
}

TEST_F(SessiondumpProgressClockTest, ProgressRunsAtThePlaySpeed)
{
    m_clock.setSpeed(2.0);
    m_clock.startProgress();
    m_pBaseClock->advanceMilliseconds(300);
    // 300 ms at double speed count as 600.
    EXPECT_EQ(m_clock.getProgress(), 600);

    m_clock.pause();
    m_pBaseClock->advanceMilliseconds(300);
    EXPECT_EQ(m_clock.getProgress(), 600) << "a paused clock stops the progress too";
    // Pausing and freezing are separate states: a paused progress stands still but still counts as
    // running.
    EXPECT_TRUE(m_clock.isProgressRunning());
}

TEST_F(SessiondumpProgressClockTest, AFrozenProgressIsSetAndCountsOnFromThereWhenThawed)
{
    m_clock.startProgress();
    m_pBaseClock->advanceMilliseconds(100);
    m_clock.freezeProgress();
    // These 100 ms pass while frozen, so they must not show up in the progress.
    m_pBaseClock->advanceMilliseconds(100);
    m_clock.freezeProgress();
    EXPECT_EQ(m_clock.getProgress(), 100) << "a second freeze keeps the first value";

    m_clock.setProgress(5000);
    EXPECT_EQ(m_clock.getProgress(), 5000);
    EXPECT_FALSE(m_clock.isProgressRunning());

    // Counting goes on from the value that was set: 5000 and 40 ms give 5040.
    m_clock.unfreezeProgress();
    m_pBaseClock->advanceMilliseconds(40);
    EXPECT_EQ(m_clock.getProgress(), 5040);

    m_clock.unfreezeProgress();
    EXPECT_EQ(m_clock.getProgress(), 5040) << "thawing a running progress changes nothing";
    // Setting a running progress does not freeze it: 20 and 5 ms give 25.
    m_clock.setProgress(20);
    m_pBaseClock->advanceMilliseconds(5);
    EXPECT_EQ(m_clock.getProgress(), 25);
}

}  // namespace
