#include "friends/friendsprotocolmessagehandler.h"

namespace marok::friends {

TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage,
                                                               QObject* pParent)
    : QObject(pParent)
    , m_pFriendsStorage(std::move(pFriendsStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(
    const marok::protobuf::protocol::GameserverMessageFriendSystemData&)
{
}

}  // namespace marok::friends
