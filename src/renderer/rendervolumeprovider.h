#pragma once

#include "shared/geometry/rendervolumesource.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"

#include <cstdint>
#include <memory>

namespace marok::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
}  // namespace marok::worldmap

namespace marok::renderer {

// The fields and floors to draw in the coming frame: the viewport's volume without the floors
// that roofs and upper floors hide above the player.
class TRenderVolumeProvider : public marok::worldmap::IRenderVolumeSource
{
public:
    TRenderVolumeProvider(std::shared_ptr<marok::worldmap::TWorldMapViewport> pWorldMapViewport,
                          std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage);
    ~TRenderVolumeProvider() override;

    // Once per frame, after the viewport followed the player; allocates nothing. Without a
    // viewport or a storage the volume stays as it was.
    virtual void updateRenderVolume();
    marok::worldmap::TWorldMapCuboid getRenderVolume() const override;
    virtual void setRenderVolume(const marok::worldmap::TWorldMapCuboid& renderVolume);
    // The 15 x 11 fields around the player on the player's floor.
    virtual marok::worldmap::TWorldMapCuboid getPlayerArea() const;
    virtual std::int32_t getPlayerFloor() const;
    virtual std::shared_ptr<marok::worldmap::TWorldMapViewport> getViewport() const;
    virtual std::int32_t computeFirstVisibleFloor(const marok::worldmap::TWorldMapStorage& storage,
                                                  const marok::worldmap::TWorldMapCoordinate& player) const;

    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }
    int getFrameCount() const { return m_frameCount; }

private:
    std::shared_ptr<marok::worldmap::TWorldMapViewport> m_pWorldMapViewport;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
    marok::worldmap::TWorldMapCuboid m_renderVolume{{0, 0, 0}, {1, 1, 1}};
    int m_frameCount = 0;
};

}  // namespace marok::renderer
