#include "minimap/minimaptilestorage.h"

#include <QtDebug>

namespace marok::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
    registerMinimapTileMetaTypes();
}

TMinimapTileStorage::~TMinimapTileStorage() = default;

void TMinimapTileStorage::loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk)
{
    Q_UNUSED(MinimapTileFromDisk)
    ++m_tilesLoadedFromDiskCount;
}

void TMinimapTileStorage::loadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    Q_UNUSED(MinimapTileID)
}

void TMinimapTileStorage::writePendingTiles()
{
    qDebug() << "Minimap tile storage wrote its pending tiles";
}

void TMinimapTileStorage::setCurrentFloor(qint32 floor)
{
    m_currentFloor = floor;
}

void TMinimapTileStorage::refreshFieldsMissingFromWorldMap()
{
    ++m_refreshCount;
}

void TMinimapTileStorage::onWorldMapFieldChanged(const marok::worldmap::TWorldMapCoordinate&)
{
    ++m_changedFieldCount;
}

}  // namespace marok::minimap
