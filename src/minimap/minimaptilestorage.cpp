#include "minimap/minimaptilestorage.h"

namespace marok::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapTileStorage::~TMinimapTileStorage() = default;

void TMinimapTileStorage::loadingMinimapTileSucceeded()
{
    ++m_TilesLoadedFromDiskCount;
}

void TMinimapTileStorage::loadingMinimapTileFailed()
{
}

}  // namespace marok::minimap
