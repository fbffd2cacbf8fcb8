// The display time of the next frame: the clock plus the expected time until the frame is
// shown, read from the primary session's clock while there is one.
#include "main/fakeclock.h"
#include "shared/clock/timelapseclockservice.h"
#include "worldmap/nextframetimestamppredictor.h"
#include "worldmap/sessionclocksource.h"

#include <gtest/gtest.h>

#include <memory>

using marok::test::TFakeClock;
using marok::worldmap::TNextFrameTimestampPredictor;

namespace {

// Gives the predictor a session whose clock the test chooses. The pointer may be null, which
// stands for a session that has no clock.
class TSessionWithClock : public marok::worldmap::ISessionClockSource
{
public:
    explicit TSessionWithClock(std::shared_ptr<::shared::IClockService> pClock)
        : m_pClock(std::move(pClock))
    {
    }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return m_pClock; }

private:
    std::shared_ptr<::shared::IClockService> m_pClock;
};

TEST(NextFrameTimestampPredictor, AddsTheOffsetInMicrosecondsAndAnswersInMilliseconds)
{
    struct TCase
    {
        const char* name;
        qint64 clockNanoseconds;
        qint64 offsetMicroseconds;
        qint64 expected;
    };
    // In the third case 1,000,999 µs plus 999 µs is 1,001,998 µs, cut to 1,001 ms; cutting the
    // clock to milliseconds before adding would give 1,000. In the last case 999 ns are dropped,
    // leaving 1,000,999 µs and so 1,000 ms; rounding them up would reach 1,001.
    const TCase cases[] = {
        {"a frame 16 ms ahead", 1'000'000'000, 16'000, 1'016},
        {"no offset", 1'000'000'000, 0, 1'000},
        {"a partial millisecond is cut off", 1'000'999'000, 999, 1'001},
        {"the clock's sub-microsecond part is dropped first", 1'000'000'999, 999, 1'000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TNextFrameTimestampPredictor predictor(TFakeClock::atNanoseconds(c.clockNanoseconds));
        predictor.setTimestampOffset(c.offsetMicroseconds);
        EXPECT_EQ(predictor.getTimestampOffset(), c.offsetMicroseconds);
        EXPECT_EQ(predictor.predictNextFrameTimestamp(), c.expected);
    }
}

TEST(NextFrameTimestampPredictor, FollowsTheClockBetweenFrames)
{
    const auto pClock = std::make_shared<TFakeClock>(1'000);
    TNextFrameTimestampPredictor predictor(pClock);
    predictor.setTimestampOffset(16'000);

    // The clock moves after the predictor was set up, so the result must come from a fresh
    // reading: 1,000 + 17 + 16 = 1,033.
    pClock->advanceMilliseconds(17);

    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1'033);
}

// A recorded session plays at its own speed; when it ends, frames run on real time again.
TEST(NextFrameTimestampPredictor, ReadsTheSessionsTimeLapseClockUntilTheSessionIsCleared)
{
    const auto pRealClock = std::make_shared<TFakeClock>(1'000);
    const auto pReplayClock = std::make_shared<::shared::TTimeLapseClockService>(pRealClock);
    // The speed has to be set before the real clock advances, so that the 500 ms pass at double
    // speed. The replay clock then stands at 2,000 ms and the real one at 1,500 ms, which with the
    // offset of 16 ms gives 2,016 and 1,516.
    pReplayClock->setSpeed(2.0);
    pRealClock->advanceMilliseconds(500);
    TNextFrameTimestampPredictor predictor(pRealClock);
    predictor.setTimestampOffset(16'000);
    ASSERT_EQ(predictor.predictNextFrameTimestamp(), 1'516);

    const auto pSession = std::make_shared<TSessionWithClock>(pReplayClock);
    predictor.setGameSession(pSession);
    EXPECT_EQ(predictor.getGameSession(), pSession);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 2'016);

    // Clearing the session brings back the clock passed to the constructor. The offset belongs to
    // the predictor and stays in force.
    predictor.setGameSession(nullptr);
    EXPECT_EQ(predictor.getGameSession(), nullptr);
    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1'516);
}

TEST(NextFrameTimestampPredictor, ASessionWithoutAClockKeepsTheDefaultClock)
{
    TNextFrameTimestampPredictor predictor(std::make_shared<TFakeClock>(1'000));

    // A session without a clock is accepted, and the prediction falls back to the constructor's
    // clock instead of using the null pointer.
    predictor.setGameSession(std::make_shared<TSessionWithClock>(nullptr));

    EXPECT_EQ(predictor.predictNextFrameTimestamp(), 1'000);
}

}  // namespace
