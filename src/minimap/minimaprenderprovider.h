#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QImage>

#include <memory>
#include <utility>
#include <vector>

namespace marok::minimap {

class TMinimapTileStorage;
class TMinimapVisibleArea;

// The tile images the sidebar minimap draws: those of the loaded tiles that the visible area
// overlaps, in the storage's key order.
class TMinimapRenderProvider
{
public:
    using TTileImages = std::vector<std::pair<marok::worldmap::TWorldMapCoordinate, QImage>>;

    TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                           std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    virtual ~TMinimapRenderProvider();

    // (tile origin, colour image) of every tile in view.
    TTileImages getTileImages() const;
    // The same into a list the caller keeps, so that a paint allocates nothing for it.
    virtual void collectTileImages(TTileImages& images) const;

private:
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
};

}  // namespace marok::minimap
