/*
 * Holds shared ownership of the map, creature, player and option objects it is constructed with
 * and hands each out through a getter. There are no setters, so the constructor has to be given
 * everything at once. While the provider lives, its shares keep these objects alive as well.
 */
#pragma once

#include <memory>

namespace marok::config {
// Forward declarations are enough here, as shared pointers to incomplete types can be stored,
// copied and returned. Code that calls into the objects includes their own headers.
class TClientOptions;
}
namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::game {
class IPlayerDataProvider;
}

namespace marok::worldmap {

class TWorldMapRenderProvider;
class TWorldMapStorage;
class TWorldMapViewport;

// Draws names, health bars and marks above the creatures on the map.
class TCreatureHUDRenderProvider
{
public:
    TCreatureHUDRenderProvider(std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
                               std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                               std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                               std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                               std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
                               std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    // Virtual, so that a derived provider can be deleted through a pointer to this class.
    virtual ~TCreatureHUDRenderProvider();

    // Like the other getters this returns a new share. The const covers the provider alone; the
    // caller can change the object behind the pointer.
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    // The initialiser list of the constructor follows this order, and destruction releases the
    // shares in reverse.
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::worldmap
