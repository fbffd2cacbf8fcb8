#include "renderer/worldmappicker.h"

namespace marok::worldmap {

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<marok::renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                 std::shared_ptr<marok::worldmap::TWorldMapRenderProvider> pWorldMapRenderProvider,
                                 std::shared_ptr<marok::worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pWorldMapRenderProvider(std::move(pWorldMapRenderProvider))
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

}  // namespace marok::worldmap
