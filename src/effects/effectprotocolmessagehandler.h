#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::effects {
class IFieldElevationSource;
class TEffectStorage;
}  // namespace marok::effects
namespace marok::sound {
class TSoundStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
}  // namespace marok::protobuf::protocol

namespace marok::effects {

// Turns the server's effect messages into effects on the map and effect sounds. The world map
// storage lifts the effects by its fields' elevations; without a sound storage the sounds are
// dropped.
class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEffectProtocolMessageHandler(
        std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<IFieldElevationSource> pWorldMapStorage,
        std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TEffectProtocolMessageHandler() override;

    std::shared_ptr<TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<IFieldElevationSource> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::sound::TSoundStorage> getSoundStorage() const { return m_pSoundStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    // Removes the field effects of the instance's type drawn on its field.
    virtual void handleRemoveGraphicalEffectMessage(
        const marok::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& Message);
    // Delayed sounds are handed over only together with sounds to play now. A sound kind
    // outside the protocol's throws std::runtime_error "unhandled enum value" before anything
    // of the message is applied.
    virtual void handleGraphicalEffectsMessage(
        const marok::protobuf::protocol::GameserverMessageGraphicalEffects& Message);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<IFieldElevationSource> m_pWorldMapStorage;
    std::shared_ptr<marok::sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::effects
