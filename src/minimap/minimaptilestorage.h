#pragma once

#include "minimap/minimaptile.h"

#include <QObject>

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

Q_SIGNALS:
    void startLoadingMinimapTileFromDisk(marok::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<marok::minimap::TMinimapTile> pMinimapTile);

public Q_SLOTS:
    void loadingMinimapTileSucceeded(marok::minimap::TMinimapTile MinimapTileFromDisk);
    void loadingMinimapTileFailed(marok::minimap::TMinimapTileID MinimapTileID);

private:
    int m_tilesLoadedFromDiskCount = 0;
};

}  // namespace marok::minimap
