/*
 * Builds the world map's handlers for a session and wires them to the protocol queue in both
 * directions. The create steps fill the handler members and the connect steps then hand those same
 * objects to the queue, so a create step or a setter has to come before the matching connect step.
 * Incoming map messages run from the queue's signals into the protocol message handler, while
 * outgoing object moves run from the game-action handler into the queue. A handler swapped in
 * after the wiring is not connected until the connect step runs again.
 */
#include "worldmap/worldmapsessionpart.h"

#include "protocol/queuewiring.h"
#include "worldmap/worldmapgameactionhandler.h"
#include "worldmap/worldmaphighlight.h"
#include "worldmap/worldmapprotocolmessagehandler.h"

namespace marok::worldmap {

using marok::protocol::connectReceiver;
using marok::protocol::requireBuilt;

TWorldMapSessionPart::TWorldMapSessionPart(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pClockService(std::move(pClockService))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TWorldMapSessionPart::~TWorldMapSessionPart() = default;

void TWorldMapSessionPart::createProtocolMessageHandlers(
    const TWorldMap& worldMap, std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler)
{
    // The clock and the appearance factory are copied, not moved, because this object needs them
    // again if the step is repeated.
    m_pProtocolMessageHandler = std::make_shared<TWorldmapProtocolMessageHandler>(
        worldMap.pWorldMapStorage, worldMap.pAmbientLightStorage, std::move(pCreatureStorage),
        std::move(pEffectStorage), m_pAppearanceInstanceFactory, m_pClockService, worldMap.pWorldMapViewport,
        std::move(pCreatureProtocolMessageHandler));
}

void TWorldMapSessionPart::createGameActionHandlers(
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper)
{
    // The highlight is renewed along with the handler, so a pointer fetched earlier through
    // getWorldMapHighlight refers to the previous one after a second run.
    m_pWorldMapHighlight = std::make_shared<TWorldMapHighlight>();
    m_pGameActionHandler = std::make_shared<TWorldMapGameActionHandler>(std::move(pContextHelper));
}

void TWorldMapSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using R = TWorldmapProtocolMessageHandler;
    auto* pQueue = &queue;
    // Checked before the first connect, so a missing handler throws while this call has not wired
    // anything yet.
    auto* pReceiver = requireBuilt(m_pProtocolMessageHandler, "m_pWorldmapProtocolMessageHandler");
    connectReceiver(pQueue, &Q::receivedCreateOnMapMessage, pReceiver, &R::handleCreateOnMapMessage);
    connectReceiver(pQueue, &Q::receivedChangeOnMapMessage, pReceiver, &R::handleChangeOnMapMessage);
    connectReceiver(pQueue, &Q::receivedDeleteOnMapMessage, pReceiver, &R::handleDeleteOnMapMessage);
    connectReceiver(pQueue, &Q::receivedFullMapMessage, pReceiver, &R::handleFullMapMessage);
    connectReceiver(pQueue, &Q::receivedLeftColumnMessage, pReceiver, &R::handleLeftColumnMessage);
    connectReceiver(pQueue, &Q::receivedRightColumnMessage, pReceiver, &R::handleRightColumnMessage);
    connectReceiver(pQueue, &Q::receivedTopRowMessage, pReceiver, &R::handleTopRowMessage);
    connectReceiver(pQueue, &Q::receivedBottomRowMessage, pReceiver, &R::handleBottomRowMessage);
    connectReceiver(pQueue, &Q::receivedTopFloorMessage, pReceiver, &R::handleTopFloorMessage);
    connectReceiver(pQueue, &Q::receivedBottomFloorMessage, pReceiver, &R::handleBottomFloorMessage);
    connectReceiver(pQueue, &Q::receivedFieldDataMessage, pReceiver, &R::handleFieldDataMessage);
    connectReceiver(pQueue, &Q::receivedAmbientLightMessage, pReceiver, &R::handleAmbientLightMessage);
    connectReceiver(pQueue, &Q::receivedMarokTimeMessage, pReceiver, &R::handleMarokTimeMessage);
}

void TWorldMapSessionPart::connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue)
{
    // The direction is the reverse of connectProtocolMessageQueue: here the handler is the sending
    // side and the queue takes the move.
    marok::protocol::connectSender(requireBuilt(m_pGameActionHandler, "m_pWorldMapGameActionHandler"),
                                   &TWorldMapGameActionHandler::sendMoveObject, &queue,
                                   &marok::protocol::TProtocolMessageQueue::sendMoveObject);
}

void TWorldMapSessionPart::setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage)
{
    // Without a handler the tile storage is dropped and not remembered for later, so this call has
    // to follow the creation or setting of the handler.
    if (m_pProtocolMessageHandler)
        m_pProtocolMessageHandler->setMinimapTileStorage(std::move(pTileStorage));
}

void TWorldMapSessionPart::setProtocolMessageHandler(std::shared_ptr<TWorldmapProtocolMessageHandler> pHandler)
{
    m_pProtocolMessageHandler = std::move(pHandler);
}

void TWorldMapSessionPart::setGameActionHandler(std::shared_ptr<TWorldMapGameActionHandler> pHandler)
{
    m_pGameActionHandler = std::move(pHandler);
}

}  // namespace marok::worldmap
