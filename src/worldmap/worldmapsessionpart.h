#pragma once

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::creatures {
class TCreatureProtocolMessageHandler;
class TCreatureStorage;
}  // namespace marok::creatures
namespace marok::effects {
class TEffectStorage;
}
namespace marok::minimap {
class TMinimapTileStorage;
}
namespace marok::protocol {
class TGameActionContextHelper;
class TProtocolMessageQueue;
}  // namespace marok::protocol

namespace marok::worldmap {

class TAmbientLightStorage;
class TWorldMapGameActionHandler;
class TWorldMapHighlight;
class TWorldMapStorage;
class TWorldMapViewport;
class TWorldmapProtocolMessageHandler;

// What one game session receives and does on the world map: the map's protocol message handler,
// the world map's game-action handler and the highlight the creature actions draw. The map's
// game-action provider reads the picker and is the session's. The map itself, its viewport and its light are the session's and come in as arguments.
// The session runs each step inside its building operation of the same name; a step replaces
// what an earlier run built.
class TWorldMapSessionPart
{
public:
    TWorldMapSessionPart(std::shared_ptr<::shared::IClockService> pClockService,
                         std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);
    ~TWorldMapSessionPart();
    TWorldMapSessionPart(const TWorldMapSessionPart&) = delete;
    TWorldMapSessionPart& operator=(const TWorldMapSessionPart&) = delete;

    struct TWorldMap
    {
        std::shared_ptr<TWorldMapStorage> pWorldMapStorage;
        std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage;
        std::shared_ptr<TWorldMapViewport> pWorldMapViewport;
    };
    void createProtocolMessageHandlers(
        const TWorldMap& worldMap, std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
        std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
        std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler);
    void createGameActionHandlers(std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper);
    // Throws std::logic_error before the handler exists.
    void connectProtocolMessageQueue(marok::protocol::TProtocolMessageQueue& queue);
    // Throws std::logic_error before the game-action handler exists.
    void connectClientMessageSenders(marok::protocol::TProtocolMessageQueue& queue);

    // Components not built yet are skipped.
    void setMinimapTileStorage(std::shared_ptr<marok::minimap::TMinimapTileStorage> pTileStorage);

    std::shared_ptr<TWorldmapProtocolMessageHandler> getProtocolMessageHandler() const
    {
        return m_pProtocolMessageHandler;
    }
    std::shared_ptr<TWorldMapGameActionHandler> getGameActionHandler() const { return m_pGameActionHandler; }
    std::shared_ptr<TWorldMapHighlight> getWorldMapHighlight() const { return m_pWorldMapHighlight; }

    // A replacement made between a building step and the wiring that follows it is what the
    // wiring connects.
    void setProtocolMessageHandler(std::shared_ptr<TWorldmapProtocolMessageHandler> pHandler);
    void setGameActionHandler(std::shared_ptr<TWorldMapGameActionHandler> pHandler);

private:
    const std::shared_ptr<::shared::IClockService> m_pClockService;
    const std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TWorldmapProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TWorldMapHighlight> m_pWorldMapHighlight;
    std::shared_ptr<TWorldMapGameActionHandler> m_pGameActionHandler;
};

}  // namespace marok::worldmap
