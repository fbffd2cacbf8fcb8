#include "trade/charactertradeprotocolmessagehandler.h"

namespace marok::trade {

TCharacterTradeProtocolMessageHandler::TCharacterTradeProtocolMessageHandler(
    std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage, QObject* pParent)
    : QObject(pParent)
    , m_pCharacterTradeStorage(std::move(pCharacterTradeStorage))
{
}

TCharacterTradeProtocolMessageHandler::~TCharacterTradeProtocolMessageHandler() = default;

void TCharacterTradeProtocolMessageHandler::handleCharacterTradeConfigurationMessage(
    const marok::protobuf::protocol::GameserverMessageCharacterTradeConfiguration&)
{
}

}  // namespace marok::trade
