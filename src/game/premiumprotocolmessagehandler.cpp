#include "game/premiumprotocolmessagehandler.h"

namespace marok::game {

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const marok::protobuf::protocol::GameserverMessagePlayerDataBasic&)
{
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const marok::protobuf::protocol::GameserverMessagePremiumTrigger&)
{
}

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

}  // namespace marok::game
