/*
 * Turns field data into pixels of tiles keyed by their origin and, in the same step, into waypoint
 * costs and avoid flags. Field writes end in setFieldData, which finds the tile through a
 * one-entry cache; a miss makes a blank tile and emits a load request, and the disk copy is merged
 * in when it arrives. Changed origins collect in m_changedTiles until a zero-interval timer
 * announces them. The cache is a raw pointer into m_tiles, so code that removes or replaces tiles
 * has to call forgetRecentTile.
 */
#include "minimap/minimaptilestorage.h"

#include "minimap/minimapfieldsource.h"

#include <algorithm>

namespace marok::minimap {

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapExtent;

namespace {

constexpr qint32 STORED_TILE_SIZE = TMinimapTile::SIZE;
// Slack around the shown area, so that small moves back and forth over a tile border do not save
// and reload the same tile each time.
constexpr qint32 KEEP_MARGIN = 128;
constexpr qint32 FLOOR_COUNT = 16;

// Rounds towards minus infinity, so that a coordinate left of 0 gets the tile left of 0.
qint32 tileStart(qint32 value)
{
    // Integer division truncates towards zero, hence the separate branch for negatives. With tile
    // size S, -1 gives -((1 + S - 1) / S) * S = -S, and -S itself gives -((2S - 1) / S) * S = -S.
    return value >= 0 ? value - value % STORED_TILE_SIZE
                      : -((-value + STORED_TILE_SIZE - 1) / STORED_TILE_SIZE) * STORED_TILE_SIZE;
}

// Map windows near the world's edge reach past it; such coordinates name no tile.
bool namesTile(const TWorldMapCoordinate& coordinate)
{
    return coordinate.x >= 0 && coordinate.y >= 0 && coordinate.z >= 0 && coordinate.z < FLOOR_COUNT;
}

}  // namespace

TMinimapTileStorage::TMinimapTileStorage(QObject* pParent)
    : QObject(pParent)
{
    registerMinimapTileMetaTypes();
    // A single shot with interval 0 fires on a later pass of the event loop, so a burst of field
    // writes ends in one round of announcements.
    m_changeTimer.setSingleShot(true);
    m_changeTimer.setInterval(0);
    m_connections.addConnection(
        connect(&m_changeTimer, &QTimer::timeout, this, &TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout));
}

TMinimapTileStorage::~TMinimapTileStorage()
{
    // The slot is disconnected and the timer stopped first, then the pending changes are flushed
    // by a direct call while m_tiles still exists.
    m_connections.disconnectAll();
    m_changeTimer.stop();
    onAsyncEmitTileChangedTimerTimeout();
}

// Has to give the same origin as the masking in tileOfField, otherwise the recent tile would not
// be recognised for its own fields.
TWorldMapCoordinate TMinimapTileStorage::tileOrigin(const TWorldMapCoordinate& field)
{
    return TWorldMapCoordinate(tileStart(field.x), tileStart(field.y), field.z);
}

void TMinimapTileStorage::setWorldMapStorage(std::shared_ptr<IMinimapFieldSource> pWorldMapStorage)
{
    m_pWorldMapStorage = std::move(pWorldMapStorage);
}

void TMinimapTileStorage::setCurrentFloor(qint32 floor)
{
    const qint32 oldFloor = m_currentFloor;
    m_currentFloor = floor;
    if (floor == oldFloor || !m_pWorldMapStorage)
        return;
    for (const auto& [field, data] : m_pWorldMapStorage->getMinimapDataOfFloor(floor))
        setFieldData(field, data.color, data.speed, data.blocking, data.avoid);
}

void TMinimapTileStorage::refreshFieldsMissingFromWorldMap()
{
    if (!m_pWorldMapStorage)
        return;
    const marok::worldmap::TWorldMapCuboid volume = m_pWorldMapStorage->getStoredVolume();
    if (m_currentFloor < volume.first.z || m_currentFloor >= volume.end.z)
        return;
    // The window leans with the perspective: one field up and left per floor below its first.
    const qint32 shift = m_currentFloor - volume.first.z;
    // For example, with a volume starting at (100, 200) on floor 5 and current floor 7, the shift
    // is 2 and the window starts at (98, 198).
    const TWorldMapCoordinate start(volume.first.x - shift, volume.first.y - shift, m_currentFloor);
    const QColor black(0, 0, 0);
    for (qint32 i = 0; i < volume.extent.x; ++i) {
        for (qint32 j = 0; j < volume.extent.y; ++j) {
            const TWorldMapCoordinate field(start.x + i, start.y + j, m_currentFloor);
            // Fields the world map holds keep their data. For the others the call also clears the
            // avoid flag, and setFieldData ignores those beyond the world's edge.
            if (!m_pWorldMapStorage->hasField(field))
                setFieldData(field, black, TWaypointCostMap::NOT_WALKABLE, true, false);
        }
    }
}

qint32 TMinimapTileStorage::getCurrentFloor() const
{
    return m_currentFloor;
}

// Changes on other floors are dropped here; setCurrentFloor paints them from the world map once
// their floor becomes the current one.
void TMinimapTileStorage::onWorldMapFieldChanged(const TWorldMapCoordinate& field)
{
    if (field.z == m_currentFloor)
        updateFieldFromWorldMap(field);
}

void TMinimapTileStorage::updateFieldFromWorldMap(const TWorldMapCoordinate& field)
{
    if (!m_pWorldMapStorage)
        return;
    TMinimapDataOfOneField data;
    m_pWorldMapStorage->fillMinimapDataOfField(field, data);
    setFieldData(field, data.color, data.speed, data.blocking, data.avoid);
}

void TMinimapTileStorage::setFieldData(const TWorldMapCoordinate& field, const QColor& color, quint8 speed,
                                       bool blocking, bool avoid)
{
    if (!namesTile(field))
        return;
    tileOfField(field).setColorAndWaypointCost(field, color, speed, blocking);
    m_avoidedFields.assign(field, avoid);
    // The cost map keeps the speed as it came, beyond the tile's limit of 250.
    m_waypointCostMap.setWaypointCost(field, blocking ? TWaypointCostMap::NOT_WALKABLE : speed);
    // Has to follow tileOfField, which makes m_recentTileOrigin the tile just written. Only the
    // first write in a run on one tile marks it; switching tiles or announcing the changes resets
    // the flag, so that later writes are marked again.
    if (!m_recentTileMarked) {
        markChanged(m_recentTileOrigin);
        m_recentTileMarked = true;
    }
}

TMinimapTile& TMinimapTileStorage::findTile(const TWorldMapCoordinate& origin)
{
    // Goes before the cache is filled, because making a missing tile calls forgetRecentTile. It
    // also guarantees that the lookup below finds an entry.
    ensureTile(origin);
    m_pRecentTile = m_tiles.at(origin).get();
    m_recentTileOrigin = origin;
    m_recentTileMarked = false;
    return *m_pRecentTile;
}

void TMinimapTileStorage::forgetRecentTile()
{
    // The origin may keep its old value, since tileOfField ignores it while the pointer is null.
    m_pRecentTile = nullptr;
    m_recentTileMarked = false;
}

const TMinimapTileStorage::TTiles& TMinimapTileStorage::getTiles() const
{
    return m_tiles;
}

std::set<marok::worldmap::TWorldMapCoordinate> TMinimapTileStorage::getAvoidedFields() const
{
    std::set<marok::worldmap::TWorldMapCoordinate> fields;
    forEachAvoidedField([&fields](const marok::worldmap::TWorldMapCoordinate& field) { fields.insert(field); });
    return fields;
}

void TMinimapTileStorage::removeAvoidedFieldsOutsideWorldMap()
{
    if (!m_pWorldMapStorage)
        return;
    const marok::worldmap::TWorldMapCuboid volume = m_pWorldMapStorage->getStoredVolume();
    m_avoidedFields.clearIf([&volume](const TWorldMapCoordinate& field) { return !volume.contains(field); });
}

const TWaypointCostMap& TMinimapTileStorage::getWaypointCostMap() const
{
    return m_waypointCostMap;
}

template <typename TPredicate>
void TMinimapTileStorage::saveAndDropTiles(TPredicate leaves)
{
    std::vector<TWorldMapCoordinate> dropped;
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        if (!leaves(it->first, *it->second)) {
            ++it;
            continue;
        }
        // Nobody writes the tile once it left the map, so the disk worker may read it.
        const std::shared_ptr<TMinimapTile> pTile = it->second;
        // The recent tile may be the one leaving, and its raw pointer must not outlive the map
        // entry.
        forgetRecentTile();
        dropped.push_back(it->first);
        it = m_tiles.erase(it);
        Q_EMIT startSavingMinimapTileToDisk(pTile);
    }
    // The cost chunks go in one batch after the loop. Change marks of dropped tiles may stay
    // behind, as the timer slot skips origins no longer held.
    removeWaypointCostChunks(dropped);
}

void TMinimapTileStorage::unloadTilesOutsideArea(const TWorldMapCoordinate& topLeft, const TWorldMapExtent& extent)
{
    saveAndDropTiles([&](const TWorldMapCoordinate& origin, const TMinimapTile& tile) {
        // With floor 5 shown and the player on floor 7, tiles on both stay and those on floor 6
        // go. The test for being apart applies to the kept floors too.
        const bool otherFloor = origin.z != topLeft.z && origin.z != m_currentFloor;
        // Ranges are half-open: a tile that ends exactly where the area begins shares no field
        // with it and counts as apart.
        const bool apart = origin.x + STORED_TILE_SIZE <= topLeft.x || topLeft.x + extent.x <= origin.x
            || origin.y + STORED_TILE_SIZE <= topLeft.y || topLeft.y + extent.y <= origin.y;
        // A tile whose disk copy is still being read stays until the copy arrived.
        return (otherFloor || apart) && tile.isLoaded();
    });
}

void TMinimapTileStorage::updateVisibleArea(const TWorldMapCoordinate& topLeft, const TWorldMapExtent& extent)
{
    // For an area 100 wide at x = 1000, the kept range starts at 872 and is 356 wide, so it ends
    // before 1228.
    unloadTilesOutsideArea(TWorldMapCoordinate(topLeft.x - KEEP_MARGIN, topLeft.y - KEEP_MARGIN, topLeft.z),
                           TWorldMapExtent(extent.x + 2 * KEEP_MARGIN, extent.y + 2 * KEEP_MARGIN, extent.z));
    const qint32 endX = topLeft.x + extent.x;
    const qint32 endY = topLeft.y + extent.y;
    // The last visible field, endY - 1, picks the last row, so an area ending exactly on a tile
    // border does not request the tile beyond it.
    for (qint32 y = tileStart(topLeft.y); y <= tileStart(endY - 1); y += STORED_TILE_SIZE) {
        for (qint32 x = tileStart(topLeft.x); x <= tileStart(endX - 1); x += STORED_TILE_SIZE) {
            const TWorldMapCoordinate origin(x, y, topLeft.z);
            if (namesTile(origin))
                ensureTile(origin);
        }
    }
}

void TMinimapTileStorage::ensureTileOfField(const TWorldMapCoordinate& field)
{
    ensureTile(tileOrigin(field));
}

void TMinimapTileStorage::ensureTile(const TWorldMapCoordinate& origin)
{
    // A tile already held, even one still being read, causes no second disk request.
    if (m_tiles.find(origin) == m_tiles.end())
        createTileAndRequestLoad(origin);
}

void TMinimapTileStorage::removeWaypointCostChunks(const std::vector<TWorldMapCoordinate>& origins)
{
    m_waypointCostMap.removeChunks(origins);
}

void TMinimapTileStorage::copyTileWaypointCostsToMap(const TWorldMapCoordinate& origin)
{
    const auto found = m_tiles.find(origin);
    if (found != m_tiles.end())
        m_waypointCostMap.setChunkFromImage(origin, found->second->getWaypointCostImage());
}

void TMinimapTileStorage::createTileAndRequestLoad(const TWorldMapCoordinate& origin)
{
    forgetRecentTile();
    m_tiles[origin] = std::make_shared<TMinimapTile>(origin);
    // Emitted once the blank tile is in the map, because an answer for an origin not held is
    // thrown away as stale.
    Q_EMIT startLoadingMinimapTileFromDisk(origin);
}

void TMinimapTileStorage::reloadTilesOfArea(const TWorldMapCoordinate& topLeft, const TWorldMapCoordinate& bottomRight)
{
    std::vector<qint32> columns;
    // Starts at 0 at the lowest, since negative coordinates name no tile. The inclusive bound adds
    // the extra column: with tile size S, fields 0 to 10 give columns 0 and S.
    for (qint32 x = std::max(0, tileStart(topLeft.x)); x <= bottomRight.x + STORED_TILE_SIZE; x += STORED_TILE_SIZE)
        columns.push_back(x);
    std::vector<qint32> rows;
    for (qint32 y = std::max(0, tileStart(topLeft.y)); y <= bottomRight.y + STORED_TILE_SIZE; y += STORED_TILE_SIZE)
        rows.push_back(y);
    forgetRecentTile();
    // Pending marks belong to the tiles dropped here; the new ones are marked when their disk copy
    // arrives.
    m_changedTiles.clear();
    m_tiles.clear();
    // Tested after the clearing, so a floor that names no tile leaves the storage without tiles.
    if (!namesTile(TWorldMapCoordinate(0, 0, topLeft.z)))
        return;
    for (const qint32 x : columns)
        for (const qint32 y : rows)
            createTileAndRequestLoad(TWorldMapCoordinate(x, y, topLeft.z));
}

void TMinimapTileStorage::loadingMinimapTileSucceeded(TMinimapTile MinimapTileFromDisk)
{
    const TWorldMapCoordinate origin = MinimapTileFromDisk.getCoordinate();
    const auto found = m_tiles.find(origin);
    // Unloaded or reloaded while the read ran: the result is stale.
    if (found == m_tiles.end())
        return;
    // Merged instead of replaced, because setFieldData may have painted newer data into the tile
    // while the read ran.
    found->second->fillUnknownFrom(MinimapTileFromDisk);
    // Copied after the merge, so the cost chunk covers the fields from disk as well as those
    // painted live.
    copyTileWaypointCostsToMap(origin);
    markChanged(origin);
}

void TMinimapTileStorage::loadingMinimapTileFailed(TMinimapTileID MinimapTileID)
{
    const auto found = m_tiles.find(MinimapTileID);
    // Ends the wait for a disk copy. Without this, unloadTilesOutsideArea would keep the tile for
    // as long as it counts as not loaded.
    if (found != m_tiles.end())
        found->second->setLoaded();
}

void TMinimapTileStorage::saveAllTilesToDisk()
{
    // A modified tile still being read goes too: the disk I/O merges the older file under the
    // live pixels, so closing right after walking loses neither.
    saveAndDropTiles(
        [](const TWorldMapCoordinate&, const TMinimapTile& tile) { return tile.isLoaded() || tile.isModified(); });
}

void TMinimapTileStorage::onAsyncEmitTileChangedTimerTimeout()
{
    std::set<TWorldMapCoordinate> changed;
    // The set is emptied before any signal goes out, so a receiver that paints fields marks them
    // for the next round and does not alter the set being walked.
    changed.swap(m_changedTiles);
    m_recentTileMarked = false;
    for (const TWorldMapCoordinate& origin : changed) {
        // The tile may have been unloaded since it was marked, in which case there is nothing to
        // announce.
        const auto found = m_tiles.find(origin);
        if (found != m_tiles.end())
            Q_EMIT minimapTileChanged(found->second);
    }
}

void TMinimapTileStorage::markChanged(const TWorldMapCoordinate& origin)
{
    m_changedTiles.insert(origin);
    if (!m_changeTimer.isActive())
        m_changeTimer.start();
}

}  // namespace marok::minimap
