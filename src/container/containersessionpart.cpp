/*
 * Builds the container objects of a session step by step and connects them to the message queue.
 * Storages come first, because every later step copies their pointers into the object it creates.
 * The protocol message handler and the game-action handler must exist before the client senders
 * are connected, while the server messages need only the former. The render provider and the
 * game-action provider are not connected to the queue at all.
 */
#include "container/containersessionpart.h"

#include "container/containergameactionhandler.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "protocol/queuewiring.h"

namespace marok::container {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;

// The services are moved into a const member, so every later step uses the same set.
TContainerSessionPart::TContainerSessionPart(TServices services)
    : m_services(std::move(services))
{
}

TContainerSessionPart::~TContainerSessionPart() = default;

// Running this again swaps only the part's own pointers. Handlers and providers built earlier keep
// the old storages alive and in use, so the other building steps have to follow, or the objects
// would work on different data.
void TContainerSessionPart::createStorages()
{
    m_pContainerStorage = std::make_shared<TContainerStorage>();
    m_pStashStorage = std::make_shared<TStashStorage>();
    m_pObjectCountStorage = std::make_shared<TObjectCountStorage>();
    m_pDepotSearchDetailListStorage = std::make_shared<TDepotSearchDetailListStorage>();
    m_pObjectAppearanceInstanceInfoStorage = std::make_shared<TObjectAppearanceInstanceInfoStorage>();
}

// Needs the storages: run before createStorages, it would hand five null pointers to the handler,
// and nothing here checks for that.
void TContainerSessionPart::createProtocolMessageHandlers()
{
    m_pProtocolMessageHandler = std::make_shared<TContainerProtocolMessageHandler>(
        m_pContainerStorage, m_pStashStorage, m_pObjectCountStorage, m_pDepotSearchDetailListStorage,
        m_pObjectAppearanceInstanceInfoStorage, m_services.pAppearanceInstanceFactory, m_services.pClockService);
}

// Shares the container storage with the protocol message handler, so the provider sees that
// handler's changes without any signal between them. Null client options are accepted; the
// provider then leaves out the texts that depend on them.
void TContainerSessionPart::createRenderProviders()
{
    m_pRenderProvider = std::make_shared<TContainerRenderProvider>(m_pContainerStorage, m_services.pClientOptions);
}

// Both arguments are passed by value and moved on, so the part itself keeps no reference to them;
// only the provider does.
void TContainerSessionPart::createGameActionProviders(
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist,
    std::shared_ptr<marok::input::TGenericObjectGameActionProvider> pGenericObjectGameActionProvider)
{
    m_pGameActionProvider = std::make_shared<TContainerGameActionProvider>(
        m_pContainerStorage, m_pStashStorage, m_pDepotSearchDetailListStorage, std::move(pQuickLootBlackWhitelist),
        std::move(pGenericObjectGameActionProvider), m_services.pAppearancesManager);
}

// The object info storage given here is the one the protocol message handler holds as well. The
// context helper is moved into the handler and not kept by the part.
void TContainerSessionPart::createGameActionHandlers(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper)
{
    m_pGameActionHandler = std::make_shared<TContainerGameActionHandler>(
        m_services.pClientOptions, m_pContainerStorage, m_pObjectAppearanceInstanceInfoStorage,
        std::move(pContextHelper), m_services.pAppearancesManager);
}

void TContainerSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using R = TContainerProtocolMessageHandler;
    auto* pQueue = &queue;
    // Checked before the first connection, so a missing handler throws std::logic_error with
    // nothing connected. The connections go to the object the member holds now; a handler built or
    // set afterwards gets no messages until this method runs again.
    auto* pReceiver = requireBuilt(m_pProtocolMessageHandler, "m_pContainerProtocolMessageHandler");
    connectReceiver(pQueue, &Q::receivedSetInventoryMessage, pReceiver, &R::handleSetInventoryMessage);
    connectReceiver(pQueue, &Q::receivedDeleteInventoryMessage, pReceiver, &R::handleDeleteInventoryMessage);
    connectReceiver(pQueue, &Q::receivedPlayerInventoryMessage, pReceiver, &R::handlePlayerInventoryMessage);
    connectReceiver(pQueue, &Q::receivedContainerMessage, pReceiver, &R::handleContainerMessage);
    connectReceiver(pQueue, &Q::receivedCloseContainerMessage, pReceiver, &R::handleCloseContainerMessage);
    connectReceiver(pQueue, &Q::receivedChangeInContainerMessage, pReceiver, &R::handleChangeInContainerMessage);
    connectReceiver(pQueue, &Q::receivedDeleteInContainerMessage, pReceiver, &R::handleDeleteInContainerMessage);
    connectReceiver(pQueue, &Q::receivedCreateInContainerMessage, pReceiver, &R::handleCreateInContainerMessage);
    connectReceiver(pQueue, &Q::receivedObjectInfoMessage, pReceiver, &R::handleObjectInfoMessage);
    connectReceiver(pQueue, &Q::receivedStashMessage, pReceiver, &R::handleStashMessage);
    connectReceiver(pQueue, &Q::receivedShowMessageDialogMessage, pReceiver, &R::handleShowMessageDialogMessage);
    connectReceiver(pQueue, &Q::receivedSpecialContainersAvailableMessage, pReceiver,
                    &R::handleSpecialContainersAvailableMessage);
    connectReceiver(pQueue, &Q::receivedDepotSearchResultMessage, pReceiver, &R::handleDepotSearchResultMessage);
    connectReceiver(pQueue, &Q::receivedDepotSearchDetailListMessage, pReceiver,
                    &R::handleDepotSearchDetailListMessage);
    connectReceiver(pQueue, &Q::receivedCloseDepotSearchMessage, pReceiver, &R::handleCloseDepotSearchMessage);
}

void TContainerSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    auto* pQueue = &queue;
    {
        // The surrounding block ends the scope of pSender and S, which lets the same two names
        // stand for the game-action handler below, a different type.
        auto* pSender = requireBuilt(m_pProtocolMessageHandler, "m_pContainerProtocolMessageHandler");
        using S = TContainerProtocolMessageHandler;
        connectSender(pSender, &S::sendCloseContainerMessage, pQueue, &Q::sendCloseContainer);
        connectSender(pSender, &S::sendUpContainerMessage, pQueue, &Q::sendUpContainer);
        connectSender(pSender, &S::sendSeekInContainerMessage, pQueue, &Q::sendSeekInContainer);
        connectSender(pSender, &S::sendGetObjectInfoMessage, pQueue, &Q::sendGetObjectInfo);
    }
    // Looked up only after the four connections above, so if this handler is missing the exception
    // leaves those four in place.
    auto* pSender = requireBuilt(m_pGameActionHandler, "m_pContainerGameActionHandler");
    using S = TContainerGameActionHandler;
    connectSender(pSender, &S::sendMoveObject, pQueue, &Q::sendMoveObject);
    connectSender(pSender, &S::sendEquipObject, pQueue, &Q::sendEquipObject);
    connectSender(pSender, &S::sendStashAction, pQueue, &Q::sendStashAction);
    connectSender(pSender, &S::sendOpenDepotSearch, pQueue, &Q::sendOpenDepotSearch);
    connectSender(pSender, &S::sendCloseDepotSearch, pQueue, &Q::sendCloseDepotSearch);
    connectSender(pSender, &S::sendDepotSearchType, pQueue, &Q::sendDepotSearchType);
    connectSender(pSender, &S::sendOpenParentContainer, pQueue, &Q::sendOpenParentContainer);
    connectSender(pSender, &S::sendDepotSearchRetrieve, pQueue, &Q::sendDepotSearchRetrieve);
}

// Only exchanges the pointer: connections of the previous handler are not moved over, and that
// handler is destroyed here if nobody else holds it. Setting null puts the part back in the state
// before the handler was built, so both connect methods throw.
void TContainerSessionPart::setProtocolMessageHandler(std::shared_ptr<TContainerProtocolMessageHandler> pHandler)
{
    m_pProtocolMessageHandler = std::move(pHandler);
}

// Affects connectClientMessageSenders alone, since connectProtocolMessageQueue does not use the
// game-action handler. The new handler brings its own storages, which need to be the part's if it
// is to see the same containers.
void TContainerSessionPart::setGameActionHandler(std::shared_ptr<TContainerGameActionHandler> pHandler)
{
    m_pGameActionHandler = std::move(pHandler);
}

}  // namespace marok::container
