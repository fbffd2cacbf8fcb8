#include "creatures/unjustifiedpointsprotocolmessagehandler.h"

namespace marok::creatures {

TUnjustifiedPointsProtocolMessageHandler::TUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsStorage> pUnjustifiedPointsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pUnjustifiedPointsStorage(std::move(pUnjustifiedPointsStorage))
{
}

TUnjustifiedPointsProtocolMessageHandler::~TUnjustifiedPointsProtocolMessageHandler() = default;

void TUnjustifiedPointsProtocolMessageHandler::handleUnjustifiedPoints(
    const marok::protobuf::protocol::GameserverMessageUnjustifiedPoints&)
{
}

void TUnjustifiedPointsProtocolMessageHandler::handlePvpSituations(
    const marok::protobuf::protocol::GameserverMessagePvpSituations&)
{
}

}  // namespace marok::creatures
