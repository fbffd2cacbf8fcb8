#pragma once

#include <memory>

namespace marok::renderer {
class TRenderVolumeProvider;
}

namespace marok::worldmap {

class TWorldMapRenderProvider;
class TWorldMapStorage;

// Finds the field, creature or object under a point of the map view.
class TWorldMapPicker
{
public:
    TWorldMapPicker(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                    std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TWorldMapPicker();

    std::shared_ptr<marok::renderer::TRenderVolumeProvider> getRenderVolumeProvider() const
    {
        return m_pRenderVolumeProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> getWorldMapRenderProvider() const
    {
        return m_pWorldMapRenderProvider;
    }
    std::shared_ptr<marok::worldmap::TWorldMapStorage> getWorldMapStorage() const { return m_pWorldMapStorage; }

private:
    std::shared_ptr<marok::renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<marok::worldmap::TWorldMapStorage> m_pWorldMapStorage;
};

}  // namespace marok::worldmap
