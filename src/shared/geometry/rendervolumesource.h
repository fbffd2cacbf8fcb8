#pragma once

#include "shared/geometry/worldmapcuboid.h"

namespace marok::worldmap {

// The fields and floors drawn in the current frame, for readers that sit below the renderer
// in the component order (the battle list of the creatures).
class IRenderVolumeSource
{
public:
    virtual ~IRenderVolumeSource() = default;
    virtual TWorldMapCuboid getRenderVolume() const = 0;
};

}  // namespace marok::worldmap
