// FPS tracking in the game client: the sample and upload timers on the configured rates, the
// frames counted in the history and the frame-drop logger, the uploads on the timer, at a
// session's end and at the close, and nothing left once tracking is off.

#include "client/fpstracking.h"

#include "framefixture.h"

#include "config/rendererchoice.h"
#include "gamewindow/framework/dialogstackcontroller.h"
#include "main/casenames.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/logging/fpsdropslogger.h"
#include "shared/survey/fpscounter.h"
#include "shared/survey/fpshistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using marok::client::TFpsTracking;

// The section is added to the client's configuration as it stands. Both expected intervals are in
// milliseconds, although the upload rate is configured in seconds: 2 becomes 2000.
struct TRateCase
{
    std::string name;
    QByteArray section;
    int sampleInterval;
    int uploadInterval;
};

class FpsTrackingRateTest
    : public marok::test::TFrameFixture
    , public ::testing::WithParamInterface<TRateCase>
{
protected:
    // The test only reads the timers right after tracking starts, so no server has to answer at
    // the recipient.
    void SetUp() override { createClient("[URLS]\nfpsHistoryRecipient=http://127.0.0.1:9/fps\n" + GetParam().section); }
};

TEST_P(FpsTrackingRateTest, TheTimersRunOnTheConfiguredRates)
{
    m_pClient->onFpsTrackingActiveChanged(true);

    const TFpsTracking& tracking = *m_pClient->getFpsTracking();
    EXPECT_TRUE(tracking.getSampleTimer().isActive());
    EXPECT_EQ(tracking.getSampleTimer().interval(), GetParam().sampleInterval);
    EXPECT_TRUE(tracking.getUploadTimer().isActive());
    EXPECT_EQ(tracking.getUploadTimer().interval(), GetParam().uploadInterval);
}

// Without a section the rates are one second and one minute. Values that are too small are raised
// to 100 ms and one second, so a rate of 0 cannot make a timer fire without pause.
INSTANTIATE_TEST_SUITE_P(
    Rates, FpsTrackingRateTest,
    ::testing::Values(TRateCase{"Defaults", "", 1000, 60000},
                      TRateCase{"Configured", "[FPSHISTORY]\nsampleRateMsec=250\nuploadRateSec=2\n", 250, 2000},
                      TRateCase{"BelowTheMinimums", "[FPSHISTORY]\nsampleRateMsec=50\nuploadRateSec=0\n", 100, 1000}),
    marok::test::TCaseNameMember());

class FpsTrackingUploadTest : public marok::test::TFrameFixture
{
protected:
    // The client is not created here but in startTracking, since the rates are part of its
    // configuration and differ between tests.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        m_server.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
    }

    // Tracking on, with timers that fire only when the test waits that long.
    void startTracking(const QByteArray& sampleRateMsec = "600000", const QByteArray& uploadRateSec = "3600")
    {
        // The defaults are ten minutes and one hour, so a request that arrives in a test using
        // them was caused by the test's own steps and not by a timer.
        createClient("[URLS]\nfpsHistoryRecipient=" + m_server.url(QStringLiteral("/fps")).toEncoded()
                     + "\n[FPSHISTORY]\nsampleRateMsec=" + sampleRateMsec + "\nuploadRateSec=" + uploadRateSec + "\n");
        m_pClient->onFpsTrackingActiveChanged(true);
    }

    // Frames 10, 20 and 30 ms apart, sampled into the history.
    void sampleThreeFrameDurations()
    {
        // Four frames give three durations, as the first has no frame before it. The sample is
        // then taken by hand, without waiting for the sample timer.
        for (qint64 gap : {0, 10, 20, 30}) {
            m_pClock->advanceMilliseconds(gap);
            m_pClient->onBeforeRenderFrameMainThread();
        }
        m_pClient->getFpsTracking()->getHistory()->sampleCurrentFPSInformationAndClearFPSCounter();
    }

    bool waitForRequests(int count)
    {
        // Waits for at least this many requests. It does not show that no more follow; for that a
        // test needs the server's marker request.
        return QTest::qWaitFor([&] { return m_server.requests().size() >= count; },
                               marok::test::waitLimitMilliseconds());
    }

    QJsonObject requestDocument(int index) const
    {
        // An index past the last request yields an empty document, so a test then fails on its
        // values instead of reading out of range.
        return QJsonDocument::fromJson(m_server.requests().value(index).body).object();
    }

    marok::test::TFakeHttpServer m_server;
};

TEST_F(FpsTrackingUploadTest, EveryFrameIsCountedInTheHistoryAndTheFrameDropLogger)
{
    startTracking();
    TFpsTracking& tracking = *m_pClient->getFpsTracking();
    ASSERT_NE(tracking.getHistory(), nullptr);
    ASSERT_NE(tracking.getFrameDropsLogger(), nullptr);

    for (qint64 gap : {0, 16, 16, 17}) {
        m_pClock->advanceMilliseconds(gap);
        m_pClient->onBeforeRenderFrameMainThread();
    }

    EXPECT_EQ(tracking.getHistory()->fpsCounter().frameCount(), 4u);
    EXPECT_EQ(tracking.getFrameDropsLogger()->recordedFrameCount(), 4u);
    // The durations are the sliding counter's: none for the first frame.
    EXPECT_EQ(tracking.getFrameDropsLogger()->recordedDurationSum(), 16 + 16 + 17);
}

TEST_F(FpsTrackingUploadTest, TheHistoryGoesToTheRecipientAtASessionsEndAndAtTheClose)
{
    startTracking();
    sampleThreeFrameDurations();

    // The signal is emitted directly, so no game session has to exist for its end to trigger the
    // upload.
    Q_EMIT m_pClient->currentGamesessionDisconnected(nullptr);
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(m_server.requests()[0].method, "POST");
    EXPECT_EQ(m_server.requests()[0].path, "/fps");
    const QJsonObject document = requestDocument(0);
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 1);
    const QJsonArray samples = document.value(QStringLiteral("FPSHistory")).toArray();
    ASSERT_EQ(samples.size(), 1);
    // The gaps of 10, 20 and 30 ms give 1000 / 10 = 100 as the maximum and 1000 / 30 = 33 as the
    // minimum. The average is three durations over their 60 ms, which is 50, and not the mean of
    // the three rates, which would be 61.
    EXPECT_EQ(samples[0].toObject().value(QStringLiteral("maxFPS")).toInt(), 100);
    EXPECT_EQ(samples[0].toObject().value(QStringLiteral("minFPS")).toInt(), 33);
    EXPECT_EQ(samples[0].toObject().value(QStringLiteral("averageFPS")).toInt(), 50);
    EXPECT_TRUE(document.contains(QStringLiteral("renderer")));
    // Sent samples are not sent again.
    EXPECT_EQ(m_pClient->getFpsTracking()->getHistory()->size(), 0u);

    sampleThreeFrameDurations();
    Q_EMIT m_pClient->clientReadyToClose();
    ASSERT_TRUE(waitForRequests(2));
    // One sample and not two: the first upload emptied the history.
    EXPECT_EQ(requestDocument(1).value(QStringLiteral("FPSHistory")).toArray().size(), 1);
}

TEST_F(FpsTrackingUploadTest, TheTimersSampleAndUploadOnTheirOwn)
{
    // The timers run on real time, not on the fake clock, so the test really waits about a second.
    // It draws no frames itself.
    startTracking("100", "1");

    // A sample every 100 ms, an upload every second.
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_FALSE(requestDocument(0).value(QStringLiteral("FPSHistory")).toArray().isEmpty());
}

TEST_F(FpsTrackingUploadTest, TrackingOffReleasesEverythingAndTheTimersReachNothing)
{
    startTracking("100", "1");
    // Puts a sample into the history, so that there would be something to send if turning tracking
    // off did not drop it.
    sampleThreeFrameDurations();

    m_pClient->onFpsTrackingActiveChanged(false);

    // The tracking object itself outlives the switch; only the history, its controller and the
    // logger are released.
    TFpsTracking& tracking = *m_pClient->getFpsTracking();
    EXPECT_FALSE(tracking.isActive());
    EXPECT_EQ(tracking.getHistory(), nullptr);
    EXPECT_EQ(tracking.getHistoryController(), nullptr);
    EXPECT_EQ(tracking.getFrameDropsLogger(), nullptr);
    // Frames, a session's end and the close go on without it.
    m_pClient->onBeforeRenderFrameMainThread();
    Q_EMIT m_pClient->currentGamesessionDisconnected(nullptr);
    Q_EMIT m_pClient->clientReadyToClose();
    // The timers fire and nothing is sent: a post the upload set out on comes before the marker.
    QSignalSpy sampled(&tracking.getSampleTimer(), &QTimer::timeout);
    QSignalSpy uploaded(&tracking.getUploadTimer(), &QTimer::timeout);
    // Both timers keep running while tracking is off, so their handlers have to cope with the
    // released objects. Waiting for one timeout of each makes sure that both were reached.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sampled.count() > 0 && uploaded.count() > 0; },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_server.requestsBeforeMarker(), 0);
    EXPECT_TRUE(m_server.requests().isEmpty());
}

TEST_F(FpsTrackingUploadTest, AShownDialogPausesTheFrameDropLogger)
{
    startTracking();
    const auto pDialogStack = marok::gamewindow::dialogStackControllerInstance;
    ASSERT_NE(pDialogStack, nullptr);
    for (qint64 gap : {0, 16, 16}) {
        m_pClock->advanceMilliseconds(gap);
        m_pClient->onBeforeRenderFrameMainThread();
    }

    Q_EMIT pDialogStack->dialogVisible(true);
    m_pClock->advanceMilliseconds(16);
    m_pClient->onBeforeRenderFrameMainThread();
    // The count is 0 and not 3: showing a dialog also discards the frames recorded before it, so
    // that no window spans the pause.
    EXPECT_EQ(m_pClient->getFpsTracking()->getFrameDropsLogger()->recordedFrameCount(), 0u);

    Q_EMIT pDialogStack->dialogVisible(false);
    m_pClock->advanceMilliseconds(16);
    m_pClient->onBeforeRenderFrameMainThread();
    // Recording starts over with this frame, and the three from before the dialog do not come
    // back.
    EXPECT_EQ(m_pClient->getFpsTracking()->getFrameDropsLogger()->recordedFrameCount(), 1u);
}

TEST_F(FpsTrackingUploadTest, AFrameSpikeIsReportedWithTheClientsGraphicsSettings)
{
    startTracking();
    // Set after tracking has started, so the 90 in the report shows that the options are not fixed
    // at the start.
    m_pOptions->setIntOption(marok::config::EClientOption::FrameRateLimit, 90);
    m_pClock->advanceMilliseconds(61000);

    // The first frame has no duration; the 101st duration lands in the middle of the window
    // once 200 durations follow the first.
    m_pClient->onBeforeRenderFrameMainThread();
    for (int frame = 1; frame <= 200; ++frame) {
        // Frames 1 to 100 bring 100 durations of 16 ms, frame 101 the spike, and frames 102 to 200
        // another 99. The report needs the durations on both sides, so it cannot go out at the
        // spike itself.
        m_pClock->advanceMilliseconds(frame == 101 ? 400 : 16);
        m_pClient->onBeforeRenderFrameMainThread();
    }

    ASSERT_TRUE(waitForRequests(1));
    const QJsonObject report = requestDocument(0);
    EXPECT_EQ(m_server.requests()[0].path, "/fps");
    EXPECT_EQ(report.value(QStringLiteral("dataType")).toInt(), 3);
    EXPECT_EQ(report.value(QStringLiteral("durationOfSpike")).toInt(), 400);
    // Both averages leave the spike out. Counted among the 99 durations after it, the 400 ms would
    // raise that average from 16 to almost 20.
    EXPECT_EQ(report.value(QStringLiteral("averageDurationBeforeSpike")).toInt(), 16);
    EXPECT_EQ(report.value(QStringLiteral("averageDurationAfterSpike")).toInt(), 16);
    EXPECT_EQ(report.value(QStringLiteral("frameRateLimit")).toInt(), 90);
    // The vsync setting and the renderer are compared with the current values, because the test
    // does not set them itself.
    EXPECT_EQ(report.value(QStringLiteral("vsyncActive")).toBool(),
              m_pOptions->getBoolOption(marok::config::EClientOption::VSyncEnabled));
    EXPECT_EQ(report.value(QStringLiteral("renderer")).toString(),
              marok::config::rendererTypeText(marok::config::activeRenderer()));
}

TEST_F(FpsTrackingUploadTest, TrackingOnAgainStartsAnEmptyHistory)
{
    startTracking();
    sampleThreeFrameDurations();

    m_pClient->onFpsTrackingActiveChanged(false);
    m_pClient->onFpsTrackingActiveChanged(true);

    ASSERT_NE(m_pClient->getFpsTracking()->getHistory(), nullptr);
    // The sample taken before the switch is neither kept nor carried over, and the frame counter
    // starts at 0 as well.
    EXPECT_EQ(m_pClient->getFpsTracking()->getHistory()->size(), 0u);
    EXPECT_EQ(m_pClient->getFpsTracking()->getHistory()->fpsCounter().frameCount(), 0u);
}

}  // namespace
