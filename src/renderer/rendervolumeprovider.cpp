#include "renderer/rendervolumeprovider.h"

#include "worldmap/worldmapviewport.h"

namespace marok::renderer {

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                                             std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::update()
{
    ++m_frameCount;
    if (m_pWorldMapViewport)
        m_renderVolume = m_pWorldMapViewport->getVolume();
}

}  // namespace marok::renderer
