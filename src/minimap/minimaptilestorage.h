#pragma once

#include "minimap/minimaptile.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::minimap {

// The live minimap: the tiles around the area the player looks at. Tiles join this class when
// the minimap is built; until then it asks for none and only counts the tiles the disk I/O
// hands it.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    ~TMinimapTileStorage() override;

    int getTilesLoadedFromDiskCount() const { return m_tilesLoadedFromDiskCount; }
    // Hands every changed tile to the disk I/O (startSavingMinimapTileToDisk).
    void writePendingTiles();
    // The floor the player stands on; the tiles of that floor are the ones kept loaded.
    virtual void setCurrentFloor(qint32 floor);
    qint32 getCurrentFloor() const { return m_currentFloor; }
    // The world map's fields reach the tiles through these two; without tiles they only count.
    virtual void refreshFieldsMissingFromWorldMap();
    virtual void onWorldMapFieldChanged(const marok::worldmap::TWorldMapCoordinate& coordinate);
    int getRefreshCount() const { return m_refreshCount; }
    int getChangedFieldCount() const { return m_changedFieldCount; }

Q_SIGNALS:
    void startLoadingMinimapTileFromDisk(marok::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<marok::minimap::TMinimapTile> pMinimapTile);

public Q_SLOTS:
    void loadingMinimapTileSucceeded(marok::minimap::TMinimapTile MinimapTileFromDisk);
    void loadingMinimapTileFailed(marok::minimap::TMinimapTileID MinimapTileID);

private:
    int m_tilesLoadedFromDiskCount = 0;
    qint32 m_currentFloor = 7;
    int m_refreshCount = 0;
    int m_changedFieldCount = 0;
};

}  // namespace marok::minimap
