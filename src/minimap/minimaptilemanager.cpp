#include "minimap/minimaptilemanager.h"

#include "minimap/minimapdiskioasync.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"

namespace marok::minimap {

TMinimapTileManager::TMinimapTileManager(std::shared_ptr<TMinimapDiskIOAsync> pDiskIO,
                                         std::shared_ptr<TMinimapTileStorage> pTileStorage, QObject* pParent)
    : QObject(pParent)
    , m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
{
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<TMinimapTile> TMinimapTileManager::getMinimapTile(const worldmap::TWorldMapCoordinate&)
{
    return nullptr;
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    Q_EMIT gameActionHandled(pGameAction);
}

}  // namespace marok::minimap
