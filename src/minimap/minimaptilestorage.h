#pragma once

#include "minimap/fieldflags.h"
#include "minimap/minimaptile.h"
#include "minimap/waypointcostmap.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"

#include <QColor>
#include <QObject>
#include <QTimer>
#include <QtGlobal>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace marok::minimap {

class IMinimapFieldSource;

// The live minimap: the tiles around the area the player looks at, kept up to date with every
// change of the world map on the player's floor, loaded from disk when first needed and handed
// back to disk when no longer needed. It also keeps the walking costs and the avoided fields
// the path finder reads. Tile changes are announced once per tile and event-loop pass. GUI
// thread only.
class TMinimapTileStorage : public QObject
{
    Q_OBJECT

public:
    using TTiles = std::map<marok::worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapTile>>;

    explicit TMinimapTileStorage(QObject* pParent = nullptr);
    // Sends out the change announcements still pending.
    ~TMinimapTileStorage() override;

    // Null allowed: floor changes then only store the floor, and the world-map reads do nothing.
    virtual void setWorldMapStorage(std::shared_ptr<IMinimapFieldSource> pWorldMapStorage);
    std::shared_ptr<IMinimapFieldSource> getWorldMapStorage() const { return m_pWorldMapStorage; }
    // A new floor paints every field the world map holds on it.
    virtual void setCurrentFloor(qint32 floor);
    // Paints the window's fields of the current floor that the world map lacks black and not
    // walkable; the following map message overwrites those it delivers.
    virtual void refreshFieldsMissingFromWorldMap();
    virtual qint32 getCurrentFloor() const;
    virtual void onWorldMapFieldChanged(const marok::worldmap::TWorldMapCoordinate& field);
    virtual void updateFieldFromWorldMap(const marok::worldmap::TWorldMapCoordinate& field);
    // Fields with a negative x or y or a floor outside 0..15 name no tile and are ignored.
    virtual void setFieldData(const marok::worldmap::TWorldMapCoordinate& field, const QColor& color, quint8 speed,
                              bool blocking, bool avoid);
    virtual const TTiles& getTiles() const;
    // Calls `visit` with each avoided field, in no set order.
    template <typename TVisit>
    void forEachAvoidedField(TVisit&& visit) const
    {
        m_avoidedFields.forEach(std::forward<TVisit>(visit));
    }
    // The avoided fields gathered from their flags: for a path search, which is rare.
    virtual std::set<marok::worldmap::TWorldMapCoordinate> getAvoidedFields() const;
    virtual void removeAvoidedFieldsOutsideWorldMap();
    virtual const TWaypointCostMap& getWaypointCostMap() const;
    // Loaded tiles outside the area (and off both its floor and the current floor) go to disk.
    virtual void unloadTilesOutsideArea(const marok::worldmap::TWorldMapCoordinate& topLeft,
                                        const marok::worldmap::TWorldMapExtent& extent);
    // Keeps tiles up to 128 fields beyond the area and requests the area's missing tiles.
    virtual void updateVisibleArea(const marok::worldmap::TWorldMapCoordinate& topLeft,
                                   const marok::worldmap::TWorldMapExtent& extent);
    virtual void ensureTileOfField(const marok::worldmap::TWorldMapCoordinate& field);
    virtual void ensureTile(const marok::worldmap::TWorldMapCoordinate& origin);
    virtual void removeWaypointCostChunks(const std::vector<marok::worldmap::TWorldMapCoordinate>& origins);
    virtual void copyTileWaypointCostsToMap(const marok::worldmap::TWorldMapCoordinate& origin);

    // A blank tile for the origin, replacing any held there, and a request for its disk copy.
    void createTileAndRequestLoad(const marok::worldmap::TWorldMapCoordinate& origin);
    // Drops every held tile without saving and requests the area's tiles anew (one more column
    // and row included), for files changed behind the storage's back.
    void reloadTilesOfArea(const marok::worldmap::TWorldMapCoordinate& topLeft,
                           const marok::worldmap::TWorldMapCoordinate& bottomRight);

    static marok::worldmap::TWorldMapCoordinate tileOrigin(const marok::worldmap::TWorldMapCoordinate& field);

Q_SIGNALS:
    void startLoadingMinimapTileFromDisk(marok::minimap::TMinimapTileID MinimapTileID);
    void startSavingMinimapTileToDisk(std::shared_ptr<marok::minimap::TMinimapTile> pMinimapTile);
    void minimapTileChanged(std::shared_ptr<marok::minimap::TMinimapTile> pMinimapTile);
    void reloadVisibleMinimap();

public Q_SLOTS:
    virtual void loadingMinimapTileSucceeded(marok::minimap::TMinimapTile MinimapTileFromDisk);
    virtual void loadingMinimapTileFailed(marok::minimap::TMinimapTileID MinimapTileID);
    // The client's closing flush: every loaded tile, and every modified one whose disk copy is
    // still being read (the disk I/O merges that copy in), goes to disk and leaves memory.
    virtual void saveAllTilesToDisk();
    void onAsyncEmitTileChangedTimerTimeout();

private:
    static_assert((TMinimapTile::SIZE & (TMinimapTile::SIZE - 1)) == 0, "tiles are found by masking");
    static constexpr qint32 IN_TILE_MASK = TMinimapTile::SIZE - 1;

    // Hands the tiles that `leaves` picks to disk and drops them with their cost chunks.
    template <typename TPredicate>
    void saveAndDropTiles(TPredicate leaves);
    void markChanged(const marok::worldmap::TWorldMapCoordinate& origin);
    // The tile of the field (which names one), made and requested when missing.
    TMinimapTile& tileOfField(const marok::worldmap::TWorldMapCoordinate& field)
    {
        if (m_pRecentTile && (field.x & ~IN_TILE_MASK) == m_recentTileOrigin.x
            && (field.y & ~IN_TILE_MASK) == m_recentTileOrigin.y && field.z == m_recentTileOrigin.z)
            return *m_pRecentTile;
        return findTile(tileOrigin(field));
    }
    TMinimapTile& findTile(const marok::worldmap::TWorldMapCoordinate& origin);
    void forgetRecentTile();

    std::shared_ptr<IMinimapFieldSource> m_pWorldMapStorage;
    TTiles m_tiles;
    TFieldFlags m_avoidedFields;
    TWaypointCostMap m_waypointCostMap;
    qint32 m_currentFloor = 0;
    std::set<marok::worldmap::TWorldMapCoordinate> m_changedTiles;
    // The tile a run of neighbouring fields writes to, and whether it is already marked
    // changed, so that field after field needs no lookup; forgotten whenever m_tiles changes.
    TMinimapTile* m_pRecentTile = nullptr;
    marok::worldmap::TWorldMapCoordinate m_recentTileOrigin;
    bool m_recentTileMarked = false;
    QTimer m_changeTimer;
    ::shared::TQtConnectionManager m_connections;
};

}  // namespace marok::minimap
