#include "trade/npctradeprotocolmessagehandler.h"

namespace marok::trade {

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pNPCTradeStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pNPCTradeStorage(std::move(pNPCTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(const marok::protobuf::protocol::GameserverMessageNPCOffer&)
{
    Q_EMIT requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerGoods&)
{
}

void TNPCTradeProtocolMessageHandler::handleResourceBalanceMessage(
    const marok::protobuf::protocol::GameserverMessageResourceBalance&)
{
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(
    const marok::protobuf::protocol::GameserverMessageCloseNPCTrade&)
{
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(const marok::protobuf::protocol::GameserverMessageDead&)
{
    Q_EMIT requestCloseNPCTradeWidget();
}

}  // namespace marok::trade
