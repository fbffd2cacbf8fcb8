/*
 * Builds one session's chat in steps and wires it up: the storages first, then the message
 * handler, the overlay and the game-action objects that are handed those storages, and the signal
 * connections once both ends exist. Server messages run from the queue into the protocol message
 * handler; the player's requests run from the game-action handler back into the queue. All members
 * start empty, and a step passes on whatever pointer stands in a member at that moment, so a step
 * run too early hands out empty ones.
 */
#include "chat/chatsessionpart.h"

#include "chat/chatchannelstorage.h"
#include "chat/chatgameactionhandler.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatprotocolmessagehandler.h"
#include "chat/clientchatentryfactory.h"
#include "chat/genericchatgameactionprovider.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/textstorage.h"
#include "creatures/creaturestorage.h"
#include "protocol/queuewiring.h"

namespace marok::chat {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;

TChatSessionPart::TChatSessionPart(TServices services)
    : m_services(std::move(services))
{
}

TChatSessionPart::~TChatSessionPart() = default;

// Has to run before the other create steps, which copy both pointers. The bubble and queue limits
// are constants of the class, while the backlog length comes from the caller.
void TChatSessionPart::createStorages(quint32 maxChatBacklogLength)
{
    m_pTextStorage = std::make_shared<TTextStorage>(m_services.pClockService, MAXIMUM_NUMBER_OF_SPEECH_BUBBLES,
                                                    TEXT_MESSAGE_QUEUE_LENGTH);
    // The entry factory is handed straight to the channel storage, and this class keeps no pointer
    // of its own to it.
    m_pChatChannelStorage = std::make_shared<TChatChannelStorage>(
        maxChatBacklogLength, std::make_shared<TClientChatEntryFactory>(m_services.pClockService));
}

void TChatSessionPart::connectStorages(marok::creatures::TCreatureStorage& creatureStorage)
{
    // Needs createStorages first: with an empty member Qt gets a null receiver, prints a warning
    // and connects nothing. Running it twice on the same storage would connect twice, and the slot
    // would then run twice for each arrival. Qt drops the connection itself when either object is
    // destroyed.
    QObject::connect(&creatureStorage, &marok::creatures::TCreatureStorage::playerAdded, m_pTextStorage.get(),
                     &TTextStorage::onPlayerCreatureAddedToGameSession);
}

void TChatSessionPart::createProtocolMessageHandlers(std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
                                                     std::weak_ptr<marok::creatures::TCreature> pPlayerCreature)
{
    // The two arguments are moved because this class keeps neither, while the storages and
    // services are copied and stay shared with the components built later.
    m_pProtocolMessageHandler = std::make_shared<TChatProtocolMessageHandler>(
        std::move(pEffectStorage), m_pTextStorage, m_pChatChannelStorage, m_services.pItemPriceStorage,
        m_services.pClockService, m_services.pClientOptions, m_services.pUrlTools, std::move(pPlayerCreature));
}

void TChatSessionPart::connectProtocolMessageHandlers(marok::creatures::TCreatureStorage& creatureStorage)
{
    using marok::creatures::TCreatureStorage;
    // Qt calls the directly connected slots of a signal in the order they were connected, so the
    // handler learns of the player before the channel storage does. Swapping the two calls would
    // reverse that.
    QObject::connect(&creatureStorage, &TCreatureStorage::playerAdded, m_pProtocolMessageHandler.get(),
                     &TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage);
    QObject::connect(&creatureStorage, &TCreatureStorage::playerAdded, m_pChatChannelStorage.get(),
                     &TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage);
}

void TChatSessionPart::createRenderProviders()
{
    m_pTextOverlayRenderProvider = std::make_shared<TTextOverlayRenderProvider>(m_pTextStorage);
}

void TChatSessionPart::createGameActionHandlers(std::shared_ptr<marok::creatures::TVipStorage> pVipStorage)
{
    // Built before the next provider, whose constructor takes it; the other way round that one
    // would receive an empty pointer.
    m_pGenericChatGameActionProvider = std::make_shared<marok::input::TGenericChatGameActionProvider>(
        m_pChatChannelStorage, std::move(pVipStorage));
    m_pGameActionProvider = std::make_shared<TChatGameActionProvider>(
        m_pChatChannelStorage, m_pGenericChatGameActionProvider, m_services.pClientOptions);
    // Gets its storages from the same members as the protocol message handler, so the player's
    // actions and the server's messages meet in the same channels unless a setter swapped a
    // storage in between.
    m_pGameActionHandler = std::make_shared<TChatGameActionHandler>(
        m_pChatChannelStorage, m_pTextStorage, m_services.pClientOptions, m_services.pClockService);
}

void TChatSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using R = TChatProtocolMessageHandler;
    auto* pQueue = &queue;
    // Fetched before the first connection, so a missing handler throws while the queue is still
    // untouched and not half wired.
    auto* pReceiver = requireBuilt(m_pProtocolMessageHandler, "m_pChatProtocolMessageHandler");
    // The handler's eight message slots have one line each here. A new slot needs its own line, or
    // the queue's messages do not reach it through this class.
    connectReceiver(pQueue, &Q::receivedTalkMessage, pReceiver, &R::handleTalkMessage);
    connectReceiver(pQueue, &Q::receivedMessageMessage, pReceiver, &R::handleMessageMessage);
    connectReceiver(pQueue, &Q::receivedOpenChannelMessage, pReceiver, &R::handleOpenChannelMessage);
    connectReceiver(pQueue, &Q::receivedOpenOwnChannelMessage, pReceiver, &R::handleOpenOwnChannelMessage);
    connectReceiver(pQueue, &Q::receivedCloseChannelMessage, pReceiver, &R::handleCloseChannelMessage);
    connectReceiver(pQueue, &Q::receivedChannelsMessage, pReceiver, &R::handleChannelsMessage);
    connectReceiver(pQueue, &Q::receivedPrivateChannelMessage, pReceiver, &R::handlePrivateChannelMessage);
    connectReceiver(pQueue, &Q::receivedChannelEventMessage, pReceiver, &R::handleChannelEventMessage);
}

void TChatSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using S = TChatGameActionHandler;
    auto* pQueue = &queue;
    // The direction is reversed here: the chat object emits and the queue receives.
    auto* pSender = requireBuilt(m_pGameActionHandler, "m_pChatGameActionHandler");
    connectSender(pSender, &S::sendGetChanneList, pQueue, &Q::sendGetChanneList);
    connectSender(pSender, &S::sendJoinChannel, pQueue, &Q::sendJoinChannel);
    connectSender(pSender, &S::sendOpenChannel, pQueue, &Q::sendOpenChannel);
    connectSender(pSender, &S::sendPrivateChannel, pQueue, &Q::sendPrivateChannel);
    connectSender(pSender, &S::sendCloseNPCChannel, pQueue, &Q::sendCloseNPCChannel);
    connectSender(pSender, &S::sendLeaveChannel, pQueue, &Q::sendLeaveChannel);
    connectSender(pSender, &S::sendInviteToChannel, pQueue, &Q::sendInviteToChannel);
    connectSender(pSender, &S::sendExcludeFromChannel, pQueue, &Q::sendExcludeFromChannel);
    connectSender(pSender, &S::sendGuildMessage, pQueue, &Q::sendGuildMessage);
    connectSender(pSender, &S::sendTalkMessage, pQueue, &Q::sendTalkMessage);
    // The one pair whose names differ; the ten above use the same name on both sides.
    connectSender(pSender, &S::sendSubscribeToUpdatesMessage, pQueue, &Q::sendSubscribeToUpdates);
}

// The list is not remembered here, so a component built after this call does not have it. Call
// this again after a create step has run.
void TChatSessionPart::setWhiteBlacklist(const std::shared_ptr<TWhiteBlacklist>& pWhiteBlacklist)
{
    if (m_pProtocolMessageHandler)
        m_pProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pGameActionHandler)
        m_pGameActionHandler->setWhiteBlacklist(pWhiteBlacklist);
    if (m_pGenericChatGameActionProvider)
        m_pGenericChatGameActionProvider->setWhiteBlacklist(pWhiteBlacklist);
}

// Like the ignore list, the flag is only passed on, and a provider built or set later has to be
// told again.
void TChatSessionPart::setCanReportBugs(bool canReportBugs)
{
    if (m_pGameActionProvider)
        m_pGameActionProvider->setCanReportBugs(canReportBugs);
}

// Swaps the pointer only. A connection made earlier by connectStorages still leads to the old
// storage for as long as something keeps that one alive.
void TChatSessionPart::setTextStorage(std::shared_ptr<TTextStorage> pTextStorage)
{
    m_pTextStorage = std::move(pTextStorage);
}

void TChatSessionPart::setChatChannelStorage(std::shared_ptr<TChatChannelStorage> pChatChannelStorage)
{
    m_pChatChannelStorage = std::move(pChatChannelStorage);
}

// The new handler takes over neither the queue connections nor the ignore list of the old one;
// both have to be given to it again.
void TChatSessionPart::setProtocolMessageHandler(std::shared_ptr<TChatProtocolMessageHandler> pHandler)
{
    m_pProtocolMessageHandler = std::move(pHandler);
}

void TChatSessionPart::setGameActionProvider(std::shared_ptr<TChatGameActionProvider> pProvider)
{
    m_pGameActionProvider = std::move(pProvider);
}

void TChatSessionPart::setGameActionHandler(std::shared_ptr<TChatGameActionHandler> pHandler)
{
    m_pGameActionHandler = std::move(pHandler);
}

}  // namespace marok::chat
