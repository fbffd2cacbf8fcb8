#pragma once

#include "cyclopedia/minimaptiletype.h"
#include "cyclopedia/staticcontentinformation.h"
#include "gameactions/gameaction.h"
#include "minimap/worldmapareadata.h"
#include "shared/assets/asset.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace marok::minimap {
class TMinimapMarkerStorage;
}
namespace marok::protobuf::map {
class Map;
}

namespace marok::cyclopedia {

class THousesStorage;

struct TStaticAreaRecord
{
    std::uint16_t areaId = 0;
    QString name;
    QString alias;
    std::set<std::uint16_t> subAreaIds;
    // The union of the sub-areas' bounds, one floor thick; empty while the area has a label of
    // its own.
    worldmap::TWorldMapCuboid bounds = worldmap::TWorldMapArea();
    worldmap::TWorldMapCoordinate labelCoordinate;
    bool rejectDonations = false;
};

struct TStaticSubAreaRecord
{
    std::uint16_t subAreaId = 0;
    QString name;
    QString alias;
    // 0 while no area lists the sub-area.
    std::uint16_t parentAreaId = 0;
    // What the mask image covers.
    worldmap::TWorldMapCuboid bounds = worldmap::TWorldMapArea();
    QString maskFileName;
    // In fields.
    QSize maskSize;
    worldmap::TWorldMapCoordinate labelCoordinate;
    // 1 bit per field, white where the field belongs to the sub-area; null until resolved.
    QImage maskImage;
};

// The static content of the cyclopedia map and the minimap from the map asset (areas,
// sub-areas, NPCs, image tiles), with the player's minimap markers and the house markers in
// the same searchable form. One per client.
class TCyclopediaMapStaticDataStorage : public QObject
{
    Q_OBJECT

public:
    // The house map area of a house id; the static data assets answer it.
    using TStaticHouseMapAreaLookup = std::function<TStaticHouseMapArea(quint32 houseId)>;

    // Without a marker storage the marker index stays empty.
    explicit TCyclopediaMapStaticDataStorage(QObject* pParent = nullptr);
    explicit TCyclopediaMapStaticDataStorage(std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                             QObject* pParent = nullptr);
    ~TCyclopediaMapStaticDataStorage() override;

    // Replaces everything an earlier asset built. Bytes that do not parse leave the storage
    // empty, with a warning.
    virtual void setMapAssetData(const QByteArray& Data);
    // Replaces the house markers; a null source leaves none.
    virtual void setHouseData(std::shared_ptr<THousesStorage> pHouses);
    // Without a lookup no house gets a marker.
    void setStaticHouseMapAreaLookup(TStaticHouseMapAreaLookup lookup);
    void rebuildMinimapMarkerIndex();

    // Records in index order; every query but queryMapTiles looks at the cuboid's floor only.
    std::vector<worldmap::TGenericWorldMapAreaData> queryPointMarkers(const worldmap::TWorldMapCuboid& cuboid) const;
    std::vector<worldmap::TGenericWorldMapAreaData> querySubAreas(const worldmap::TWorldMapCuboid& cuboid) const;
    std::vector<worldmap::TGenericWorldMapAreaData> queryAreaLabels(const worldmap::TWorldMapCuboid& cuboid) const;
    std::vector<worldmap::TGenericWorldMapAreaData> queryMapTiles(EMinimapTileType tileType,
                                                                  const worldmap::TWorldMapCuboid& cuboid,
                                                                  int floorCount) const;
    std::set<float> getMapTileScaleFactors(EMinimapTileType tileType) const;

    QString getAreaName(std::uint16_t areaId) const;
    QString getSubAreaName(std::uint16_t subAreaId) const;
    std::set<std::uint16_t> getSubAreaIdsOfArea(std::uint16_t areaId) const;
    std::uint16_t getSubAreaParentAreaId(std::uint16_t subAreaId) const;
    std::vector<std::uint16_t> getAreaIds() const;
    std::optional<TStaticAreaRecord> getAreaRecord(std::uint16_t areaId) const;
    std::optional<TStaticSubAreaRecord> getSubAreaRecord(std::uint16_t subAreaId) const;
    const worldmap::TWorldMapCuboid& getMapBounds() const { return m_mapBounds; }

    bool isCoordinateInSubArea(std::uint16_t subAreaId, const worldmap::TWorldMapCoordinate& coordinate) const;

    // -1 until a map asset was given.
    qsizetype getMapAssetByteCount() const { return m_mapAssetByteCount; }
    // Grows with every map asset set: a picture of the map's tiles made before is out of date.
    quint64 getMapRevision() const { return m_mapRevision; }
    bool isMainWindowInitialized() const { return m_mainWindowInitialized; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // An image file that the map asset names, to be loaded as asset type 8.
    void newAssetDataToLoad(marok::assets::TAsset AssetToLoad, bool Prioritized);
    void minimapMarkersChanged();
    // After every handleGameAction, whether the action was used or not.
    void gameActionHandled(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // The sprite system can take mask requests from now on.
    void onGameClientMainWindowInitialized();

private:
    void clearMapData();
    void loadMap(const protobuf::map::Map& map);
    void loadResourceFiles(const protobuf::map::Map& map);
    void buildAreaIndexes();
    void buildLocalMinimapTileGrid();
    void assignNpcAreas();
    void publishMaskRequestsOnce();
    void storeResolvedMask(const QString& fileName, const QImage& image);

    // The spatial indexes, defined where they are used: their tree's headers would cost every
    // includer of this one seconds of compiling.
    struct TAreaIndexes;

    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkerStorage;
    TStaticHouseMapAreaLookup m_staticHouseMapAreaLookup;
    std::unique_ptr<TAreaIndexes> m_pIndexes;
    std::map<EMinimapTileType, std::set<float>> m_mapTileScaleFactors;
    std::map<std::uint16_t, TStaticAreaRecord> m_areas;
    std::map<std::uint16_t, TStaticSubAreaRecord> m_subAreas;
    worldmap::TWorldMapCuboid m_mapBounds = worldmap::TWorldMapArea();

    bool m_mainWindowInitialized = false;
    bool m_mapLoaded = false;
    bool m_maskRequestsPublished = false;
    qsizetype m_mapAssetByteCount = -1;
    quint64 m_mapRevision = 0;
};

}  // namespace marok::cyclopedia
