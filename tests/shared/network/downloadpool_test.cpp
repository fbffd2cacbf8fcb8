/*
 * Runs the download pool against a fake HTTP server on the local machine. In the first group the
 * server holds its answers until a test releases them, which fixes how many downloads run, which
 * wait and in what order they end; the fixture records each success or failure as a line of text.
 * The second group sends one document per row through a pool of its own and checks which
 * redirects, statuses, sizes and encodings are accepted. Refusals and cancellations are reported
 * within the call, while answers from the server arrive only when the event loop runs.
 */
#include "main/fakehttpserver.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "shared/network/downloadpool.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::test::TFakeHttpResponse;
using marok::test::TFakeHttpServer;
using marok::test::waitLimitMilliseconds;

// A pool on a fake server whose requests wait until the test releases them, with a record of
// every outcome in the order the pool reported them.
class DownloadPoolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // If listening fails, the fatal assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(m_server.listen());
        TFakeHttpResponse heldResponse;
        // By default a request is recorded but not answered, so a download stays running until
        // `release` names its path.
        heldResponse.hold = true;
        m_server.setDefaultResponse(heldResponse);
        QObject::connect(&m_pool, &shared::TDownloadPool::success, [this](const QUrl& url, const QByteArray& data) {
            m_outcomes.append(path(url) + " ok " + data);
        });
        QObject::connect(&m_pool, &shared::TDownloadPool::failed,
                         [this](const QUrl& url, QNetworkReply::NetworkError code, const QString&) {
                             m_outcomes.append(path(url) + " failed " + QByteArray::number(code));
                         });
    }

    // The inverse of the static `path` below: tests write short paths, and outcomes are recorded
    // by path, because the server's port is not known beforehand.
    QUrl url(const char* path) const { return m_server.url(QString::fromLatin1(path)); }
    static QByteArray path(const QUrl& url) { return url.path().toLatin1(); }

    bool waitForRequests(int count)
    {
        // Runs the event loop until enough requests have arrived. More than `count` also satisfies
        // it, so tests that need an exact number check it themselves.
        return QTest::qWaitFor([&] { return m_server.requests().size() >= count; }, waitLimitMilliseconds());
    }
    bool waitForOutcomes(int count)
    {
        // Counts successes and failures alike.
        return QTest::qWaitFor([&] { return m_outcomes.size() >= count; }, waitLimitMilliseconds());
    }
    // Answers the held request of `path` with its path as body.
    void release(const char* path)
    {
        TFakeHttpResponse response;
        response.body = path;
        // The answer is set before the request is let go, so that the held request gets this body.
        // A request that arrives only later is answered from it directly.
        m_server.setResponse(path, response);
        m_server.releaseHeldRequests(path);
    }

    // Declared before the pool, so it is destroyed after it and the pool never outlives the server
    // it talks to.
    TFakeHttpServer m_server;
    // Two downloads at a time, unless a test sets another limit. The pool takes ownership of the
    // network access wrapper.
    shared::TDownloadPool m_pool{2, std::make_unique<shared::QNetworkAccessManagerWrapper>()};
    QList<QByteArray> m_outcomes;
};

TEST_F(DownloadPoolTest, RunsAtMostTheLimitAndStartsWaitingUrlsInOrder)
{
    for (const char* path : {"/1", "/2", "/3", "/4", "/5"})
        m_pool.download(url(path));
    // Both counts are right as soon as the calls return, before the event loop has run.
    EXPECT_EQ(m_pool.numberOfRunningDownloads(), 2);
    // Pending includes the running ones: two running and three waiting make five.
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 5);
    ASSERT_TRUE(waitForRequests(2));
    // Leaves time for a third request that must not come.
    QTest::qWait(50);
    ASSERT_EQ(m_server.requests().size(), 2) << "a third request went out while two were running";
    const QList<QByteArray> firstTwo = m_server.requestedPaths();
    // Compared as sets, because two requests sent at the same time may arrive in either order.
    EXPECT_EQ(QSet<QByteArray>({"/1", "/2"}), QSet<QByteArray>(firstTwo.begin(), firstTwo.end()));

    // The second download ends first. Its slot goes to "/3", the longest waiting, although "/1" is
    // still running.
    release("/2");
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(m_server.requestedPaths().at(2), "/3");
    EXPECT_EQ(m_pool.numberOfRunningDownloads(), 2);
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 4);

    for (const char* path : {"/1", "/3", "/4"}) {
        release(path);
        // Waiting for each outcome before the next release fixes the order of the record compared
        // below.
        ASSERT_TRUE(waitForOutcomes(m_outcomes.size() + 1));
    }
    release("/5");
    ASSERT_TRUE(waitForOutcomes(5));
    EXPECT_EQ(m_server.requestedPaths().mid(2), (QList<QByteArray>{"/3", "/4", "/5"}));
    EXPECT_EQ(m_outcomes, (QList<QByteArray>{"/2 ok /2", "/1 ok /1", "/3 ok /3", "/4 ok /4", "/5 ok /5"}));
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 0);
}

TEST_F(DownloadPoolTest, PriorityMovesAWaitingUrlToTheFront)
{
    // With one slot "/a" runs at once, and the other two form a queue whose order can be observed.
    m_pool.setMaximumParallelDownloads(1);
    for (const char* path : {"/a", "/b", "/c"})
        m_pool.download(url(path));
    // The queue "/b", "/c" becomes "/c", "/b".
    m_pool.downloadWithPriority(url("/c"));
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 3);  // moved, not added twice
    ASSERT_TRUE(waitForRequests(1));
    release("/a");
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(m_server.requestedPaths().at(1), "/c");

    // `download` of a waiting URL sends it to the back again.
    m_pool.download(url("/d"));
    // While "/c" runs, the queue is "/b", "/d"; asking for "/b" again makes it "/d", "/b", so "/d"
    // is next.
    m_pool.download(url("/b"));
    release("/c");
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(m_server.requestedPaths().at(2), "/d");
}

TEST_F(DownloadPoolTest, RunningUrlIsNeitherQueuedNorRestarted)
{
    m_pool.download(url("/same"));
    // The URL is already running, so this call and the one with priority add nothing to the queue.
    // One answer serves all three calls.
    m_pool.download(url("/same"));
    m_pool.downloadWithPriority(url("/same"));
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 1);
    ASSERT_TRUE(waitForRequests(1));
    release("/same");
    ASSERT_TRUE(waitForOutcomes(1));
    QTest::qWait(50);  // room for a second request or outcome that must not come
    EXPECT_EQ(m_outcomes, QList<QByteArray>{"/same ok /same"});
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(DownloadPoolTest, UnusableUrlsFailAtOnceWithoutTouchingTheQueue)
{
    struct Case
    {
        const char* url;
        QNetworkReply::NetworkError code;
    };
    // The first three are no absolute URL and count as invalid. The others are well formed but
    // refused by scheme or host: plain http is accepted for the loopback address of the fake
    // server, but not for another host.
    const Case cases[] = {
        {"no url at all %%", QNetworkReply::ProtocolInvalidOperationError},
        {"images/relative.png", QNetworkReply::ProtocolInvalidOperationError},
        {"", QNetworkReply::ProtocolInvalidOperationError},
        {"http://images.marok.invalid/a.png", QNetworkReply::ProtocolUnknownError},
        {"file:///etc/hostname", QNetworkReply::ProtocolUnknownError},
        {"ftp://127.0.0.1/a.png", QNetworkReply::ProtocolUnknownError},
    };
    // A limit of zero keeps "/waiting" in the queue, so the count must stay at 1 through all rows,
    // and no request may reach the server.
    m_pool.setMaximumParallelDownloads(0);
    m_pool.download(url("/waiting"));
    for (const Case& testCase : cases) {
        for (bool withPriority : {false, true}) {
            SCOPED_TRACE(std::string(testCase.url) + (withPriority ? " with priority" : ""));
            QSignalSpy failedSpy(&m_pool, &shared::TDownloadPool::failed);
            const QUrl badUrl(QString::fromLatin1(testCase.url));
            withPriority ? m_pool.downloadWithPriority(badUrl) : m_pool.download(badUrl);
            // No event loop has run since the call, so the signal was emitted from within it.
            ASSERT_EQ(failedSpy.size(), 1);
            // The signal carries the URL, the error code and the error text, in this order.
            EXPECT_EQ(failedSpy.first().at(1).value<QNetworkReply::NetworkError>(), testCase.code);
            if (testCase.code == QNetworkReply::ProtocolInvalidOperationError) {
                EXPECT_EQ(failedSpy.first().at(2).toString(), QStringLiteral("Invalid URL"));
            }
            EXPECT_EQ(m_pool.numberOfPendingDownloads(), 1);
        }
    }
    EXPECT_TRUE(m_server.requests().isEmpty());
}

// Documents that come with the client (qrc:) or lie on this machine (file:) only for a consumer
// that asks for them; other schemes and plain http elsewhere stay refused.
TEST_F(DownloadPoolTest, LocalDocumentsOnlyWhenAllowed)
{
    // Holds the file until the end of the test; its destructor deletes the directory.
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    QFile file(directory.filePath(QStringLiteral("hints.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("local");
    // Closed before the download, so that the written data are in the file when the pool reads it.
    file.close();
    const QUrl localUrl = QUrl::fromLocalFile(file.fileName());

    m_pool.download(localUrl);
    // The refusal is already recorded when `download` returns, so there is nothing to wait for.
    ASSERT_EQ(m_outcomes.size(), 1);
    EXPECT_EQ(m_outcomes.last(), path(localUrl) + " failed " + QByteArray::number(QNetworkReply::ProtocolUnknownError));

    m_pool.setLocalDocumentsAllowed(true);
    m_pool.download(localUrl);
    // An allowed file is read asynchronously, like a document from the network, so this outcome
    // has to be waited for.
    ASSERT_TRUE(waitForOutcomes(2));
    EXPECT_EQ(m_outcomes.last(), path(localUrl) + " ok local");
    for (const char* refused : {"ftp://127.0.0.1/a.png", "http://images.marok.invalid/a.png"}) {
        SCOPED_TRACE(refused);
        const int before = m_outcomes.size();
        m_pool.download(QUrl(QString::fromLatin1(refused)));
        ASSERT_EQ(m_outcomes.size(), before + 1);
        EXPECT_TRUE(m_outcomes.last().endsWith(" failed " + QByteArray::number(QNetworkReply::ProtocolUnknownError)));
    }
}

TEST_F(DownloadPoolTest, LimitZeroKeepsUrlsWaitingUntilRaised)
{
    m_pool.setMaximumParallelDownloads(0);
    for (const char* path : {"/1", "/2", "/3", "/4"})
        m_pool.download(url(path));
    EXPECT_EQ(m_pool.numberOfRunningDownloads(), 0);
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 4);

    // Raising the limit starts waiting downloads at once: three of the four run. The pending count
    // stays at four, since it includes them.
    m_pool.setMaximumParallelDownloads(3);
    EXPECT_EQ(m_pool.getMaximumParallelDownloads(), 3);
    EXPECT_EQ(m_pool.numberOfRunningDownloads(), 3);
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 4);
    ASSERT_TRUE(waitForRequests(3));
}

TEST_F(DownloadPoolTest, CancelReportsOnceAndFreesTheSlot)
{
    m_pool.setMaximumParallelDownloads(1);
    m_pool.download(url("/running"));
    m_pool.download(url("/waiting"));
    m_pool.download(url("/next"));
    ASSERT_TRUE(waitForRequests(1));

    // A waiting URL is taken out of the queue: of one running and two waiting downloads, two
    // remain.
    m_pool.cancel(url("/waiting"));
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 2);
    // Cancelling the running download frees the only slot, which "/next" then takes.
    m_pool.cancel(url("/running"));
    // A URL the pool does not know is ignored and leaves no outcome.
    m_pool.cancel(url("/never-requested"));
    const QByteArray cancelled = QByteArray::number(QNetworkReply::OperationCanceledError);
    // Both failures were reported inside `cancel`, in the order of the calls.
    EXPECT_EQ(m_outcomes, (QList<QByteArray>{"/waiting failed " + cancelled, "/running failed " + cancelled}));

    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(m_server.requestedPaths().at(1), "/next");
    release("/next");
    ASSERT_TRUE(waitForOutcomes(3));
    EXPECT_EQ(m_outcomes.last(), "/next ok /next");
    EXPECT_EQ(m_outcomes.size(), 3) << "the aborted reply must not report a second outcome";
}

TEST_F(DownloadPoolTest, SilentServerTimesOutAndThePoolGoesOn)
{
    m_pool.setMaximumParallelDownloads(1);
    // In milliseconds. The request for "/silent" gets the held default answer, so no data arrive
    // and the transfer is aborted after this time.
    m_pool.setTransferTimeout(300);
    TFakeHttpResponse answered;
    answered.body = "data";
    m_server.setResponse("/answered", answered);
    m_pool.download(url("/silent"));
    m_pool.download(url("/answered"));

    ASSERT_TRUE(waitForOutcomes(2));
    // A timeout carries the same code as a cancelled download, so a consumer cannot tell the two
    // apart by the code. The slot is freed as well, and "/answered" goes through.
    EXPECT_EQ(m_outcomes,
              (QList<QByteArray>{"/silent failed " + QByteArray::number(QNetworkReply::OperationCanceledError),
                                 "/answered ok data"}));
}

TEST_F(DownloadPoolTest, HttpErrorIsReportedOnceWithItsCode)
{
    TFakeHttpResponse notFound;
    notFound.status = 404;
    notFound.body = "missing";
    // Replaces the held default, so the request is answered as soon as it arrives.
    m_server.setDefaultResponse(notFound);
    m_pool.download(url("/gone.png"));
    ASSERT_TRUE(waitForOutcomes(1));
    QTest::qWait(50);  // room for a second outcome that must not come
    EXPECT_EQ(m_outcomes,
              QList<QByteArray>{"/gone.png failed " + QByteArray::number(QNetworkReply::ContentNotFoundError)});
    EXPECT_EQ(m_pool.numberOfPendingDownloads(), 0);
}

TEST_F(DownloadPoolTest, SuccessCarriesTheBodyAndProgress)
{
    TFakeHttpResponse image;
    // 64 KiB, so that the body may arrive in several parts.
    image.body = QByteArray(64 * 1024, 'x');
    m_server.setDefaultResponse(image);
    QSignalSpy progressSpy(&m_pool, &shared::TDownloadPool::progress);
    QSignalSpy successSpy(&m_pool, &shared::TDownloadPool::success);
    m_pool.download(url("/image.png"));
    // The success cannot have been emitted before this wait, because the answer needs the event
    // loop to arrive.
    ASSERT_TRUE(successSpy.wait(waitLimitMilliseconds()));
    EXPECT_EQ(successSpy.first().at(0).toUrl(), url("/image.png"));
    EXPECT_EQ(successSpy.first().at(1).toByteArray(), image.body);
    ASSERT_FALSE(progressSpy.isEmpty());
    EXPECT_EQ(progressSpy.last().at(0).toUrl(), url("/image.png"));
    // The last progress signal must give the full size of the body as the number of bytes
    // received.
    EXPECT_EQ(progressSpy.last().at(1).toLongLong(), image.body.size());
}

}  // namespace

namespace {

// What one answer of the server makes of a download: a redirect passes the rule of a first
// address or is not followed, only the status 200 is a document, and a document larger than the
// limit, as it came or inflated, is refused.
struct TAnswerCase
{
    // Also the name of the test, so only letters and digits may be used.
    const char* name;
    TFakeHttpResponse response;
    // "ok <body>" or "failed <code>".
    QByteArray outcome;
    // A line the pool logged, if any.
    QString warning;
};

// In bytes. The rows lie right at the edge: 4096 are accepted and 4097 refused.
constexpr qint64 ANSWER_LIMIT = 4096;

TFakeHttpResponse answerWith(int status, const QByteArray& body, QList<QPair<QByteArray, QByteArray>> headers = {})
{
    TFakeHttpResponse response;
    response.status = status;
    response.body = body;
    response.headers = std::move(headers);
    return response;
}

class DownloadPoolAnswer : public ::testing::TestWithParam<TAnswerCase>
{
};

TEST_P(DownloadPoolAnswer, EndsAsTheRuleSays)
{
    // Declared before the pool, so the pool is destroyed first, while the server still exists.
    TFakeHttpServer server;
    ASSERT_TRUE(server.listen());
    server.setResponse("/document", GetParam().response);
    // The target of the redirect that stays on the loopback host.
    server.setResponse("/elsewhere", answerWith(200, "moved document"));
    shared::TDownloadPool pool(1, std::make_unique<shared::QNetworkAccessManagerWrapper>());
    pool.setAnswerLimit(ANSWER_LIMIT);
    QList<QByteArray> outcomes;
    QObject::connect(&pool, &shared::TDownloadPool::success,
                     [&outcomes](const QUrl&, const QByteArray& data) { outcomes.append("ok " + data); });
    QObject::connect(&pool, &shared::TDownloadPool::failed,
                     [&outcomes](const QUrl&, QNetworkReply::NetworkError code, const QString&) {
                         outcomes.append("failed " + QByteArray::number(code));
                     });
    // Set up before the download starts, so that no warning of the pool is missed.
    marok::test::TMessageCapture capture;
    pool.download(server.url(QStringLiteral("/document")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !outcomes.isEmpty(); }, waitLimitMilliseconds()));
    QByteArray outcome = GetParam().outcome;
    // The server's port is known only at run time, so the rows write "<port>" in its place.
    outcome.replace("<port>", QByteArray::number(server.port()));
    // The comparison with a list of one also fails when a download has reported both a success and
    // a failure.
    EXPECT_EQ(outcomes, QList<QByteArray>{outcome});
    if (!GetParam().warning.isEmpty()) {
        const QString warning = QString(GetParam().warning).replace("<port>", QString::number(server.port()));
        // The expected text may be just a part of the line, but exactly one warning has to contain
        // it. Rows without a text do not check the log.
        EXPECT_EQ(capture.warnings().filter(warning).size(), 1) << capture.warnings().join('\n').toStdString();
    }
}

// One byte over the limit. Repeated characters compress to far less than 4096 bytes, so its gzip
// form passes as received and can be refused only by its inflated size.
const QByteArray LARGE_DOCUMENT(ANSWER_LIMIT + 1, 'x');

// The limit applies to the document as the consumer gets it: 4096 compressed bytes of 'y' are
// accepted, while 4097 of 'x' fail whether sent plain or compressed. Status 203 is a success in
// HTTP terms but is refused here, because only 200 counts. The cut row keeps the first 20 bytes of
// an intact gzip stream, so it is reported as ending too early and not as damaged.
INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadPoolAnswer,
    ::testing::Values(
        TAnswerCase{"RedirectToPlainHttpElsewhere",
                    answerWith(302, {}, {{"Location", "http://elsewhere.invalid/document"}}),
                    "failed " + QByteArray::number(QNetworkReply::InsecureRedirectError),
                    "'http://127.0.0.1:<port>/document' redirects to 'http://elsewhere.invalid/document': only https "
                    "addresses are allowed"},
        // Qt refuses a redirect to another scheme itself.
        TAnswerCase{"RedirectToFile",
                    answerWith(302, {}, {{"Location", "file:///etc/passwd"}}),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolUnknownError),
                    {}},
        TAnswerCase{
            "RedirectOnTheLoopbackHost", answerWith(302, {}, {{"Location", "/elsewhere"}}), "ok moved document", {}},
        TAnswerCase{"StatusOtherThan200", answerWith(203, "a document of someone else"),
                    "failed " + QByteArray::number(QNetworkReply::UnknownContentError),
                    "has the HTTP status 203, not 200"},
        TAnswerCase{"NotFound", answerWith(404, "missing"),
                    "failed " + QByteArray::number(QNetworkReply::ContentNotFoundError), "has the HTTP status 404"},
        TAnswerCase{"LargerThanTheLimit", answerWith(200, LARGE_DOCUMENT),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolFailure),
                    "is larger than the 4,096 bytes the client reads of it"},
        TAnswerCase{
            "CompressedWithinTheLimit",
            answerWith(200, marok::test::gzipCompressed(QByteArray(ANSWER_LIMIT, 'y')), {{"Content-Encoding", "gzip"}}),
            "ok " + QByteArray(ANSWER_LIMIT, 'y'),
            {}},
        TAnswerCase{"InflatedLargerThanTheLimit",
                    answerWith(200, marok::test::gzipCompressed(LARGE_DOCUMENT), {{"Content-Encoding", "gzip"}}),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolFailure),
                    "is larger than the 4,096 bytes the client reads of it"},
        TAnswerCase{"DamagedCompressedData", answerWith(200, "not gzip at all", {{"Content-Encoding", "gzip"}}),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolFailure), "its compressed data are damaged"},
        TAnswerCase{"CutCompressedData",
                    answerWith(200, marok::test::gzipCompressed(QByteArray(ANSWER_LIMIT, 'y')).left(20),
                               {{"Content-Encoding", "gzip"}}),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolFailure), "end before their end"},
        TAnswerCase{"UnknownEncoding", answerWith(200, "data", {{"Content-Encoding", "br"}}),
                    "failed " + QByteArray::number(QNetworkReply::ProtocolFailure),
                    "its content encoding 'br' is none the client reads"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
