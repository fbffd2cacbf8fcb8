/*
 * Builds the effects of a session in steps: first the effect storage, then the message handler
 * that works on it, then the connection of the protocol queue to that handler. The order matters,
 * because the handler takes whatever storage is held when it is built and the wiring takes
 * whatever handler is held at that moment. The clock and the appearance factory come with the
 * constructor and are kept, so a handler can be built again from them.
 */
#include "effects/effectssessionpart.h"

#include "effects/effectprotocolmessagehandler.h"
#include "effects/effectstorage.h"
#include "protocol/queuewiring.h"

namespace marok::effects {

TEffectsSessionPart::TEffectsSessionPart(
    std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pClockService(std::move(pClockService))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TEffectsSessionPart::~TEffectsSessionPart() = default;

void TEffectsSessionPart::createStorages(quint32 maximumNumberOfEffects)
{
    m_pEffectStorage = std::make_shared<TEffectStorage>(maximumNumberOfEffects);
}

void TEffectsSessionPart::createProtocolMessageHandlers(std::shared_ptr<IFieldElevationSource> pWorldMap,
                                                        std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage)
{
    // The handler keeps its own share of the storage. After another createStorages it still works
    // on the earlier one until this step runs again as well.
    m_pProtocolMessageHandler = std::make_shared<TEffectProtocolMessageHandler>(
        m_pEffectStorage, std::move(pWorldMap), std::move(pSoundStorage), m_pAppearanceInstanceFactory,
        m_pClockService);
}

void TEffectsSessionPart::connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue)
{
    using Q = marok::protocol::TProtocolMessageQueue;
    using R = TEffectProtocolMessageHandler;
    // Checked before the first connection, so without a handler neither message gets connected.
    auto* pReceiver = marok::protocol::requireBuilt(m_pProtocolMessageHandler, "m_pEffectProtocolMessageHandler");
    marok::protocol::connectReceiver(&queue, &Q::receivedGraphicalEffectsMessage, pReceiver,
                                     &R::handleGraphicalEffectsMessage);
    marok::protocol::connectReceiver(&queue, &Q::receivedRemoveGraphicalEffectMessage, pReceiver,
                                     &R::handleRemoveGraphicalEffectMessage);
}

void TEffectsSessionPart::setProtocolMessageHandler(std::shared_ptr<TEffectProtocolMessageHandler> pHandler)
{
    m_pProtocolMessageHandler = std::move(pHandler);
}

}  // namespace marok::effects
