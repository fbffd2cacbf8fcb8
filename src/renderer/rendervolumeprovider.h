#pragma once

#include "shared/geometry/worldmapcuboid.h"

#include <memory>

namespace marok::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::renderer {

// The fields and floors to draw in the coming frame, taken from the viewport once per frame.
// Which floors the player can see past roofs is not modelled yet: the volume is the
// viewport's whole volume.
class TRenderVolumeProvider
{
public:
    TRenderVolumeProvider(std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                          std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TRenderVolumeProvider();

    std::shared_ptr<marok::worldmap::TWorldMapViewport> getWorldMapViewport() const { return m_pWorldMapViewport; }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }

    // Once per frame, from the session; allocates nothing.
    virtual void update();
    const marok::worldmap::TWorldMapCuboid& getRenderVolume() const { return m_renderVolume; }
    int getFrameCount() const { return m_frameCount; }

private:
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    marok::worldmap::TWorldMapCuboid m_renderVolume;
    int m_frameCount = 0;
};

}  // namespace marok::renderer
