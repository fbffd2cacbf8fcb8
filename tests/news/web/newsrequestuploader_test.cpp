// News from the web service on loopback: what is posted, the reply through the storage to the
// cache file and back after a restart, the limit of three sends, failures, the daily reset in
// Berlin time that makes the cache stale, and the viewed mark.
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "news/newsdiskioasync.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "shared/files/filesystemhelper.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace newsrequestuploader_test {

using namespace marok::news;
using marok::test::TFakeHttpResponse;
using marok::test::waitLimitMilliseconds;

// A named zone, not a fixed offset, lets daylight saving time apply: 11:00 on a June day here is
// 09:00 UTC.
QDateTime newsBerlinTime(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// The category counts match the three entries listed. One test replaces the text "maxeditdate": 5
// literally, so its spacing must stay as it is, or that replacement finds nothing and the edit
// date doesn't change.
const QByteArray NEWS_REPLY = R"({"errorCode": 0, "maxeditdate": 5, "idOfNewestReadEntry": 0,
    "categorycounts": {"GAME CONTENTS": 2, "SUPPORT": 1},
    "gamenews": [{"id": 10, "category": "GAME CONTENTS", "index": 0, "publishdate": 1780000000},
                 {"id": 11, "category": "GAME CONTENTS", "index": 1, "publishdate": 1780000000},
                 {"id": 12, "category": "SUPPORT", "index": 0, "publishdate": 1780000000}]})";

TFakeHttpResponse newsReply(const QByteArray& body)
{
    TFakeHttpResponse response;
    response.body = body;
    response.headers = {{"Content-Type", "application/json"}};
    return response;
}

class NewsRequestUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to listen first, since makeUploader below asks it for its URL.
        ASSERT_TRUE(m_server.listen());
        ASSERT_TRUE(m_base.isValid());
        m_server.setDefaultResponse(newsReply(NEWS_REPLY));
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
        ASSERT_TRUE(m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral(".")));
        // 11:00 is one hour past the daily reset at 10:00, so a cache stamped now stays fresh
        // until 10:00 the next day.
        m_pClock->setMilliseconds(newsBerlinTime(QDate(2026, 6, 10), QTime(11, 0)).toMSecsSinceEpoch());
        m_pUploader = makeUploader(m_pStorage);
    }

    // The storage is a parameter so that the restart test can pair a new one with the same server,
    // cache directory and clock.
    std::unique_ptr<TNewsRequestUploader> makeUploader(const std::shared_ptr<TNewsStorage>& pStorage)
    {
        return std::make_unique<TNewsRequestUploader>(std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                                                      m_server.url(QStringLiteral("/clientservices")),
                                                      m_pFileSystemHelper, m_pClock, pStorage);
    }

    // Posts the query and waits for its answer of either kind.
    void requestAndWait(const TNewsQuery& query)
    {
        // Both spies must exist before the request, because an answer from the cache is emitted
        // inside requestNews. A spy made later would miss it and the wait would time out. A failed
        // ASSERT here leaves only this helper, and the test itself goes on.
        QSignalSpy received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
        QSignalSpy failed(m_pUploader.get(), &TNewsRequestUploader::newsQueryFailed);
        m_pUploader->requestNews(query);
        ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() + failed.count() > 0; }, waitLimitMilliseconds()));
    }

    // Stores the standard reply as if it had been saved at the given time. The stamp is in whole
    // seconds, unlike the milliseconds the fake clock is set with.
    void writeCacheStampedAt(const QDateTime& stamp)
    {
        QJsonObject cache = QJsonDocument::fromJson(NEWS_REPLY).object();
        cache.insert(QStringLiteral("lastupdatetimestamp"), stamp.toSecsSinceEpoch());
        m_pFileSystemHelper->writeCompendium(QJsonDocument(cache));
    }

    marok::test::TFakeHttpServer m_server;
    QTemporaryDir m_base;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
    // Initialised from m_pClock, so it must stay below it. The uploader comes last and is
    // therefore destroyed first, while the server and the directory still exist.
    std::shared_ptr<TNewsStorage> m_pStorage = std::make_shared<TNewsStorage>(m_pClock);
    std::unique_ptr<TNewsRequestUploader> m_pUploader;
};

TEST_F(NewsRequestUploaderTest, FromTheWebThroughTheStorageToTheDiskAndBackAfterARestart)
{
    TNewsDiskIOAsync diskIO(m_pFileSystemHelper);
    // This connection and the next form the chain under test: the uploader's reply goes to the
    // storage, and the storage asks for it to be saved.
    QObject::connect(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
                     &TNewsStorage::mergeServerNewsData);
    // diskIO is also the context object, so the connection ends when it is destroyed, before the
    // storage of the fixture goes.
    QObject::connect(m_pStorage.get(), &TNewsStorage::startSavingNewsDataToDisk, &diskIO,
                     [&diskIO](std::shared_ptr<TNewsData> pData) { diskIO.saveNewsDataToDiskIfPossible(pData); });
    // requestAndWait has spies of its own, but they end with the call, and the entries are needed
    // here afterwards.
    QSignalSpy received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);

    requestAndWait(TNewsQuery{});
    ASSERT_EQ(m_server.requests().size(), 1);
    const marok::test::TFakeHttpRequest& request = m_server.requests().at(0);
    // The comparison is exact: QJsonObject writes its keys in sorted order, and the values are
    // those of a default TNewsQuery.
    EXPECT_EQ(request.body,
              QByteArray(R"({"count":0,"isreturner":false,"offset":0,"showrewardnews":false,"type":"news"})"));
    EXPECT_EQ(request.headers.value("content-type"), QByteArray("application/json"));
    EXPECT_EQ(request.headers.value("content-disposition"), QByteArray("form-data; name=\"metadata\""));
    ASSERT_EQ(received.count(), 1);
    const auto pData = received.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    ASSERT_EQ(pData->entries.size(), 3u);
    for (const auto& pEntry : pData->entries)
        EXPECT_FALSE(pEntry->isRead());
    EXPECT_EQ(m_pStorage->getEntryCount(), 3u);

    // Saving is asynchronous, so the file may only be read back once the pending work is done.
    diskIO.waitForPendingDiskIO();
    const QJsonObject written = m_pFileSystemHelper->readCompendium().object();
    // The stamp comes from the fake clock, not the system's, which is what makes the freshness
    // check further down predictable.
    EXPECT_EQ(written.value(QStringLiteral("lastupdatetimestamp")).toDouble(),
              double(m_pClock->currentDateTime().toSecsSinceEpoch()));

    // The restart.
    auto pRestarted = std::make_shared<TNewsStorage>(m_pClock);
    // A second object on the same directory stands for the new process. The file is all that it
    // shares with the first run.
    TNewsDiskIOAsync restartedDiskIO(m_pFileSystemHelper);
    // Attached before loading starts, and the wait below runs the event loop that delivers the
    // result.
    QSignalSpy loaded(&restartedDiskIO, &TNewsDiskIO::loadingNewsDataSucceeded);
    QObject::connect(&restartedDiskIO, &TNewsDiskIO::loadingNewsDataSucceeded, pRestarted.get(),
                     &TNewsStorage::mergeCachedNewsData);
    restartedDiskIO.loadNewsDataFromDiskIfPossible();
    ASSERT_TRUE(loaded.wait(waitLimitMilliseconds()));
    EXPECT_EQ(pRestarted->getEntryCount(), 3u);
    EXPECT_EQ(pRestarted->getCategoryCount(GAME_CONTENTS), 2);
    EXPECT_EQ(pRestarted->getCategoryCount(SUPPORT), 1);
    // The same entries were unread when they came from the server. Loaded from the cache, they
    // count as read.
    for (const auto& pEntry : pRestarted->getEntries(GAME_CONTENTS, 0, 2))
        EXPECT_TRUE(pEntry->isRead());

    // Before the next 10:00 in Berlin the default query is served from the cache.
    m_pUploader = makeUploader(pRestarted);
    QSignalSpy fromCache(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
    // The cache was stamped on 10 June at 11:00 and the next reset is 11 June at 10:00, so at
    // 09:59 it has one minute left.
    m_pClock->setMilliseconds(newsBerlinTime(QDate(2026, 6, 11), QTime(9, 59)).toMSecsSinceEpoch());
    m_pUploader->requestNews(TNewsQuery{});
    // Checked without running the event loop: the cached answer is delivered within the call.
    EXPECT_EQ(fromCache.count(), 1);
    // Gives a post that should not happen the time to reach the server before the requests are
    // counted.
    QTest::qWait(50);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(NewsRequestUploaderTest, AQueryIsSentThreeTimesUntilTheNewsChange)
{
    // The storage must see the replies, since a changed edit date there is what allows the used-up
    // query again.
    QObject::connect(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries, m_pStorage.get(),
                     &TNewsStorage::mergeServerNewsData);
    // The storage starts with edit date 5, the date the first round's replies carry, so those
    // replies don't count as a change.
    m_pStorage->mergeServerNewsData(parseNewsData(QJsonDocument::fromJson(NEWS_REPLY)));
    const TNewsQuery page{20, 10, false, false};
    const QString refusal = QStringLiteral(
                                "Didn't send news query with params (20, 10) (URL:%1) due to too many retries.")
                                .arg(m_server.url(QStringLiteral("/clientservices")).toDisplayString());
    // In the first round the storage and the replies have date 5, in the second both have 6. Each
    // round makes three sends of the page and one of the other query, which gives 2 * (3 + 1) = 8
    // posts.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const int postsBefore = m_server.requests().size();
        for (int send = 0; send < 3; ++send)
            requestAndWait(page);
        // Started after the three permitted sends, so what it holds belongs to the fourth attempt.
        marok::test::TMessageCapture capture;
        // Called directly because the expected result is a warning and no post, not an answer to
        // wait for.
        m_pUploader->requestNews(page);
        QTest::qWait(50);
        EXPECT_EQ(m_server.requests().size(), postsBefore + 3);
        EXPECT_TRUE(capture.messages(QtWarningMsg).contains(refusal))
            << capture.messages(QtWarningMsg).join('\n').toStdString();
        // A reply with another edit date opens every query again.
        m_server.setDefaultResponse(
            newsReply(QByteArray(NEWS_REPLY).replace("\"maxeditdate\": 5", "\"maxeditdate\": 6")));
        // A different query is needed here, since the page has used its three sends and could not
        // fetch the new date itself.
        requestAndWait(TNewsQuery{0, 0, true, false});
    }
    EXPECT_EQ(m_server.requests().size(), 8);
}

TEST_F(NewsRequestUploaderTest, TheDefaultQueryIsNeverRefused)
{
    // With news already stored, the replies bring no newer edit date that could explain why the
    // sends go on.
    m_pStorage->mergeServerNewsData(parseNewsData(QJsonDocument::fromJson(NEWS_REPLY)));
    // A cache file of garbage never serves: every default query posts.
    QFile cache(m_pFileSystemHelper->getCompendiumPath());
    ASSERT_TRUE(cache.open(QIODevice::WriteOnly));
    cache.write("garbage");
    // Closing writes the buffered text out, so the uploader finds the garbage when it looks for a
    // cache.
    cache.close();
    // Five sends exceed the limit of three that other queries have. Nothing here is connected to a
    // disk writer, so no reply replaces the garbage between them.
    for (int send = 0; send < 5; ++send)
        requestAndWait(TNewsQuery{});
    EXPECT_EQ(m_server.requests().size(), 5);
}

TEST_F(NewsRequestUploaderTest, FailuresEachGiveOneNewsQueryFailed)
{
    // Listening lets the system pick a free port. Once it is closed again, nothing accepts
    // connections there and the request is refused.
    QTcpServer closedPort;
    ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost));
    const quint16 port = closedPort.serverPort();
    closedPort.close();
    const struct
    {
        const char* name;
        QByteArray body;
        bool refused;
        // Null where the text of the failure isn't checked, only that it is signalled once.
        const char* expectedText;
    } failures[] = {
        {"error reply", R"({"errorCode": 3, "errorMessage": "busy"})", false, "busy"},
        {"unparsable reply", "<html>", false, nullptr},
        {"refused connection", "", true, nullptr},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        m_server.setDefaultResponse(newsReply(failure.body));
        if (failure.refused) {
            // The replacement stays in place for the rows that follow, so the refused connection
            // has to be the last one.
            m_pUploader = std::make_unique<TNewsRequestUploader>(
                std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                QUrl(QStringLiteral("http://127.0.0.1:%1/clientservices").arg(port)), m_pFileSystemHelper, m_pClock,
                m_pStorage);
        }
        // Created after the possible swap, so that the spies watch the uploader in use.
        QSignalSpy failed(m_pUploader.get(), &TNewsRequestUploader::newsQueryFailed);
        QSignalSpy received(m_pUploader.get(), &TNewsRequestUploader::receivedNewsEntries);
        // The same query is posted twice by the first uploader and once by the second, which keeps
        // it within three sends.
        m_pUploader->requestNews(TNewsQuery{5, 5, false, false});
        ASSERT_TRUE(failed.wait(waitLimitMilliseconds()));
        // A second failure or a late success would arrive during this pause and spoil the counts
        // below.
        QTest::qWait(50);
        EXPECT_EQ(failed.count(), 1);
        EXPECT_EQ(received.count(), 0);
        if (failure.expectedText != nullptr) {
            EXPECT_TRUE(failed.at(0).at(0).toString().contains(QLatin1String(failure.expectedText)));
        }
    }
}

// Berlin summer time; the cache is stale once a 10:00 lies between its stamp and now.
TEST_F(NewsRequestUploaderTest, TheCacheServesUntilTheNextDailyReset)
{
    const QDate today(2026, 6, 10);
    const QDate yesterday = today.addDays(-1);
    // What counts is whether a 10:00 was passed, not the age. From yesterday 09:00 to today 09:30
    // yesterday's reset lies between, so it posts. From yesterday 10:30 to today 09:30 there is
    // none, although 23 hours have gone by. In the last row one second is enough, because 10:00:00
    // itself already counts as passed.
    const struct
    {
        const char* name;
        QDateTime stamp;
        QDateTime now;
        bool posted;
    } cases[] = {
        {"yesterday 09:00 to today 11:00", newsBerlinTime(yesterday, QTime(9, 0)), newsBerlinTime(today, QTime(11, 0)),
         true},
        {"yesterday 09:00 to today 09:30", newsBerlinTime(yesterday, QTime(9, 0)), newsBerlinTime(today, QTime(9, 30)),
         true},
        {"yesterday 10:30 to today 09:30", newsBerlinTime(yesterday, QTime(10, 30)),
         newsBerlinTime(today, QTime(9, 30)), false},
        {"09:59:59 to 10:00:00", newsBerlinTime(today, QTime(9, 59, 59)), newsBerlinTime(today, QTime(10, 0)), true},
    };
    // A running total, since the server keeps the requests of the earlier rows.
    int posts = 0;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Overwrites the cache for each row. The replies are not saved in this test, so the stamp
        // is the one given here.
        writeCacheStampedAt(testCase.stamp);
        m_pClock->setMilliseconds(testCase.now.toMSecsSinceEpoch());
        // Works for both outcomes, because an answer from the cache is signalled like one from the
        // web.
        requestAndWait(TNewsQuery{});
        posts += testCase.posted ? 1 : 0;
        EXPECT_EQ(m_server.requests().size(), posts);
    }
}

TEST_F(NewsRequestUploaderTest, TheViewedMarkCarriesTheWholeId)
{
    TNewsViewsUploader views(std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                             m_server.url(QStringLiteral("/clientservices")));
    views.uploadNewsViewed(4294967295u);
    // The test watches the server's list of requests, as it listens to no signal of the uploader.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_server.requests().isEmpty(); }, waitLimitMilliseconds()));
    // The id must appear as a plain unsigned number, neither negative nor in exponent form.
    EXPECT_EQ(m_server.requests().at(0).body, QByteArray(R"({"type":"newsviewed","viewedid":4294967295})"));
}

}  // namespace newsrequestuploader_test
