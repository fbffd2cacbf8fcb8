/*
 * Builds the friends objects of a session and ties them to the message queue. The steps depend on
 * each other: createStorages comes first, createProtocolMessageHandlers passes the current storage
 * to a new handler, and the two connect steps link whichever handler is set at that moment, one
 * for each direction.
 */
#include "friends/friendssessionpart.h"

#include "friends/friendsaccountsearchstorage.h"
#include "friends/friendsfriendliststorage.h"
#include "friends/friendsinvitestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "protocol/queuewiring.h"

namespace marok::friends {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TFriendsSessionPart::TFriendsSessionPart() = default;

TFriendsSessionPart::~TFriendsSessionPart() = default;

void TFriendsSessionPart::createStorages()
{
    m_pFriendsStorage = std::make_shared<TFriendsStorage>(std::make_shared<TFriendsFriendListStorage>(),
                                                          std::make_shared<TFriendsAccountSearchStorage>(),
                                                          std::make_shared<TFriendsInviteStorage>());
}

// The handler keeps the storage it is given here. Running createStorages again later leaves an
// existing handler on the old storage, so this step has to be repeated after it.
void TFriendsSessionPart::createProtocolMessageHandlers()
{
    m_pFriendsProtocolMessageHandler = std::make_shared<TFriendsProtocolMessageHandler>(m_pFriendsStorage);
}

void TFriendsSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pReceiver = requireBuilt(m_pFriendsProtocolMessageHandler, "m_pFriendsProtocolMessageHandler");
    using R = TFriendsProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedFriendSystemDataMessage, pReceiver, &R::handleFriendSystemDataMessage);
}

void TFriendsSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    connectSender(requireBuilt(m_pFriendsProtocolMessageHandler, "m_pFriendsProtocolMessageHandler"),
                  &TFriendsProtocolMessageHandler::sendFriendSystemAction, pQueue, &Q::sendFriendSystemAction);
}

// Only the pointer changes: existing connections stay with the previous handler, and
// m_pFriendsStorage is not matched to the storage the new handler uses.
void TFriendsSessionPart::setFriendsProtocolMessageHandler(
    std::shared_ptr<TFriendsProtocolMessageHandler> pFriendsProtocolMessageHandler)
{
    m_pFriendsProtocolMessageHandler = std::move(pFriendsProtocolMessageHandler);
}

}  // namespace marok::friends
