// The game client's frames: the watchdog, the frame limiter on the client's clock, the
// predicted timestamp handed to the client and the primary session, the render durations
// that the render thread records, and the movement wake-ups that it asks for.

#include "framefixture.h"

#include "main/testwaits.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

using marok::config::EClientOption;
using marok::test::TFrameEvent;

using FrameDrivingTest = marok::test::TFrameFixture;

TEST_F(FrameDrivingTest, TheWatchdogWaitsLongerWhileASessionExists)
{
    m_pClient->onBeforeRenderFrameMainThread();
    EXPECT_TRUE(m_pClient->getFrameWatchdogTimer().isActive());
    EXPECT_TRUE(m_pClient->getFrameWatchdogTimer().isSingleShot());
    EXPECT_EQ(m_pClient->getFrameWatchdogTimer().interval(), 100);

    startSession();
    m_pClient->onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_pClient->getFrameWatchdogTimer().interval(), 500);

    m_pClient->setPrimaryGameSession(nullptr);
    m_pClient->onBeforeRenderFrameMainThread();
    EXPECT_EQ(m_pClient->getFrameWatchdogTimer().interval(), 100);
}

TEST_F(FrameDrivingTest, TheWatchdogDrivesFramesWhenNothingRenders)
{
    m_pClient->onBeforeRenderFrameMainThread();
    m_log.take();

    // One real watchdog period; the fake clock does not move, so every frame has one time.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_log.size() >= 2; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_log.take().front().kind, TFrameEvent::UPDATE);
}

TEST_F(FrameDrivingTest, ASessionsFrameGetsTheClientsPredictedTimestampAndTwoWakeUps)
{
    startSession();
    // Twelve frames, of which the last ten count: 3000, 3500, ... 7500 µs, a mean of 5250 µs.
    for (int frame = 0; frame < 12; ++frame)
        renderFrame(2000 + 500 * frame);
    ASSERT_EQ(m_pClient->averageRenderDurationMicroseconds(), 5250);
    ASSERT_EQ(m_pClient->renderDurationSampleCount(), 10u);
    // On a whole millisecond, so that a mean over other frames would predict another one.
    advanceMicroseconds(1000 - nowMicroseconds() % 1000);
    const qint64 predicted = (nowMicroseconds() + 5250) / 1000;
    m_log.take();

    m_pClient->onBeforeRenderFrameMainThread();

    QThread* pGuiThread = QThread::currentThread();
    const std::vector<TFrameEvent> expected{{TFrameEvent::UPDATE, predicted, pGuiThread},
                                            {TFrameEvent::PREPARE, predicted, pGuiThread},
                                            {TFrameEvent::WAKE_UP, 0, pGuiThread},
                                            {TFrameEvent::WAKE_UP, 0, pGuiThread}};
    EXPECT_EQ(m_log.take(), expected);
    EXPECT_EQ(m_pSession->getRenderedFrameCount(), 13);
}

// A frame's work that asked for no new picture arms the wake-up for the world's next change by
// itself: at once means a frame of a 60 Hz screen later, and never later than the watchdog.
TEST_F(FrameDrivingTest, AFrameWithoutANewPictureWakesTheFramesWorkWhenTheWorldChangesNext)
{
    struct TCase
    {
        const char* name;
        qint64 msecUntilChange;
        int wakeUp;  // -1: none
    };
    const TCase cases[] = {
        {"nothing changes by itself", -1, -1},
        {"a step under way", 0, 16},
        {"an animation phase ends", 120, 120},
        {"a phase longer than the watchdog's period", 5000, 500},
    };
    startSession();
    for (const TCase& c : cases) {
        m_pSession->setMsecUntilChange(c.msecUntilChange);
        // A wake-up armed before and still further off than this one gives way to it.
        m_pClient->onBeforeRenderFrameMainThread();
        EXPECT_EQ(m_pClient->getFrameDueTimer().isActive(), c.wakeUp >= 0) << c.name;
        if (c.wakeUp >= 0) {
            EXPECT_TRUE(m_pClient->getFrameDueTimer().isSingleShot()) << c.name;
            EXPECT_LE(m_pClient->getFrameDueTimer().remainingTime(), c.wakeUp) << c.name;
            EXPECT_GE(m_pClient->getFrameDueTimer().remainingTime(), std::min(c.wakeUp, 16) - 2) << c.name;
        }
        // The next case starts without a wake-up of this one.
        m_pSession->setMsecUntilChange(-1);
        m_pClient->onBeforeRenderFrameMainThread();
        ASSERT_FALSE(m_pClient->getFrameDueTimer().isActive()) << c.name;
    }

    // The wake-up runs the frame's work.
    m_pSession->setMsecUntilChange(30);
    m_pClient->onBeforeRenderFrameMainThread();
    m_log.take();
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_log.size() > 0; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_log.take().front().kind, TFrameEvent::UPDATE);
}

// A message from the server may change a resting world: the frame's work follows on the next
// event-loop turn, not at the watchdog's.
TEST_F(FrameDrivingTest, AServerMessageWakesTheFramesWorkAtOnce)
{
    startSession();
    m_pClient->onBeforeRenderFrameMainThread();
    ASSERT_FALSE(m_pClient->getFrameDueTimer().isActive());
    m_log.take();

    const auto pPing = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
    Q_EMIT m_pSession->getProtocolMessageQueue()->receivedMessage(pPing);

    ASSERT_TRUE(m_pClient->getFrameDueTimer().isActive());
    EXPECT_EQ(m_pClient->getFrameDueTimer().interval(), 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_log.size() > 0; }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_log.take().front().kind, TFrameEvent::UPDATE);
    // A session no longer primary wakes nothing.
    const auto pQueue = m_pSession->getProtocolMessageQueue();
    m_pClient->setPrimaryGameSession(nullptr);
    Q_EMIT pQueue->receivedMessage(pPing);
    EXPECT_FALSE(m_pClient->getFrameDueTimer().isActive());
}

TEST_F(FrameDrivingTest, WithoutRenderedFramesThePredictionIsTheClocksMillisecond)
{
    startSession();
    advanceMicroseconds(999);
    m_log.take();

    m_pClient->onBeforeRenderFrameMainThread();

    const std::vector<TFrameEvent> events = m_log.take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front().timestamp, nowMicroseconds() / 1000);
}

// A recorded session runs on a clock of its own; its frames are timed on it, and once it is
// gone the client's clock times them again.
TEST_F(FrameDrivingTest, APrimarySessionOnItsOwnClockTimesTheFrames)
{
    m_sessionServices.pClock = std::make_shared<marok::test::TFakeClock>(5'000);
    startSession(false);
    m_log.take();

    m_pClient->onBeforeRenderFrameMainThread();
    std::vector<TFrameEvent> events = m_log.take();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].timestamp, 5'000);
    EXPECT_EQ(events[1].kind, TFrameEvent::PREPARE);
    EXPECT_EQ(events[1].timestamp, 5'000);

    m_pClient->setPrimaryGameSession(nullptr);
    m_pClient->onBeforeRenderFrameMainThread();
    events = m_log.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].timestamp, nowMicroseconds() / 1000);
}

TEST_F(FrameDrivingTest, WithoutASessionTheFrameStopsAfterTheClientsUpdate)
{
    m_pClient->onBeforeRenderFrameMainThread();

    const std::vector<TFrameEvent> events = m_log.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, TFrameEvent::UPDATE);
    // The swap of a frame without a session wakes nothing.
    m_pClient->onRenderThreadFrameSwapped();
    EXPECT_EQ(m_log.size(), 0u);
}

TEST_F(FrameDrivingTest, AFrameTooEarlyForTheLimitWaitsOnTheWakeUpTimerAndDoesNoWork)
{
    startSession();
    limitFrames(60);
    m_pClient->onBeforeRenderFrameMainThread();
    ASSERT_EQ(m_pClient->getFrameLimiter().interval(), 16666);
    m_log.take();

    advanceMicroseconds(10000);
    m_pClient->onBeforeRenderFrameMainThread();

    EXPECT_EQ(m_log.size(), 0u);
    EXPECT_TRUE(m_sleeps.empty());
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isActive());
    EXPECT_TRUE(m_pClient->getFrameLimiterTimer().isSingleShot());
    EXPECT_EQ(m_pClient->getFrameLimiterTimer().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(m_pClient->getFrameLimiterTimer().interval(), 5);
    // The watchdog is restarted before the limiter turns the frame away.
    EXPECT_TRUE(m_pClient->getFrameWatchdogTimer().isActive());
    EXPECT_EQ(m_pClient->getFrameWatchdogTimer().interval(), 500);
}

TEST_F(FrameDrivingTest, AShortRemainingWaitSleepsInPlaceAndRunsTheFrame)
{
    limitFrames(60);
    m_pClient->onBeforeRenderFrameMainThread();
    const qint64 gridStart = nowMicroseconds();
    m_log.take();

    advanceMicroseconds(16666 - 1999);
    m_pClient->onBeforeRenderFrameMainThread();

    EXPECT_EQ(m_sleeps, std::vector<qint64>{1999});
    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_pClient->getFrameLimiter().lastFrameTime(), gridStart + 16666);
}

TEST_F(FrameDrivingTest, ChangingTheLimitRunsTheNextFrameAtOnce)
{
    limitFrames(60);
    m_pClient->onBeforeRenderFrameMainThread();
    advanceMicroseconds(1000);
    m_log.take();

    m_pOptions->setIntOption(EClientOption::FrameRateLimit, 30);
    m_pClient->onBeforeRenderFrameMainThread();

    EXPECT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_pClient->getFrameLimiter().startTime(), nowMicroseconds());
    EXPECT_EQ(m_pClient->getFrameLimiter().interval(), 33333);
}

TEST_F(FrameDrivingTest, WithTheLimitOffEveryCallIsAFrame)
{
    m_pOptions->setBoolOption(EClientOption::FrameRateLimitEnabled, false);
    m_pOptions->setIntOption(EClientOption::FrameRateLimit, 60);
    for (int call = 0; call < 3; ++call)
        m_pClient->onBeforeRenderFrameMainThread();

    EXPECT_EQ(m_log.size(), 3u);
    EXPECT_FALSE(m_pClient->getFrameLimiterTimer().isActive());
}

TEST_F(FrameDrivingTest, TheRenderThreadsSwapsAndTheGuiThreadsFramesShareTheStopwatchSafely)
{
    constexpr int FRAMES = 3000;
    startSession();
    std::atomic<int> framesStarted{0};
    std::atomic<qint64> largestAverage{0};

    std::thread renderThread([&] {
        for (int frame = 1; frame <= FRAMES; ++frame) {
            // Each swap follows its frame's start; the next frames may already be under way.
            while (framesStarted.load() < frame)
                std::this_thread::yield();
            m_pClient->onRenderThreadFrameSwapped();
            largestAverage = std::max(largestAverage.load(), m_pClient->averageRenderDurationMicroseconds());
        }
    });
    for (int frame = 0; frame < FRAMES; ++frame) {
        advanceMicroseconds(1000);
        m_pClient->onBeforeRenderFrameMainThread();
        ++framesStarted;
    }
    renderThread.join();

    // No duration is longer than the whole run, and the ring never holds more than ten.
    EXPECT_GE(m_pClient->renderDurationSampleCount(), 1u);
    EXPECT_LE(m_pClient->renderDurationSampleCount(), 10u);
    EXPECT_LE(largestAverage.load(), qint64(FRAMES) * 1000);
    EXPECT_GE(m_pClient->averageRenderDurationMicroseconds(), 0);

    // Every wake-up the render thread asked for arrives on the GUI thread.
    const std::size_t expectedEvents = std::size_t(FRAMES) * 4;  // update, prepare, 2 wake-ups
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_log.size() >= expectedEvents + FRAMES; }, marok::test::waitLimitMilliseconds()));
    const std::vector<TFrameEvent> events = m_log.take();
    EXPECT_EQ(events.size(), expectedEvents + FRAMES);
    for (const TFrameEvent& event : events)
        ASSERT_EQ(event.pThread, QThread::currentThread());

    // The stopwatch still measures exactly afterwards.
    for (int frame = 0; frame < 10; ++frame)
        renderFrame(4000);
    EXPECT_EQ(m_pClient->renderDurationSampleCount(), 10u);
    EXPECT_EQ(m_pClient->averageRenderDurationMicroseconds(), 4000);
}

}  // namespace
