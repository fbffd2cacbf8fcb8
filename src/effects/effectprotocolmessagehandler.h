#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::effects {
class TEffectStorage;
}
namespace marok::sound {
class TSoundStorage;
}
namespace marok::worldmap {
class TWorldMapStorage;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
}  // namespace marok::protobuf::protocol

namespace marok::effects {

// Turns the server's effect messages into effects on the map and effect sounds.
class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEffectProtocolMessageHandler(
        std::shared_ptr<TEffectStorage> pEffectStorage,
        std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
        std::shared_ptr<marok::sound::TSoundStorage> pSoundStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TEffectProtocolMessageHandler() override;

    std::shared_ptr<TEffectStorage> getEffectStorage() const { return m_pEffectStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::sound::TSoundStorage> getSoundStorage() const { return m_pSoundStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleGraphicalEffectsMessage(
        const marok::protobuf::protocol::GameserverMessageGraphicalEffects& Message);
    virtual void handleRemoveGraphicalEffectMessage(
        const marok::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& Message);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::sound::TSoundStorage> m_pSoundStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::effects
