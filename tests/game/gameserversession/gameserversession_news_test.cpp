// Game news over loopback: the server's ShowGameNews reaches the session's news handler through
// the receive road, and the handler's read mark leaves as the client's bytes.
#include "livesession.h"

#include "fakeloginserver.h"
#include "main/testwaits.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsstorage.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace gameserversession_news_test {

using marok::test::waitLimitMilliseconds;

// Plays two scripted news messages to a live session and checks what comes out on either side. The
// first names a type the storage does not hold and must stay silent, so the one signal seen
// belongs to the second. The test then calls the handler directly and looks for the resulting
// frame among those the server logged.
const QString NEWS_SESSION_KEY = QStringLiteral("5be01d-news-session");
const QString NEWS_CHARACTER_NAME = QStringLiteral("Ayla");

TEST(GameserverGameSessionNews, ShowGameNewsArrivesAndTheReadMarkLeaves)
{
    marok::test::TFakeLoginGameServer server;
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    // ShowGameNews (152) of type NEW CUSTOMER, which the storage lacks, then of type REGULAR with
    // notification only.
    ASSERT_TRUE(server.start(QJsonObject{
        {"outcome", "success"},
        {"scripted_bodies", QJsonArray{"980200000000", "980000000001"}},
        {"expect", QJsonObject{{"session_key", NEWS_SESSION_KEY}, {"character_name", NEWS_CHARACTER_NAME}}}}));

    marok::test::TGameSessionServices services;
    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, NEWS_SESSION_KEY, NEWS_CHARACTER_NAME));
    pSession->setNewsStorage(std::make_shared<marok::news::TNewsStorage>(nullptr));
    const auto pNews = pSession->getNewsProtocolMessageHandler();
    ASSERT_NE(pNews, nullptr);
    // The spy has to exist before the session connects, or a signal raised early would go
    // uncounted.
    QSignalSpy shown(pNews.get(), &marok::news::TNewsProtocolMessageHandler::showGameNewsMessage);
    pSession->connectToGameserver();
    pSession->start();
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(shown.wait(waitLimitMilliseconds()));
    // wait returns at the first signal, so another 200 ms let a surplus one show up in the count.
    QTest::qWait(200);
    ASSERT_EQ(shown.count(), 1) << "the type the storage lacks is not pointed at";
    EXPECT_EQ(shown.at(0).at(0).toInt(), int(marok::news::REGULAR));
    EXPECT_TRUE(shown.at(0).at(1).toBool());

    // 4294967295 is 0xffffffff, the largest 32-bit value, so the four ff bytes show that the
    // number leaves unclipped; true becomes the final 01.
    pNews->markGameNewsAsRead(4294967295u, true);
    const auto readMarkArrived = [&server] { return server.frameBodies().contains(QStringLiteral("e0ffffffff01")); };
    EXPECT_TRUE(QTest::qWaitFor(readMarkArrived, waitLimitMilliseconds()));
    pSession->stop();
}

}  // namespace gameserversession_news_test
