#include "creatures/vipprotocolmessagehandler.h"

namespace marok::creatures {

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage, QObject* pParent)
    : QObject(pParent)
    , m_pVipStorage(std::move(pVipStorage))
{
}

TVipProtocolMessageHandler::~TVipProtocolMessageHandler() = default;

void TVipProtocolMessageHandler::handleBuddyData(const marok::protobuf::protocol::GameserverMessageBuddyData&) { }

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const marok::protobuf::protocol::GameserverMessageBuddyStatusChange&)
{
}

void TVipProtocolMessageHandler::handleBuddyGroupData(const marok::protobuf::protocol::GameserverMessageBuddyGroupData&)
{
}

}  // namespace marok::creatures
