/*
 * Picks the tiles that the visible area overlaps and pairs each origin with the tile's colour
 * image. Nothing is cached here: every call walks all tiles of the storage.
 */
#include "minimap/minimaprenderprovider.h"

#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"

namespace marok::minimap {

TMinimapRenderProvider::TMinimapRenderProvider(std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                               std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pTileStorage(std::move(pTileStorage))
    , m_pVisibleArea(std::move(pVisibleArea))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

TMinimapRenderProvider::TTileImages TMinimapRenderProvider::getTileImages() const
{
    TTileImages images;
    // A view overlaps at most four tiles of its floor; one allocation for them.
    images.reserve(4);
    collectTileImages(images);
    return images;
}

void TMinimapRenderProvider::collectTileImages(TTileImages& images) const
{
    // Emptied before the null check, so a reused list never shows images of an earlier call; its
    // capacity stays for the next paint.
    images.clear();
    if (!m_pTileStorage || !m_pVisibleArea)
        return;
    for (const auto& [origin, pTile] : m_pTileStorage->getTiles()) {
        // The image shares the tile's pixels, so this copies no pixel data.
        if (pTile && m_pVisibleArea->intersectsTile(*pTile))
            images.emplace_back(origin, pTile->getColorImage());
    }
}

}  // namespace marok::minimap
