#pragma once

#include "input/gameaction.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>

#include <memory>

namespace marok::minimap {

class TMinimapDiskIOAsync;
class TMinimapTile;
class TMinimapTileStorage;

// Serves minimap tiles as sprites and tells the sprite caches when a tile changed. Until the
// minimap is built it holds no tile and publishes nothing; gameActionHandled tells which
// actions reached it.
class TMinimapTileManager : public QObject
{
    Q_OBJECT

public:
    TMinimapTileManager(std::shared_ptr<TMinimapDiskIOAsync> pDiskIO, std::shared_ptr<TMinimapTileStorage> pTileStorage,
                        QObject* pParent = nullptr);
    ~TMinimapTileManager() override;

    // The tile whose origin is `origin`, or null while it is not available.
    virtual std::shared_ptr<TMinimapTile> getMinimapTile(const worldmap::TWorldMapCoordinate& origin);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void gameActionHandled(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TMinimapDiskIOAsync> m_pDiskIO;
    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
};

}  // namespace marok::minimap
