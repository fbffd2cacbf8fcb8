/*
 * Builds the quick loot objects of a session step by step and wires the protocol message handler
 * to the message queue in both directions. The steps hand their results on through the members:
 * the storage goes into the protocol message handler, and that handler goes into the game-action
 * handler. So createStorages comes first, then createProtocolMessageHandlers, then
 * createGameActionHandlers. The two connect steps need just the protocol message handler.
 */
#include "quickloot/quicklootsessionpart.h"

#include "config/characterconfigurationmanagerbase.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/queuewiring.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootgameactionhandler.h"
#include "quickloot/quicklootprotocolmessagehandler.h"
#include "quickloot/quicklootstorage.h"

namespace marok::quickloot {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

TQuickLootSessionPart::TQuickLootSessionPart(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TQuickLootSessionPart::~TQuickLootSessionPart() = default;

void TQuickLootSessionPart::createStorages()
{
    m_pQuickLootStorage = std::make_shared<TQuickLootStorage>();
}

void TQuickLootSessionPart::createProtocolMessageHandlers(
    std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> pCharacterConfiguration,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist)
{
    // Needs createStorages to have run, as the storage pointer is passed on as it stands and is
    // null until then. Storage and factory are copied out of the members, not moved, so the getter
    // still returns the storage and the step can run again.
    m_pQuickLootProtocolMessageHandler = std::make_shared<TQuickLootProtocolMessageHandler>(
        m_pQuickLootStorage, std::move(pCharacterConfiguration), m_pAppearanceInstanceFactory,
        std::make_shared<marok::protocol::TGameActionContextHelper>(), std::move(pQuickLootBlackWhitelist));
}

void TQuickLootSessionPart::createGameActionHandlers(
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist)
{
    // Takes whatever protocol message handler the member holds now, whether built by the step
    // before or put in through the setter.
    m_pQuickLootGameActionHandler = std::make_shared<TQuickLootGameActionHandler>(
        m_pQuickLootProtocolMessageHandler, std::move(pQuickLootBlackWhitelist), m_pClientOptions);
}

void TQuickLootSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // A handler that is created or set after this call is not connected until this step runs again
    // for it.
    auto* pReceiver = requireBuilt(m_pQuickLootProtocolMessageHandler, "m_pQuickLootProtocolMessageHandler");
    using R = TQuickLootProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedUpdateLootContainersMessage, pReceiver, &R::handleUpdateLootContainersMessage);
}

void TQuickLootSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // The object that receives the queue's message is also the sender here, so both connect steps
    // must see the same member value to wire one handler completely.
    auto* pSender = requireBuilt(m_pQuickLootProtocolMessageHandler, "m_pQuickLootProtocolMessageHandler");
    using S = TQuickLootProtocolMessageHandler;
    connectSender(pSender, &S::sendQuickLoot, pQueue, &Q::sendQuickLoot);
    connectSender(pSender, &S::sendLootContainer, pQueue, &Q::sendLootContainer);
    connectSender(pSender, &S::sendQuickLootBlackWhitelist, pQueue, &Q::sendQuickLootBlackWhitelist);
}

void TQuickLootSessionPart::setQuickLootProtocolMessageHandler(
    std::shared_ptr<TQuickLootProtocolMessageHandler> pQuickLootProtocolMessageHandler)
{
    // Replaces just the member: a game-action handler built earlier was given the previous
    // handler, and connections made earlier stay with that one too.
    m_pQuickLootProtocolMessageHandler = std::move(pQuickLootProtocolMessageHandler);
}

void TQuickLootSessionPart::setQuickLootGameActionHandler(
    std::shared_ptr<TQuickLootGameActionHandler> pQuickLootGameActionHandler)
{
    m_pQuickLootGameActionHandler = std::move(pQuickLootGameActionHandler);
}

}  // namespace marok::quickloot
