#include "minimap/minimaptilestorage.h"

#include <QtDebug>

namespace marok::minimap {

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
}

TMinimapTileStorage::~TMinimapTileStorage() = default;

void TMinimapTileStorage::loadingMinimapTileSucceeded()
{
    ++m_tilesLoadedFromDiskCount;
}

void TMinimapTileStorage::loadingMinimapTileFailed() { }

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
