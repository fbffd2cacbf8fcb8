// The market over loopback: the fake game server logs the session in and sends the market's
// bodies; the session's own road fills the storage, and a browse action reaches the server.
#include "kitsessionservices.h"
#include "livesession.h"
#include "marketwire.h"

#include "appearances/appearanceinstancefactory.h"
#include "fakeloginserver.h"
#include "game/gameactionrouter.h"
#include "gameactions/marketactions.h"
#include "kitappearances.h"
#include "main/testwaits.h"
#include "market/marketprotocolmessagehandler.h"
#include "market/marketstorage.h"
#include "shared/clock/clockservice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace marketlive_test {

using namespace marok::test::marketwire;
using marok::test::waitLimitMilliseconds;

// The fake server is told to expect these two values and the client logs in with the same
// constants, so both ends agree by construction.
const QString SESSION_KEY = QStringLiteral("3a7c11-market-session");
const QString CHARACTER_NAME = QStringLiteral("Ayla");
// 140 is 0x008c, so it shows up as the bytes 8c 00 in a little-endian body.
constexpr quint16 CREATURE_PRODUCT = 140;

// The script for the fake server is JSON, which can't hold raw bytes, so each body goes in as
// lower-case hex.
QString hexOf(const QByteArray& body)
{
    return QString::fromLatin1(body.toHex());
}

TEST(MarketLive, TheServersMarketBodiesFillTheStorageAndABrowseReachesTheServer)
{
    marok::test::TFakeLoginGameServer server;
    const QString modulus = server.makeKeyPair();
    ASSERT_FALSE(modulus.isEmpty());
    // The order matters: the text message is last, so its arrival later tells the test that the
    // enter and browse bodies came before it.
    const QJsonArray bodies{
        hexOf(marketEnterBody(99, {{CREATURE_PRODUCT, 0, 7}, {KIT_UPGRADEABLE_BLADE, 2, 1}})),
        hexOf(marketBrowseBody(3, CREATURE_PRODUCT, {{1700000100, 1, 5, 7, "Bob"}, {1700000200, 2, 3, 9, "Ann"}},
                               {{1700000300, 3, 10, 12, "Cid"}})),
        hexOf(textMessageBody(42, "Your offer was created.")),
    };
    ASSERT_TRUE(server.start(
        QJsonObject{{"outcome", "success"},
                    {"scripted_bodies", bodies},
                    {"expect", QJsonObject{{"session_key", SESSION_KEY}, {"character_name", CHARACTER_NAME}}}}));

    // Declared before the session, so it is destroyed after the local session pointer.
    marok::test::TGameSessionServices services;
    marok::test::useKitAppearances(services);
    auto pSession = std::make_shared<marok::test::TLiveSession>(services, std::make_shared<::shared::TClockService>());
    pSession->initialize(marok::test::loopbackMetaInfo(server, modulus, SESSION_KEY, CHARACTER_NAME));
    const auto pStorage = pSession->getMarketStorage();
    const auto pHandler = pSession->getMarketProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    // A spy counts only what is emitted after it is built, so both are attached before the
    // connection starts.
    QSignalSpy opens(pHandler.get(), &marok::market::TMarketProtocolMessageHandler::requestOpenMarketDialog);
    QSignalSpy messages(pHandler.get(), &marok::market::TMarketProtocolMessageHandler::requestMarketMessageDialog);
    // A refused login or lost connection is reported with its own text, where otherwise just a
    // wait would run out. ADD_FAILURE doesn't end the test.
    QObject::connect(pSession.get(), &marok::game::IGameSession::connectionError, pSession.get(),
                     [](const QString& error) { ADD_FAILURE() << error.toStdString(); });
    pSession->connectToGameserver();
    pSession->start();
    // A QTimer fires only while an event loop runs, which QTest::qWaitFor provides. Declared after
    // the session, it is destroyed first.
    QTimer tick;
    marok::test::startNetworkTick(tick, *pSession);

    ASSERT_TRUE(server.waitForEvents("login", 1));
    ASSERT_TRUE(server.waitForTheClientToReadTheScript());
    // This waits for the last scripted body, so the checks below need no waits of their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return messages.count() == 1; }, waitLimitMilliseconds()));
    EXPECT_EQ(opens.count(), 1);
    EXPECT_EQ(pStorage->getActiveOfferCount(), 99);
    EXPECT_EQ(pStorage->getObjectCount(CREATURE_PRODUCT), 7u);
    EXPECT_EQ(pStorage->getObjectCount(KIT_UPGRADEABLE_BLADE, 2), 1u);
    ASSERT_EQ(pStorage->getMarketOffers().first.size(), 2u);
    // Bob comes first in the body, but Ann bids 9 against his 7 and buy offers are sorted by
    // falling price.
    EXPECT_EQ(pStorage->getMarketOffers().first[0].characterName, QStringLiteral("Ann"));
    EXPECT_EQ(pStorage->getMarketOffers().second.at(0).characterName, QStringLiteral("Cid"));
    EXPECT_EQ(messages[0][0].toString(), QStringLiteral("Your offer was created."));

    pSession->getGameActionRouter()->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionMarketBrowse>(CREATURE_PRODUCT, false, 0));
    // The expected frame is f5 for the browse, 03 for an item's offers and 8c 00 for type 140,
    // without a tier byte. The whole log is searched at each poll because other frames may stand
    // before it.
    const auto browseArrived = [&] {
        for (const QJsonValue& frame : server.events("frame"))
            if (frame.toObject().value("body").toString() == QStringLiteral("f5038c00"))
                return true;
        return false;
    };
    // On a timeout the frames that did arrive are printed, which tells a wrong body from one that
    // never came.
    EXPECT_TRUE(QTest::qWaitFor(browseArrived, waitLimitMilliseconds()))
        << QJsonDocument(server.events("frame")).toJson().constData();
    pSession->stop();
}

}  // namespace marketlive_test
