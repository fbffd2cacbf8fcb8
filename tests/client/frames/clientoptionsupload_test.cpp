// The game client's client-options upload: made when the login asks for option tracking, sent
// at the first session connection after that, dropped when tracking ends.

#include "config/clientoptionsuploader.h"
#include "framefixture.h"

#include "main/fakehttpserver.h"
#include "main/testwaits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ClientOptionsUploadTest : public marok::test::TFrameFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        // The server has to listen before the client is created, because its URL goes into the
        // client's configuration.
        m_server.setDefaultResponse({200, R"({"errorCode":0})", {}, 0, false});
        createClient("[URLS]\nfpsHistoryRecipient=" + m_server.url(QStringLiteral("/hardware")).toEncoded() + "\n");
    }

    // Waits for `count` requests, then for a marker request: one more that the client had set out
    // to post would have come before it.
    void expectRequests(int count)
    {
        // The count is the total since the server started, not since the last call. With a count
        // of 0 this wait returns at once, and the marker request alone proves that nothing was
        // sent.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return m_server.requests().size() >= count; }, marok::test::waitLimitMilliseconds()));
        EXPECT_EQ(m_server.requestsBeforeMarker(), count);
        EXPECT_EQ(m_server.requests().size(), count);
    }

    marok::test::TFakeHttpServer m_server;
};

TEST_F(ClientOptionsUploadTest, NothingIsSentWithoutOptionTracking)
{
    m_pClient->onGameSessionConnected();

    EXPECT_EQ(m_pClient->getClientOptionsUploader(), nullptr);
    expectRequests(0);
}

TEST_F(ClientOptionsUploadTest, TwoConnectionsMakeOnePost)
{
    m_pClient->onOptionsTrackingActiveChanged(true);
    ASSERT_NE(m_pClient->getClientOptionsUploader(), nullptr);

    m_pClient->onGameSessionConnected();
    // The first connection used up the pending upload, so the second one has nothing to send.
    m_pClient->onGameSessionConnected();

    expectRequests(1);
    EXPECT_EQ(m_server.requests()[0].path, "/hardware");
    const QJsonObject document = QJsonDocument::fromJson(m_server.requests()[0].body).object();
    EXPECT_EQ(document.value(QStringLiteral("dataType")).toInt(), 4);
    // The upload holds the options in their compressed form, so they must not change between the
    // post and this comparison.
    EXPECT_EQ(document.value(QStringLiteral("config")).toString().toUtf8(), m_pOptions->toCompressedBase64());
}

TEST_F(ClientOptionsUploadTest, TrackingOnAgainKeepsTheUploader)
{
    m_pClient->onOptionsTrackingActiveChanged(true);
    const auto pUploader = m_pClient->getClientOptionsUploader();

    m_pClient->onOptionsTrackingActiveChanged(true);

    // A new uploader would bring a new upload, as turning tracking off and on does in the next
    // test.
    EXPECT_EQ(m_pClient->getClientOptionsUploader(), pUploader);
}

TEST_F(ClientOptionsUploadTest, TrackingOffAndOnBetweenConnectionsMakesASecondPost)
{
    m_pClient->onOptionsTrackingActiveChanged(true);
    m_pClient->onGameSessionConnected();
    expectRequests(1);

    m_pClient->onOptionsTrackingActiveChanged(false);
    EXPECT_EQ(m_pClient->getClientOptionsUploader(), nullptr);
    // With the uploader gone a connection sends nothing, so the total stays at 1.
    m_pClient->onGameSessionConnected();
    expectRequests(1);

    m_pClient->onOptionsTrackingActiveChanged(true);
    m_pClient->onGameSessionConnected();
    expectRequests(2);
}

}  // namespace
