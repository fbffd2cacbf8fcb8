/*
 * Stores the shared pointers it is given and adds one to the frame count on each update, which
 * reads none of them.
 */
#include "worldmap/worldmaprenderprovider.h"

namespace marok::worldmap {

// The pointers arrive by value and are moved into the members, so storing them costs no further
// reference count change. A null argument is stored as it is.
TWorldMapRenderProvider::TWorldMapRenderProvider(
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::appearances::TAppearanceInstanceTracker> pAppearanceInstanceTracker)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pAppearanceInstanceTracker(std::move(pAppearanceInstanceTracker))
{
}

TWorldMapRenderProvider::~TWorldMapRenderProvider() = default;

void TWorldMapRenderProvider::update()
{
    // The count starts at 0, so after three calls getFrameCount() returns 3.
    ++m_frameCount;
}

}  // namespace marok::worldmap
