// The frame-drop logger: the last 200 frame durations and their sum, the spike rules (ten
// times the others' average, longer than every earlier report, never in the first minute),
// the pause while a dialog is shown, and the report it posts.

#include "shared/logging/fpsdropslogger.h"

#include "main/casenames.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/survey/machineidentity.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using marok::logging::FPSDropsLogger;
using marok::logging::TFrameSpikeGraphicsSettings;
using marok::test::TFakeClock;

// In milliseconds. Ten times this is 160, the length a spike has to exceed among ordinary frames.
constexpr qint64 ORDINARY_FRAME = 16;
// In milliseconds, one past the minute in which nothing is reported.
constexpr qint64 AFTER_THE_FIRST_MINUTE = 60001;

// Holds the clock and the graphics settings that the loggers of the tests read. Frames are handed
// over as plain durations and do not move the clock, so a test passes the first minute only by
// advancing it.
class FpsDropsLoggerTest : public ::testing::Test
{
protected:
    // The default target lies under the reserved top-level domain "invalid", which never resolves,
    // so tests that look only at the logger's own state need no server.
    std::unique_ptr<FPSDropsLogger> makeLogger(const QUrl& target = QUrl(QStringLiteral("https://fps.invalid/r")))
    {
        // The settings are passed as a function that reads the member through `this`: the logger
        // sees later changes of m_graphics, and it must not outlive the fixture.
        return std::make_unique<FPSDropsLogger>(
            target, [this] { return m_graphics; }, m_pClock);
    }

    // 100 ordinary frames, the spike, 99 ordinary frames: the spike ends in the window's middle.
    static void recordSpikeInTheMiddle(FPSDropsLogger& logger, qint64 spike)
    {
        for (int frame = 0; frame < 100; ++frame)
            logger.recordFrameDuration(ORDINARY_FRAME);
        // The spike is frame 101 of 200, with 100 frames before it and 99 after it. The last call
        // of the loop below fills the window, and only a full window can lead to a report.
        logger.recordFrameDuration(spike);
        for (int frame = 0; frame < 99; ++frame)
            logger.recordFrameDuration(ORDINARY_FRAME);
    }

    // Shared with the logger, so advancing it here moves the time the logger sees.
    std::shared_ptr<TFakeClock> m_pClock = std::make_shared<TFakeClock>(1700000000000);
    // In order: the renderer, light effects on, frame rate limit on, a limit of 75, vsync off. The
    // report test expects these same values.
    TFrameSpikeGraphicsSettings m_graphics{QStringLiteral("opengl"), true, true, 75, false};
};

TEST_F(FpsDropsLoggerTest, KeepsTheLastTwoHundredFramesAndTheirSum)
{
    const auto pLogger = makeLogger();

    // Each frame lasts as long as its number, so the sum shows which frames were kept: 51 to 250
    // give 30100, while the first 200 would give 20100.
    for (qint64 frame = 1; frame <= 250; ++frame)
        pLogger->recordFrameDuration(frame);

    EXPECT_EQ(pLogger->recordedFrameCount(), FPSDropsLogger::RECORDED_FRAMES);
    // Frames 51 to 250.
    EXPECT_EQ(pLogger->recordedDurationSum(), (51 + 250) * 200 / 2);
}

TEST_F(FpsDropsLoggerTest, AResetForgetsTheFrames)
{
    const auto pLogger = makeLogger();
    // A duration unlike the later 16, so a frame that survived the reset would show in the sum as
    // 416.
    pLogger->recordFrameDuration(400);

    pLogger->reset();
    pLogger->recordFrameDuration(16);

    EXPECT_EQ(pLogger->recordedFrameCount(), 1u);
    EXPECT_EQ(pLogger->recordedDurationSum(), 16);
}

struct TSpikeCase
{
    std::string name;
    qint64 spike;
    bool reported;
};

class FpsDropsLoggerSpikeTest
    : public FpsDropsLoggerTest
    , public ::testing::WithParamInterface<TSpikeCase>
{
};

TEST_P(FpsDropsLoggerSpikeTest, OnlyALongSpikeAboveTheLastReportIsReported)
{
    const auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(AFTER_THE_FIRST_MINUTE);

    recordSpikeInTheMiddle(*pLogger, GetParam().spike);

    // The largest reported spike serves as the trace of a report: it takes the spike's length when
    // one is made and otherwise keeps its initial value.
    EXPECT_EQ(pLogger->largestReportedSpike(),
              GetParam().reported ? GetParam().spike : FPSDropsLogger::INITIAL_LARGEST_REPORTED_SPIKE);
}

INSTANTIATE_TEST_SUITE_P(Spikes, FpsDropsLoggerSpikeTest,
                         ::testing::Values(TSpikeCase{"FourHundredIsReported", 400, true},
                                           // Not above ten times the others' 16 ms.
                                           TSpikeCase{"OneHundredFiftyIsTooShort", 150, false},
                                           // Not above the initial 300 ms.
                                           TSpikeCase{"TwoHundredFiftyIsBelowTheFloor", 250, false}),
                         marok::test::TCaseNameMember());

TEST_F(FpsDropsLoggerTest, NothingIsReportedInTheFirstMinute)
{
    const auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(59999);

    // 5000 ms passes both length rules, so only the clock, one millisecond short of a minute, can
    // hold the report back.
    recordSpikeInTheMiddle(*pLogger, 5000);

    EXPECT_EQ(pLogger->largestReportedSpike(), FPSDropsLogger::INITIAL_LARGEST_REPORTED_SPIKE);
}

TEST_F(FpsDropsLoggerTest, AClockSetBackCountsAsTheFirstMinute)
{
    const auto pLogger = makeLogger();
    // The time since the logger was made is now negative, -60001 ms, and must count as less than a
    // minute rather than as a very long time.
    m_pClock->advanceMilliseconds(-AFTER_THE_FIRST_MINUTE);

    recordSpikeInTheMiddle(*pLogger, 5000);

    EXPECT_EQ(pLogger->largestReportedSpike(), FPSDropsLogger::INITIAL_LARGEST_REPORTED_SPIKE);
}

TEST_F(FpsDropsLoggerTest, ALaterSpikeMustBeLongerThanTheLastReport)
{
    const auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(AFTER_THE_FIRST_MINUTE);
    recordSpikeInTheMiddle(*pLogger, 400);
    ASSERT_EQ(pLogger->largestReportedSpike(), 400);

    // The reset empties the window but keeps the largest reported spike. Otherwise the 350 below
    // would pass, since it lies above both 160 and the initial 300.
    pLogger->reset();
    recordSpikeInTheMiddle(*pLogger, 350);
    EXPECT_EQ(pLogger->largestReportedSpike(), 400);

    pLogger->reset();
    recordSpikeInTheMiddle(*pLogger, 500);
    EXPECT_EQ(pLogger->largestReportedSpike(), 500);
}

TEST_F(FpsDropsLoggerTest, AShownDialogPausesTheLoggerAndEmptiesItsWindow)
{
    const auto pLogger = makeLogger();
    m_pClock->advanceMilliseconds(AFTER_THE_FIRST_MINUTE);
    for (int frame = 0; frame < 150; ++frame)
        pLogger->recordFrameDuration(ORDINARY_FRAME);

    pLogger->onDialogVisibleChanged(true);
    EXPECT_EQ(pLogger->recordedFrameCount(), 0u);
    EXPECT_EQ(pLogger->recordedDurationSum(), 0);
    // Paused: frames are ignored.
    pLogger->recordFrameDuration(ORDINARY_FRAME);
    EXPECT_EQ(pLogger->recordedFrameCount(), 0u);
    // The same visibility again changes nothing.
    pLogger->onDialogVisibleChanged(true);

    // Recording resumes with an empty window; the 150 frames from before the dialog do not come
    // back.
    pLogger->onDialogVisibleChanged(false);
    // 51 new frames with a spike in the middle of the last 200 recorded before the dialog:
    // the window starts empty, so no report can follow before 200 new frames.
    for (int frame = 0; frame < 50; ++frame)
        pLogger->recordFrameDuration(ORDINARY_FRAME);
    // If the old frames had stayed, the last 200 would be 50 of them, the 50 new ones, this spike
    // and the 99 below. The spike would then stand exactly in the middle and be reported.
    pLogger->recordFrameDuration(2000);
    for (int frame = 0; frame < 99; ++frame)
        pLogger->recordFrameDuration(ORDINARY_FRAME);
    EXPECT_EQ(pLogger->recordedFrameCount(), 150u);
    EXPECT_EQ(pLogger->largestReportedSpike(), FPSDropsLogger::INITIAL_LARGEST_REPORTED_SPIKE);
}

TEST_F(FpsDropsLoggerTest, TheReportCarriesEveryKey)
{
    marok::test::TFakeHttpServer server;
    // Listening comes before the logger is made, because the address it posts to contains the
    // server's port.
    ASSERT_TRUE(server.listen());
    server.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    const auto pLogger = makeLogger(server.url(QStringLiteral("/spikes")));
    // Character, world and position are set before the frames, since the last recorded frame is
    // what sets off the report.
    pLogger->setCharacterAndWorld(QStringLiteral("Aldric"), QStringLiteral("Westmarch"));
    pLogger->setPlayerPosition(32000, 31000, 7);
    m_pClock->advanceMilliseconds(AFTER_THE_FIRST_MINUTE);

    // 100 frames of 10 ms before, 99 of 20 ms after.
    for (int frame = 0; frame < 100; ++frame)
        pLogger->recordFrameDuration(10);
    // The other 199 frames average about 15 ms ((100 * 10 + 99 * 20) / 199), so the spike has to
    // exceed about 150 ms, and the initial 300 as well. The two sides differ so that swapped
    // averages would be noticed.
    pLogger->recordFrameDuration(400);
    for (int frame = 0; frame < 99; ++frame)
        pLogger->recordFrameDuration(20);

    // The report is sent asynchronously, so the event loop has to run until the request arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].path, "/spikes");
    const QJsonObject report = QJsonDocument::fromJson(server.requests()[0].body).object();
    const QJsonObject expected{
        {QStringLiteral("dataType"), 3},
        {QStringLiteral("clientID"), ::shared::machineIdentifier()},
        {QStringLiteral("playerPosition"), QStringLiteral("32000,31000,7")},
        {QStringLiteral("characterName"), QStringLiteral("Aldric")},
        {QStringLiteral("worldName"), QStringLiteral("Westmarch")},
        {QStringLiteral("renderer"), QStringLiteral("opengl")},
        {QStringLiteral("lightEffectsActive"), true},
        {QStringLiteral("frameRateLimitActive"), true},
        {QStringLiteral("frameRateLimit"), 75},
        {QStringLiteral("vsyncActive"), false},
        {QStringLiteral("durationOfSpike"), 400},
        {QStringLiteral("averageDurationBeforeSpike"), 10},
        {QStringLiteral("averageDurationAfterSpike"), 20},
    };
    // Compares the whole object, so an additional key fails the test just as a missing one does.
    EXPECT_EQ(report, expected);
}

TEST_F(FpsDropsLoggerTest, TheSettingsAreReadWhenTheReportIsBuilt)
{
    marok::test::TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    const auto pLogger = makeLogger(server.url(QStringLiteral("/spikes")));
    m_pClock->advanceMilliseconds(AFTER_THE_FIRST_MINUTE);

    // Changed after the logger was made but before the spike: a copy taken at construction would
    // still report 75.
    m_graphics.frameRateLimit = 144;
    recordSpikeInTheMiddle(*pLogger, 400);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }, marok::test::waitLimitMilliseconds()));
    const QJsonObject report = QJsonDocument::fromJson(server.requests()[0].body).object();
    EXPECT_EQ(report.value(QStringLiteral("frameRateLimit")).toInt(), 144);
}

}  // namespace
