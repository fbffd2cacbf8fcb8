// The trade handlers ask the sidebar to open their widget when a trade starts and to close it
// when the trade ends: an NPC's offer opens, its close or the character's death closes; the own
// offer of a player trade opens, the trade's close closes.
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "trade/npctradeprotocolmessagehandler.h"
#include "trade/npctradestorage.h"
#include "trade/playertradeprotocolmessagehandler.h"
#include "trade/playertradestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tradewidgetrequests_test {

using namespace marok::protobuf::protocol;
using marok::trade::TNPCTradeProtocolMessageHandler;
using marok::trade::TPlayerTradeProtocolMessageHandler;

TEST(TradeWidgetRequests, AnNpcOfferOpensAndItsCloseOrTheDeathCloses)
{
    TNPCTradeProtocolMessageHandler handler(std::make_shared<marok::trade::TNPCTradeStorage>(nullptr, nullptr, nullptr),
                                            nullptr, nullptr);
    QSignalSpy opened(&handler, &TNPCTradeProtocolMessageHandler::requestOpenNPCTradeWidget);
    QSignalSpy closed(&handler, &TNPCTradeProtocolMessageHandler::requestCloseNPCTradeWidget);

    handler.handleNPCOfferMessage(GameserverMessageNPCOffer());
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 0);
    handler.handleCloseNPCTradeMessage(GameserverMessageCloseNPCTrade());
    handler.handleDeadMessage(GameserverMessageDead());

    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(closed.count(), 2);
}

TEST(TradeWidgetRequests, TheOwnOfferOfAPlayerTradeOpensAndTheTradesCloseCloses)
{
    TPlayerTradeProtocolMessageHandler handler(std::make_shared<marok::trade::TPlayerTradeStorage>(), nullptr, nullptr);
    QSignalSpy opened(&handler, &TPlayerTradeProtocolMessageHandler::requestOpenPlayerTradeWidget);
    QSignalSpy closed(&handler, &TPlayerTradeProtocolMessageHandler::requestClosePlayerTradeWidget);

    handler.handleCounterOfferMessage(GameserverMessageCounterOffer());
    EXPECT_EQ(opened.count(), 0);
    handler.handleOwnOfferMessage(GameserverMessageOwnOffer());
    EXPECT_EQ(opened.count(), 1);
    handler.handleCloseTradeMessage(GameserverMessageCloseTrade());

    EXPECT_EQ(closed.count(), 1);
}

}  // namespace tradewidgetrequests_test
