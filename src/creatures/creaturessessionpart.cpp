/*
 * Builds the creature, VIP and unjustified-points objects of a session in steps and then wires
 * them to the protocol queue. The storages come first, because the message handlers, providers and
 * game-action handlers are constructed with the storage pointers held at that moment. The render
 * provider has to precede the game-action handlers, and the connect steps come last. A building
 * step passes on the pointers it finds, even empty ones; only the connect steps insist that their
 * handlers exist. Rerunning a step replaces its own objects but does not update those built from
 * the earlier ones.
 */
#include "creatures/creaturessessionpart.h"

#include "creatures/battlelistgameactionhandler.h"
#include "creatures/battlelistgameactionprovider.h"
#include "creatures/battlelistrenderprovider.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturesgameactionhandler.h"
#include "creatures/creaturestorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "creatures/unjustifiedpointsprotocolmessagehandler.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "creatures/vipgameactionhandler.h"
#include "creatures/vipprotocolmessagehandler.h"
#include "creatures/vipstorage.h"
#include "protocol/queuewiring.h"

namespace marok::creatures {

using marok::protocol::connectReceiver;
using marok::protocol::connectSender;
using marok::protocol::requireBuilt;
using Q = marok::protocol::TProtocolMessageQueue;

// The member is const, so the steps copy the service pointers out of it instead of moving them,
// and each step can run again with the same services.
TCreaturesSessionPart::TCreaturesSessionPart(TServices services)
    : m_services(std::move(services))
{
}

TCreaturesSessionPart::~TCreaturesSessionPart() = default;

// Has to run before the steps that take a storage. After a rerun those steps must run again too,
// since nothing here hands the new storages to objects already built.
void TCreaturesSessionPart::createStorages(const QColor& vipStatusMessageColor)
{
    m_pCreatureStorage = std::make_shared<TCreatureStorage>();
    m_pVipStorage = std::make_shared<TVipStorage>();
    // The colour is set on the new storage itself, so each run has to supply it again.
    m_pVipStorage->setStatusMessageColor(vipStatusMessageColor);
    m_pUnjustifiedPointsStorage = std::make_shared<TUnjustifiedPointsStorage>();
}

// Needs the storages from createStorages. A rerun does not carry over the minimap tile storage
// given to the earlier creature handler, so setMinimapTileStorage has to follow again.
void TCreaturesSessionPart::createProtocolMessageHandlers(std::shared_ptr<ICreatureWorldMap> pWorldMap)
{
    m_pProtocolMessageHandler = std::make_shared<TCreatureProtocolMessageHandler>(
        std::move(pWorldMap), m_pCreatureStorage, m_services.pAppearanceInstanceFactory, m_services.pClockService);
    m_pVipProtocolMessageHandler = std::make_shared<TVipProtocolMessageHandler>(m_pVipStorage);
    m_pUnjustifiedPointsProtocolMessageHandler = std::make_shared<TUnjustifiedPointsProtocolMessageHandler>(
        m_pUnjustifiedPointsStorage);
}

// Runs after createStorages and before createGameActionHandlers, which passes this provider to the
// battle list's handler.
void TCreaturesSessionPart::createRenderProviders(std::shared_ptr<marok::worldmap::IRenderVolumeSource> pRenderVolume)
{
    m_pBattleListRenderProvider = std::make_shared<TBattleListRenderProvider>(
        m_pCreatureStorage, std::move(pRenderVolume), m_services.pClientOptions);
}

// The order inside matters: each provider is passed by pointer to the next one that builds on it,
// so a changed order would pass an empty or outdated pointer.
void TCreaturesSessionPart::createGameActionProviders(
    std::shared_ptr<marok::game::IPlayerStatesProvider> pPlayerData,
    std::shared_ptr<marok::input::IPlayerGameActionProvider> pGenericChatGameActionProvider,
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelist)
{
    m_pPartyGameActionProvider = std::make_shared<TPartyGameActionProvider>(m_pCreatureStorage, std::move(pPlayerData));
    m_pInspectPlayerGameActionProvider = std::make_shared<TInspectPlayerGameActionProvider>(m_pCreatureStorage,
                                                                                            m_services.pClientOptions);
    // Combines the party and inspection providers made just above with the chat's provider, which
    // comes from outside.
    m_pGenericObjectGameActionProvider = std::make_shared<marok::input::TGenericObjectGameActionProvider>(
        m_pCreatureStorage, std::move(pGenericChatGameActionProvider), m_pPartyGameActionProvider,
        m_pInspectPlayerGameActionProvider, std::move(pQuickLootBlackWhitelist));
    // The battle list gets its actions through the generic provider alone, so that one has to
    // exist by now.
    m_pBattleListGameActionProvider = std::make_shared<TBattleListGameActionProvider>(
        m_pGenericObjectGameActionProvider);
}

// Needs the storages and the battle list's render provider. The inputs are read by const
// reference, so their pointers are copied and the caller keeps its own.
void TCreaturesSessionPart::createGameActionHandlers(const TGameActionHandlerInputs& inputs)
{
    m_pGameActionHandler = std::make_shared<TCreaturesGameActionHandler>(
        m_pCreatureStorage, m_services.pClipboardHelper, inputs.pWorldMapHighlight, m_services.pClientOptions);
    // Handed over after construction, so a handler put in later through setGameActionHandler does
    // not receive this action from here.
    m_pGameActionHandler->setLocalChatChannelAction(inputs.pLocalChatChannelAction);
    m_pVipGameActionHandler = std::make_shared<TVipGameActionHandler>(m_pVipStorage);
    m_pBattleListGameActionHandler = std::make_shared<TBattleListGameActionHandler>(
        inputs.pSidebarOptions, m_pCreatureStorage, m_pBattleListRenderProvider);
}

// Connects the handlers held at the time of the call. A handler replaced afterwards is not
// connected by its setter, so replacements belong before this step. Each handler is checked just
// before its own receivers are connected: if the VIP handler is missing, the creature receivers
// are already connected when the exception leaves.
void TCreaturesSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    {
        // The label differs from the member's name: it stands for m_pProtocolMessageHandler. The
        // block's scope lets the next one reuse pReceiver and R for another handler type.
        auto* pReceiver = requireBuilt(m_pProtocolMessageHandler, "m_pCreatureProtocolMessageHandler");
        using R = TCreatureProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedMoveCreatureMessage, pReceiver, &R::handleMoveCreatureMessage);
        connectReceiver(pQueue, &Q::receivedLoginSuccessMessage, pReceiver, &R::handleLoginSuccessMessage);
        connectReceiver(pQueue, &Q::receivedSessionDumpStartMessage, pReceiver, &R::handleSessionDumpStartMessage);
        connectReceiver(pQueue, &Q::receivedCreatureUpdateMessage, pReceiver, &R::handleCreatureUpdateMessage);
        connectReceiver(pQueue, &Q::receivedCreatureOutfitMessage, pReceiver, &R::handleCreatureOutfitMessage);
        connectReceiver(pQueue, &Q::receivedCreatureHealthMessage, pReceiver, &R::handleCreatureHealthMessage);
        connectReceiver(pQueue, &Q::receivedCreatureSpeedMessage, pReceiver, &R::handleCreatureSpeedMessage);
        connectReceiver(pQueue, &Q::receivedCreatureSkullMessage, pReceiver, &R::handleCreatureSkullMessage);
        connectReceiver(pQueue, &Q::receivedCreaturePartyMessage, pReceiver, &R::handleCreaturePartyMessage);
        connectReceiver(pQueue, &Q::receivedInspectionStateMessage, pReceiver, &R::handleInspectionStateMessage);
        connectReceiver(pQueue, &Q::receivedCreatureUnpassMessage, pReceiver, &R::handleCreatureUnpassMessage);
        connectReceiver(pQueue, &Q::receivedCreatureMarksMessage, pReceiver, &R::handleCreatureMarksMessage);
        connectReceiver(pQueue, &Q::receivedCreatureDataMessage, pReceiver, &R::handleCreatureDataMessage);
        connectReceiver(pQueue, &Q::receivedCreatureLightMessage, pReceiver, &R::handleCreatureLightMessage);
        connectReceiver(pQueue, &Q::receivedClearTargetMessage, pReceiver, &R::handleClearTargetMessage);
    }
    {
        auto* pReceiver = requireBuilt(m_pVipProtocolMessageHandler, "m_pVipProtocolMessageHandler");
        using R = TVipProtocolMessageHandler;
        connectReceiver(pQueue, &Q::receivedBuddyDataMessage, pReceiver, &R::handleBuddyData);
        connectReceiver(pQueue, &Q::receivedBuddyStatusChangeMessage, pReceiver, &R::handleBuddyStatusChange);
        connectReceiver(pQueue, &Q::receivedBuddyGroupDataMessage, pReceiver, &R::handleBuddyGroupData);
    }
    auto* pReceiver = requireBuilt(m_pUnjustifiedPointsProtocolMessageHandler,
                                   "m_pUnjustifiedPointsProtocolMessageHandler");
    using R = TUnjustifiedPointsProtocolMessageHandler;
    connectReceiver(pQueue, &Q::receivedUnjustifiedPointsMessage, pReceiver, &R::handleUnjustifiedPoints);
    connectReceiver(pQueue, &Q::receivedPvpSituationsMessage, pReceiver, &R::handlePvpSituations);
}

// Messages run the other way here: the handler is the source and the queue the target. Run it
// after createGameActionHandlers and after any replacement through setGameActionHandler.
void TCreaturesSessionPart::connectCreaturesGameActionSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    // The label stands for m_pGameActionHandler.
    auto* pSender = requireBuilt(m_pGameActionHandler, "m_pCreaturesGameActionHandler");
    using S = TCreaturesGameActionHandler;
    connectSender(pSender, &S::sendAttack, pQueue, &Q::sendAttack);
    connectSender(pSender, &S::sendFollow, pQueue, &Q::sendFollow);
    connectSender(pSender, &S::sendLookAtCreature, pQueue, &Q::sendLookAtCreature);
    connectSender(pSender, &S::sendInspectPlayer, pQueue, &Q::sendInspectPlayer);
    connectSender(pSender, &S::sendInviteToParty, pQueue, &Q::sendInviteToParty);
    connectSender(pSender, &S::sendJoinParty, pQueue, &Q::sendJoinParty);
    connectSender(pSender, &S::sendRevokeInvitation, pQueue, &Q::sendRevokeInvitation);
    connectSender(pSender, &S::sendPassLeadership, pQueue, &Q::sendPassLeadership);
    connectSender(pSender, &S::sendLeaveParty, pQueue, &Q::sendLeaveParty);
    connectSender(pSender, &S::sendShareExperience, pQueue, &Q::sendShareExperience);
    connectSender(pSender, &S::sendJoinAggression, pQueue, &Q::sendJoinAggression);
    connectSender(pSender, &S::sendGreet, pQueue, &Q::sendGreet);
}

// Checks the VIP handler alone, so it can run whether or not the creature handler exists.
void TCreaturesSessionPart::connectVipGameActionSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    auto* pQueue = &queue;
    auto* pSender = requireBuilt(m_pVipGameActionHandler, "m_pVipGameActionHandler");
    using S = TVipGameActionHandler;
    connectSender(pSender, &S::sendAddBuddy, pQueue, &Q::sendAddBuddy);
    connectSender(pSender, &S::sendRemoveBuddy, pQueue, &Q::sendRemoveBuddy);
    connectSender(pSender, &S::sendEditBuddy, pQueue, &Q::sendEditBuddy);
    connectSender(pSender, &S::sendBuddyGroup, pQueue, &Q::sendBuddyGroup);
}

// The pointer is not remembered here. A call before createProtocolMessageHandlers has no effect,
// and a handler built or set later needs the call again.
void TCreaturesSessionPart::setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage)
{
    if (m_pProtocolMessageHandler)
        m_pProtocolMessageHandler->setMinimapTileStorage(std::move(pTileStorage));
}

// Reaches only the generic provider that exists now, so it has to follow createGameActionProviders
// and be repeated after a rerun. The battle list's provider was constructed with this same object.
void TCreaturesSessionPart::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    if (m_pGenericObjectGameActionProvider)
        m_pGenericObjectGameActionProvider->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

// An empty pointer is accepted: setMinimapTileStorage then skips the handler and
// connectProtocolMessageQueue throws. A replacement does not inherit the minimap tile storage of
// the handler it displaces.
void TCreaturesSessionPart::setProtocolMessageHandler(std::shared_ptr<TCreatureProtocolMessageHandler> pHandler)
{
    m_pProtocolMessageHandler = std::move(pHandler);
}

// With an empty pointer connectProtocolMessageQueue throws at its second block, after the creature
// receivers.
void TCreaturesSessionPart::setVipProtocolMessageHandler(std::shared_ptr<TVipProtocolMessageHandler> pHandler)
{
    m_pVipProtocolMessageHandler = std::move(pHandler);
}

// This handler is checked last in connectProtocolMessageQueue, so an empty pointer makes that step
// throw after the other two handlers are connected.
void TCreaturesSessionPart::setUnjustifiedPointsProtocolMessageHandler(
    std::shared_ptr<TUnjustifiedPointsProtocolMessageHandler> pHandler)
{
    m_pUnjustifiedPointsProtocolMessageHandler = std::move(pHandler);
}

// Must come after createGameActionHandlers, which would overwrite the replacement, and before
// connectCreaturesGameActionSenders, which connects whichever handler is held.
void TCreaturesSessionPart::setGameActionHandler(std::shared_ptr<TCreaturesGameActionHandler> pHandler)
{
    m_pGameActionHandler = std::move(pHandler);
}

// Same window as for the creature handler: after createGameActionHandlers and before
// connectVipGameActionSenders.
void TCreaturesSessionPart::setVipGameActionHandler(std::shared_ptr<TVipGameActionHandler> pHandler)
{
    m_pVipGameActionHandler = std::move(pHandler);
}

// No connect step of this class uses this handler, so the replacement only changes what the getter
// returns.
void TCreaturesSessionPart::setBattleListGameActionHandler(std::shared_ptr<TBattleListGameActionHandler> pHandler)
{
    m_pBattleListGameActionHandler = std::move(pHandler);
}

}  // namespace marok::creatures
