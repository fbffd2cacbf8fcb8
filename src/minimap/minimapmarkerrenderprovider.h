#pragma once

#include "minimap/minimapmarker.h"

#include <memory>
#include <vector>

namespace marok::minimap {

class TMinimapMarkerStorage;
class TMinimapVisibleArea;

// The markers the sidebar minimap shows: those of the visible area.
class TMinimapMarkerRenderProvider
{
public:
    TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                 std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage);
    virtual ~TMinimapMarkerRenderProvider();

    // In the storage's order (x, then y, then z).
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getVisibleMarkers() const;

private:
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
};

}  // namespace marok::minimap
