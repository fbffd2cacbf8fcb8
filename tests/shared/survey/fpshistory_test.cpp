// The FPS counter, the history it is sampled into, the upload document and the controller
// that sends and empties the history.

#include "main/fakeclock.h"
#include "main/scopedtimezone.h"
#include "shared/survey/fpscounter.h"
#include "shared/survey/fpshistory.h"
#include "shared/survey/fpshistorycontroller.h"
#include "shared/survey/fpshistoryuploader.h"
#include "shared/survey/machineidentity.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <vector>

namespace {

using marok::test::TFakeClock;
using systemsurvey::TFPSCounter;
using systemsurvey::TFPSHistory;

// Records the documents and the addresses they are posted to instead of sending them.
class TRecordingSender : public ::shared::TJsonDocumentHttpPostSender
{
public:
    // Holds the vector by reference, so the vector must outlive the sender. The test can then read
    // the documents after giving the sender away.
    explicit TRecordingSender(std::vector<QJsonDocument>& posted)
        : m_posted(posted)
    {
    }

    void post(const QUrl& url, const QJsonDocument& document) override
    {
        urls.push_back(url);
        m_posted.push_back(document);
    }

    std::vector<QUrl> urls;

private:
    std::vector<QJsonDocument>& m_posted;
};

class FpsHistoryTest : public ::testing::Test
{
protected:
    // Starts one frame more than there are gaps, because the first frame has nothing before it. An
    // empty list thus leaves a single frame.
    void countFramesApart(std::initializer_list<qint64> gapsMilliseconds)
    {
        m_pCounter->startNewFrame();
        for (qint64 gap : gapsMilliseconds) {
            m_pClock->advanceMilliseconds(gap);
            m_pCounter->startNewFrame();
        }
    }

    // The counter and the history share this one clock, so advancing it moves both. The members
    // are initialised in this order, and the later ones need the earlier ones.
    std::shared_ptr<TFakeClock> m_pClock = std::make_shared<TFakeClock>(1000000);
    std::shared_ptr<TFPSCounter> m_pCounter = std::make_shared<TFPSCounter>(m_pClock);
    std::shared_ptr<TFPSHistory> m_pHistory = std::make_shared<TFPSHistory>(m_pCounter, m_pClock);
};

TEST_F(FpsHistoryTest, TheCounterKnowsTheShortestLongestAndAverageFrame)
{
    countFramesApart({10, 20, 30});

    EXPECT_EQ(m_pCounter->frameCount(), 4u);
    // The shortest frame gives the highest rate: 10 ms is 100 fps, and 30 ms is 33.3 fps.
    EXPECT_DOUBLE_EQ(m_pCounter->maximumFPS(), 100.0);
    EXPECT_DOUBLE_EQ(m_pCounter->minimumFPS(), 1000.0 / 30.0);
    // Three gaps over 60 ms make 20 ms a frame, hence 50. The mean of the three single rates would
    // be about 61.1 instead.
    EXPECT_DOUBLE_EQ(m_pCounter->averageFPS(), 50.0);
}

// One frame has no gap to measure, and the rates must come out as numbers near zero, not as a
// division by zero.
TEST_F(FpsHistoryTest, APeriodWithOneFrameHasNoAverageAndNoMinimum)
{
    countFramesApart({});

    EXPECT_EQ(m_pCounter->averageFPS(), 0.0);
    EXPECT_EQ(m_pCounter->minimumFPS(), 0.0);
    EXPECT_LT(m_pCounter->maximumFPS(), 1e-9);
}

TEST_F(FpsHistoryTest, SamplingStoresTheFiguresAndStartsANewPeriod)
{
    countFramesApart({10, 20, 30});

    // Takes the figures from the counter before it resets it, so the sample still shows 50 fps
    // while the counter is back at no frames.
    m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();

    ASSERT_EQ(m_pHistory->size(), 1u);
    EXPECT_DOUBLE_EQ(m_pHistory->samples()[0].averageFPS, 50.0);
    // Exact equality holds because the fake clock stands still between the sampling and this line.
    EXPECT_EQ(m_pHistory->samples()[0].timestamp, m_pClock->currentDateTime());
    EXPECT_EQ(m_pCounter->frameCount(), 0u);
}

TEST_F(FpsHistoryTest, TheDocumentCarriesItsKeysAndTheSampleTimeInLocalTime)
{
    // Local time whatever the machine's zone.
    m_pHistory->addSample(QDateTime(QDate(2024, 1, 31), QTime(13, 45, 7, 42), Qt::LocalTime));

    // The second argument is the renderer number, which the document carries unchanged. In the
    // time stamp a comma precedes the milliseconds, which are padded to three digits: 42 becomes
    // "042".
    const QJsonObject document = systemsurvey::TFPSHistoryToJsonConverter().convert(*m_pHistory, 3).object();

    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 1);
    EXPECT_EQ(document.value(QStringLiteral("clientID")).toString(), ::shared::machineIdentifier());
    EXPECT_EQ(document.value(QStringLiteral("renderer")).toInt(), 3);
    const QJsonArray samples = document.value(QStringLiteral("FPSHistory")).toArray();
    ASSERT_EQ(samples.size(), 1);
    EXPECT_EQ(samples[0].toObject().value(QStringLiteral("timeStamp")).toString(),
              QStringLiteral("2024-01-31 13:45:07,042"));
}

TEST_F(FpsHistoryTest, AClockSampleIsSentInTheLocalTimeOfTheZoneSet)
{
    // Five and a half hours east of UTC, without daylight saving.
    marok::test::TScopedTimeZone zone("Asia/Kolkata");
    // 08:15:07.042 UTC plus 5:30 is 13:45:07.042 in the zone set above. That zone has to be in
    // force before the sample is taken and converted.
    m_pClock->setMilliseconds(QDateTime(QDate(2024, 1, 31), QTime(8, 15, 7, 42), Qt::UTC).toMSecsSinceEpoch());
    m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();

    const QJsonObject sample = systemsurvey::TFPSHistoryToJsonConverter()
                                   .convert(*m_pHistory, 0)
                                   .object()
                                   .value(QStringLiteral("FPSHistory"))
                                   .toArray()[0]
                                   .toObject();

    EXPECT_EQ(sample.value(QStringLiteral("timeStamp")).toString(), QStringLiteral("2024-01-31 13:45:07,042"));
}

// Nanoseconds are needed here: in whole milliseconds both frames would last 17 ms and could not be
// told apart.
struct TRoundingCase
{
    qint64 frameNanoseconds;
    int sent;
};

// 1e9 / 16806722 lies just above 59.5 and is sent as 60, while 1e9 / 16809548 lies just below
// 59.49 and is sent as 59.
TEST_F(FpsHistoryTest, RatesAreSentRoundedHalfUp)
{
    // 59.5 fps is 16806722.69 ns a frame; 59.49 fps 16809547.82 ns.
    for (const TRoundingCase& testCase : {TRoundingCase{16806722, 60}, TRoundingCase{16809548, 59}}) {
        // Drops the frames of the previous pass, so that the single gap of this pass determines
        // the rate. The average and the maximum are then the same figure.
        m_pCounter->reset();
        m_pCounter->startNewFrame();
        m_pClock->advanceNanoseconds(testCase.frameNanoseconds);
        m_pCounter->startNewFrame();
        // Leaves this pass's sample as the first in the array, which is the one read below.
        m_pHistory->clear();
        m_pHistory->addSample(m_pClock->currentDateTime());

        const QJsonObject sample = systemsurvey::TFPSHistoryToJsonConverter()
                                       .convert(*m_pHistory, 0)
                                       .object()
                                       .value(QStringLiteral("FPSHistory"))
                                       .toArray()[0]
                                       .toObject();

        EXPECT_EQ(sample.value(QStringLiteral("averageFPS")).toInt(), testCase.sent) << testCase.frameNanoseconds;
        EXPECT_EQ(sample.value(QStringLiteral("maxFPS")).toInt(), testCase.sent) << testCase.frameNanoseconds;
    }
}

TEST_F(FpsHistoryTest, TheControllerSendsOnlyAHistoryWithSamplesAndEmptiesIt)
{
    // Declared before the objects that end up holding the sender, so it is destroyed after them.
    std::vector<QJsonDocument> posted;
    auto pSender = std::make_unique<TRecordingSender>(posted);
    // Taken before the pointer is moved into the uploader. The move changes the owner but not the
    // object's address, so the reference stays valid while the uploader lives.
    TRecordingSender& sender = *pSender;
    const QUrl target(QStringLiteral("https://fps.example.invalid/receiver"));
    auto pUploader = std::make_shared<systemsurvey::TFPSHistoryUploader>(
        target, std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(), std::move(pSender));
    systemsurvey::TFPSHistoryController controller(pUploader, m_pHistory, 2);

    // With no samples there is nothing to send, so no document may be posted.
    controller.uploadHistoryAndClearIt();
    EXPECT_TRUE(posted.empty());

    // No frame was counted before either call, yet each adds a sample: what counts for the upload
    // is the number of samples, not their rates.
    m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    m_pHistory->sampleCurrentFPSInformationAndClearFPSCounter();
    controller.uploadHistoryAndClearIt();

    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(sender.urls, std::vector<QUrl>{target});
    EXPECT_EQ(posted[0].object().value(QStringLiteral("FPSHistory")).toArray().size(), 2);
    // This is the 2 given to the controller, passed on through the uploader and the converter.
    EXPECT_EQ(posted[0].object().value(QStringLiteral("renderer")).toInt(), 2);
    EXPECT_EQ(m_pHistory->size(), 0u);
}

}  // namespace
