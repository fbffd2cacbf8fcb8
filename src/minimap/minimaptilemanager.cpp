/*
 * Serves tile images from snapshots, which are copies of tiles kept by origin. A request is
 * answered from a snapshot, else from a live tile of the storage, else by starting a disk read and
 * returning nothing for now. Changes and loads publish remove-from-cache actions; a snapshot goes
 * away when such an action comes back through handleGameAction, and the next request takes a fresh
 * one.
 */
#include "minimap/minimaptilemanager.h"

#include "minimap/iminimaptilespriteactions.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "sprites/minimaptilespritesheetidentifier.h"

namespace marok::minimap {

TMinimapTileManager::TMinimapTileManager(std::shared_ptr<TMinimapDiskIO> pDiskIO,
                                         std::shared_ptr<TMinimapTileStorage> pTileStorage,
                                         std::shared_ptr<IMinimapTileSpriteActions> pSpriteActions, QObject* pParent)
    : QObject(pParent)
    , m_pDiskIO(std::move(pDiskIO))
    , m_pTileStorage(std::move(pTileStorage))
    , m_pSpriteActions(std::move(pSpriteActions))
{
    // Comes before the connections, since queued delivery needs the argument types registered.
    registerMinimapTileMetaTypes();
    if (m_pDiskIO) {
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileSucceeded, this,
                &TMinimapTileManager::onLoadingMinimapTileSucceeded);
        connect(m_pDiskIO.get(), &TMinimapDiskIO::loadingMinimapTileFailed, this,
                &TMinimapTileManager::onLoadingMinimapTileFailed);
    }
    if (m_pTileStorage)
        connect(m_pTileStorage.get(), &TMinimapTileStorage::minimapTileChanged, this,
                &TMinimapTileManager::onMinimapTileChangedInStorage);
}

TMinimapTileManager::~TMinimapTileManager() = default;

std::shared_ptr<TMinimapTile> TMinimapTileManager::getMinimapTile(const worldmap::TWorldMapCoordinate& origin)
{
    if (const auto found = m_snapshots.find(origin); found != m_snapshots.end())
        return found->second;
    if (m_pTileStorage) {
        const auto& tiles = m_pTileStorage->getTiles();
        if (const auto held = tiles.find(origin); held != tiles.end() && held->second) {
            // A live tile takes the same path as one read from disk, so stale cache entries are
            // removed before its snapshot is stored.
            onLoadingMinimapTileSucceeded(*held->second);
            return m_snapshots[origin];
        }
    }
    // The insert succeeds only for an origin not yet pending, so repeated requests during a read
    // start no second one.
    if (m_pendingReads.insert(origin).second && m_pDiskIO)
        m_pDiskIO->loadTileFromFileSystemIfItExists(origin);
    return nullptr;
}

std::optional<QImage> TMinimapTileManager::getMinimapTileImage(const worldmap::TWorldMapCoordinate& origin, int layer)
{
    const std::shared_ptr<TMinimapTile> pTile = getMinimapTile(origin);
    // No value means the tile is not available now; the null image at the end means the layer is
    // unknown.
    if (!pTile)
        return std::nullopt;
    if (layer == marok::sprites::TMinimapTileSpritesheetIdentifier::LAYER_COLOR)
        return pTile->getColorImage();
    if (layer == marok::sprites::TMinimapTileSpritesheetIdentifier::LAYER_WAYPOINT_COST)
        return pTile->getWaypointCostImage();
    return QImage();
}

// Storing the snapshot first would lose it, because the published actions can lead back to
// handleGameAction, which erases the entry of this origin.
void TMinimapTileManager::onLoadingMinimapTileSucceeded(TMinimapTile MinimapTile)
{
    const worldmap::TWorldMapCoordinate origin = MinimapTile.getCoordinate();
    // The routing delivers synchronously: the previous snapshot is gone before the new one.
    publishInvalidation(origin);
    // The copy shares the pixels only until the live tile is written next.
    m_snapshots[origin] = std::make_shared<TMinimapTile>(MinimapTile);
    m_pendingReads.erase(origin);
}

void TMinimapTileManager::onLoadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    // Forgetting the failed read lets a later request try the disk again.
    m_pendingReads.erase(MinimapTileID);
}

void TMinimapTileManager::onMinimapTileChangedInStorage(std::shared_ptr<TMinimapTile> pMinimapTile)
{
    // Tiles without modifications are skipped, such as those just read from disk. The snapshot
    // itself is not touched here; that is left to handleGameAction.
    if (pMinimapTile && pMinimapTile->isModified())
        publishInvalidation(pMinimapTile->getCoordinate());
}

void TMinimapTileManager::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (pGameAction && m_pSpriteActions)
        if (const auto origin = m_pSpriteActions->getRemovedTileOrigin(*pGameAction))
            m_snapshots.erase(*origin);
    // Sent for every action, null ones included, and only after the snapshot is gone, so a
    // receiver that asks for the tile again does not get the old one.
    Q_EMIT gameActionHandled(pGameAction);
}

void TMinimapTileManager::publishInvalidation(const worldmap::TWorldMapCoordinate& origin)
{
    if (!m_pSpriteActions)
        return;
    // Each action names one kind of image, so the mask and the colour image need one each.
    Q_EMIT publishGameAction(
        m_pSpriteActions->createRemoveFromCacheAction(origin, IMinimapTileSpriteActions::IMAGE_KIND_UNEXPLORED_MASK));
    Q_EMIT publishGameAction(
        m_pSpriteActions->createRemoveFromCacheAction(origin, IMinimapTileSpriteActions::IMAGE_KIND_COLOR));
}

}  // namespace marok::minimap
