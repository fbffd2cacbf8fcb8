// The trades over a live session against the fake game server: the server's offers and the
// auction's reply arrive ciphered over loopback and fill the storages, and the player's requests
// reach the server as their bytes.
#include "kitappearances.h"
#include "kitsessionservices.h"
#include "livesession.h"
#include "tradebodies.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "main/testwaits.h"
#include "shared/clock/clockservice.h"
#include "shared/text/gametermtext.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace tradelive_test {

using namespace marok::test::tradebodies;
using marok::test::waitLimitMilliseconds;

// Runs one session against a fake game server and follows the trades in both directions. The
// server plays the scripted bodies after the login, the message handlers fill the storages, and
// the spies and storages are checked once the last body has arrived. Then the handlers' requests
// are sent, and the server's recorded frames are searched for their bytes. Everything moves
// through the event loop, so each stage has to be waited for before the next is checked.
const QString TRADE_SESSION_KEY = QStringLiteral("7ade-1a2y-session");
const QString TRADE_CHARACTER = QStringLiteral("Ayla");

// The order matters: the own offer comes before the partner's, because it would otherwise clear
// the partner's side, and the auction's reply is last, so its arrival shows that the earlier
// bodies have been handled.
QJsonArray tradeBodies()
{
    QJsonArray hex;
    for (const QByteArray& body : {npcOfferBody("Orvel", MAROK_COIN, QString()), tradeOfferBody(0x7d, "Ayla", 1),
                                   tradeOfferBody(0x7e, "Bob", 2), characterTradeBaseDataBody()})
        hex.append(QString::fromLatin1(body.toHex()));
    return hex;
}

TEST(TradeLive, TheServersOffersFillTheTradesAndThePlayersRequestsReachTheServer)
{
    marok::test::TGameSessionServices services;
    marok::test::useKitAppearances(services);
    marok::test::TFakeLoginGameServer server;
    // The modulus of the server's key pair is passed to the client through the meta info below, so
    // the pair has to be made before the session is initialized.
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    ASSERT_TRUE(server.start(
        QJsonObject{{"outcome", "success"},
                    {"scripted_bodies", tradeBodies()},
                    {"expect", QJsonObject{{"session_key", TRADE_SESSION_KEY}, {"character_name", TRADE_CHARACTER}}}}));
    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, TRADE_SESSION_KEY, TRADE_CHARACTER));
    const auto pNpcTrade = pSession->getNPCTradeProtocolMessageHandler();
    const auto pPlayerTrade = pSession->getPlayerTradeProtocolMessageHandler();
    const auto pAuction = pSession->getCharacterTradeProtocolMessageHandler();
    // The spies are attached before the connection is opened, so that no signal of the scripted
    // bodies is missed.
    QSignalSpy npcWidget(pNpcTrade.get(), &marok::trade::TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    QSignalSpy playerWidget(pPlayerTrade.get(),
                            &marok::trade::TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy auction(pSession->getCharacterTradeStorage().get(), &marok::trade::TCharacterTradeStorage::infoUpdated);
    pSession->connectToGameserver();
    pSession->start();
    // The timer drives the session's network work while the waits below spin the event loop.
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    ASSERT_TRUE(QTest::qWaitFor([&] { return auction.count() > 0; }, waitLimitMilliseconds()))
        << "the auction's reply is the last scripted body";

    EXPECT_EQ(npcWidget.count(), 1);
    const auto pNpcStorage = pSession->getNPCTradeStorage();
    EXPECT_EQ(pNpcStorage->getNPCName(), QStringLiteral("Orvel"));
    EXPECT_TRUE(pNpcStorage->hasTradeCurrency()) << "105 is an object-type currency";
    ASSERT_EQ(pNpcStorage->getTradableOffers().size(), 1u);
    // Two trade offers arrive, but the widget is requested once, for the own offer.
    EXPECT_EQ(playerWidget.count(), 1);
    EXPECT_EQ(pSession->getPlayerTradeStorage()->getPartnerName(), QStringLiteral("Bob"));
    // Two helms and the cumulative object in front of them make three.
    EXPECT_EQ(pSession->getPlayerTradeStorage()->getCounterOffer().size(), 3u);
    EXPECT_EQ(pSession->getCharacterTradeStorage()->getBaseData().vocationText,
              marok::uihelpers::vocationName(1, true));

    const auto pHelm = services.pAppearanceInstanceFactory->createObject(HELM, {},
                                                                         marok::appearances::TAnimationInfo{});
    // Becomes 7a 8200 00 0500 00 01: type 130 in little-endian order, a zero byte, the amount 5,
    // then the two flags in the order of the call.
    pNpcTrade->buyObject(pHelm, 5, false, true);
    pPlayerTrade->lookAtTradeObject(2, 1);
    pPlayerTrade->acceptTrade();
    pAuction->requestBaseData();
    // The auction's end goes before its minimum bid.
    marok::trade::TCharacterTradeAuctionConfiguration auctionConfiguration;
    auctionConfiguration.minimumBid = 5000;
    // On the wire 1700000000 is 00f15365 and the bid of 5000 starts with 8813, both little-endian,
    // so the expected body shows which of them is written first.
    auctionConfiguration.auctionEndTimestamp = 1700000000;
    pAuction->checkConfiguration(auctionConfiguration);
    pNpcTrade->closeNPCTrade();
    // EXPECT rather than ASSERT, so that a timeout still reaches the stop below; the recorded
    // frames are printed to show what did arrive.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return marok::test::serverSawBodies(
                server, {"7a82000005000001", "7e0102", "7f", "7600", "760200f1536588130000000000", "7c"});
        },
        waitLimitMilliseconds()))
        << QJsonDocument(server.events("frame")).toJson().constData();
    pSession->stop();
}

}  // namespace tradelive_test
