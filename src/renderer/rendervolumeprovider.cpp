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
    ++m_FrameCount;
    if (m_pWorldMapViewport)
        m_RenderVolume = m_pWorldMapViewport->getVolume();
}

}  // namespace marok::renderer
