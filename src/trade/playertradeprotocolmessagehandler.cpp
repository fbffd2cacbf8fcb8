#include "trade/playertradeprotocolmessagehandler.h"

namespace marok::trade {

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pPlayerTradeStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pPlayerTradeStorage(std::move(pPlayerTradeStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(
    const marok::protobuf::protocol::GameserverMessageOwnOffer&)
{
    Q_EMIT requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(
    const marok::protobuf::protocol::GameserverMessageCounterOffer&)
{
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(
    const marok::protobuf::protocol::GameserverMessageCloseTrade&)
{
    Q_EMIT requestClosePlayerTradeWidget();
}

}  // namespace marok::trade
