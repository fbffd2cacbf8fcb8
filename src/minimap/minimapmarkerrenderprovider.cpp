/*
 * Answers which markers to draw by passing the visible area to the marker storage, which makes the
 * selection. Nothing is cached, so each call asks the storage anew.
 */
#include "minimap/minimapmarkerrenderprovider.h"

#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimapvisiblearea.h"

namespace marok::minimap {

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                                           std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getVisibleMarkers() const
{
    // With either part absent the answer is an empty list, so a caller can loop over it unchecked.
    if (!m_pVisibleArea || !m_pMarkerStorage)
        return {};
    return m_pMarkerStorage->getMarkersInArea(*m_pVisibleArea);
}

}  // namespace marok::minimap
