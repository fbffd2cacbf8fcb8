#pragma once

#include "gameactions/gameaction.h"
#include "minimap/minimaptile.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "sprites/iminimaptileimages.h"

#include <QObject>

#include <map>
#include <memory>
#include <set>

namespace marok::minimap {

class IMinimapTileSpriteActions;
class TMinimapDiskIO;
class TMinimapTileStorage;

// Serves minimap tiles to the sprite resolver as snapshots that never change: from the live tile
// storage when it holds the tile, else read from disk. A changed live tile makes every sprite
// cache, this one included, forget the images made from it. Snapshots are kept until such an
// invalidation, without a bound. GUI thread only.
class TMinimapTileManager
    : public QObject
    , public marok::sprites::IMinimapTileImages
{
    Q_OBJECT

public:
    // Each argument may be null: without a disk I/O nothing is read, without sprite actions
    // nothing is published and no action removes a snapshot.
    TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage,
                        std::shared_ptr<IMinimapTileSpriteActions> pSpriteActions = nullptr,
                        QObject* pParent = nullptr);
    ~TMinimapTileManager() override;

    // The snapshot of the tile whose origin is `origin`, or null while it is not available; a
    // tile read from disk later is announced by an invalidation.
    virtual std::shared_ptr<TMinimapTile> getMinimapTile(const worldmap::TWorldMapCoordinate& origin);
    std::optional<QImage> getMinimapTileImage(const worldmap::TWorldMapCoordinate& origin, int layer) override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onLoadingMinimapTileSucceeded(marok::minimap::TMinimapTile MinimapTile);
    void onLoadingMinimapTileFailed(marok::minimap::TMinimapTileID MinimapTileID);
    void onMinimapTileChangedInStorage(std::shared_ptr<marok::minimap::TMinimapTile> pMinimapTile);
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // The unexplored mask first, then the colour image.
    void publishInvalidation(const worldmap::TWorldMapCoordinate& origin);

    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<IMinimapTileSpriteActions> m_pSpriteActions;
    std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapTile>> m_snapshots;
    std::set<worldmap::TWorldMapCoordinate> m_pendingReads;
};

}  // namespace marok::minimap
