/*
 * Stores the shared pointers it is given and gives up its shares on destruction. The constructor
 * takes them by value and moves them into the members without looking at them, so a null argument
 * is kept and comes back as null from its getter.
 */
#include "renderer/creaturehudrenderprovider.h"

namespace marok::worldmap {

TCreatureHUDRenderProvider::TCreatureHUDRenderProvider(
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TCreatureHUDRenderProvider::~TCreatureHUDRenderProvider() = default;

}  // namespace marok::worldmap
