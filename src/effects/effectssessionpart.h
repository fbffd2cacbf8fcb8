#pragma once

#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::protocol {
class TProtocolMessageQueue;
}
namespace marok::sound {
class TSoundStorage;
}

namespace marok::effects {

class IFieldElevationSource;
class TEffectProtocolMessageHandler;
class TEffectStorage;

// The graphical effects of one game session: their storage and protocol message handler. The
// session runs each step inside its building operation of the same name; a step replaces what
// an earlier run built.
class TEffectsSessionPart
{
public:
    TEffectsSessionPart(std::shared_ptr<::shared::IClockService> pClockService,
                        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TEffectsSessionPart();
    TEffectsSessionPart(const TEffectsSessionPart&) = delete;
    TEffectsSessionPart& operator=(const TEffectsSessionPart&) = delete;

    void createStorages(quint32 maximumNumberOfEffects);
    // Effects stand on the world map's fields and may sound when they land.
    void createProtocolMessageHandlers(std::shared_ptr<IFieldElevationSource> pWorldMap,
                                       std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage);
    // Throws std::logic_error before the handler exists.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);

    std::shared_ptr<TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<TEffectProtocolMessageHandler> getProtocolMessageHandler() const
    {
        return m_pProtocolMessageHandler;
    }
    // A replacement made before the wiring is what the wiring connects.
    void setProtocolMessageHandler(std::shared_ptr<TEffectProtocolMessageHandler> pHandler);

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<TEffectProtocolMessageHandler> m_pProtocolMessageHandler;
};

}  // namespace marok::effects
