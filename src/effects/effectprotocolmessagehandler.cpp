#include "effects/effectprotocolmessagehandler.h"

namespace marok::effects {

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(
    std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pSoundStorage(std::move(pSoundStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TEffectProtocolMessageHandler::~TEffectProtocolMessageHandler() = default;

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    const marok::protobuf::protocol::GameserverMessageGraphicalEffects&)
{
}

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    const marok::protobuf::protocol::GameserverMessageRemoveGraphicalEffect&)
{
}

}  // namespace marok::effects
