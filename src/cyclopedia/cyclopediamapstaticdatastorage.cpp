/*
 * Turns the map asset into records by id and spatial indexes that are queried by cuboid. A new
 * asset clears the old map data, fills the area and sub-area records, then derives from them the
 * labels, parent areas, NPC areas and the local minimap grid. Minimap markers and houses have
 * indexes of their own, refreshed on their own triggers and untouched by a new asset. Sub-area
 * masks arrive later: they are requested once the main window and the asset are both ready, and
 * come back as resolved sprites through handleGameAction.
 */
#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include "cyclopedia/housesstorage.h"
#include "map/map.pb.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/worldmapareaindex.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace marok::cyclopedia {

using worldmap::TGenericWorldMapAreaData;
using worldmap::TWorldMapArea;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

namespace {

constexpr float MASK_SCALE = 0.03125f;
constexpr float LOCAL_MINIMAP_TILE_SCALE = 0.03125f;
constexpr int LOCAL_MINIMAP_TILE_SIDE = 256;
// Limits the grid to 32 * 256 = 8192 fields along each axis, which over 16 floors is at most 32 *
// 32 * 16 = 16384 tiles.
constexpr int MAX_LOCAL_MINIMAP_TILES_ACROSS = 32;
constexpr int FLOOR_COUNT = 16;
// The world's range. Asset values beyond it would make the tile grid and the house floors run
// for billions of steps.
constexpr std::uint32_t MAX_WORLD_XY = 65535;
constexpr std::uint32_t MAX_WORLD_Z = FLOOR_COUNT - 1;
constexpr std::uint32_t MAX_WORLD_EXTENT = MAX_WORLD_XY + 1;

// Keeps the lower 16 bits, so 65541 becomes 5. The ids of areas, sub-areas and mask files all pass
// through here and so stay comparable with the map keys.
std::uint16_t low16(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xffffu);
}

// Caps the unsigned values before the cast to a signed type, so a huge one cannot turn negative; a
// z of 20 becomes 15.
TWorldMapCoordinate worldCoordinate(const protobuf::shared::Coordinate& coordinate)
{
    return TWorldMapCoordinate(std::int32_t(std::min(coordinate.x(), MAX_WORLD_XY)),
                               std::int32_t(std::min(coordinate.y(), MAX_WORLD_XY)),
                               std::int32_t(std::min(coordinate.z(), MAX_WORLD_Z)));
}

std::int32_t worldExtent(std::uint32_t fields)
{
    return std::int32_t(std::min(fields, MAX_WORLD_EXTENT));
}

// Toward zero as the asset's image sizes are meant; NaN and values beyond int give no undefined
// conversion.
int truncatedToInt(float value)
{
    // NaN fails both comparisons below and would reach the cast, so it is caught first.
    if (std::isnan(value))
        return 0;
    // The largest int has no exact float and rounds up to 2147483648, which no longer fits an int;
    // hence the test includes equality.
    if (value >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= float(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

// A label of (0, 0, 0) counts as none in buildAreaIndexes, which then uses the centre of the
// bounds instead.
TWorldMapCoordinate labelOf(const protobuf::map::Area& area)
{
    if (!area.has_label_coordinate())
        return {};
    return worldCoordinate(area.label_coordinate());
}

// Recognises bounds at the origin without width or height. buildAreaIndexes keeps them out of a
// union, where they would drag the first corner to (0, 0, 0).
bool isEmptyBounds(const TWorldMapCuboid& bounds)
{
    return bounds.first == TWorldMapCoordinate(0, 0, 0) && bounds.extent == TWorldMapExtent(0, 0, 1);
}

// Smallest cuboid around both, with end taken as exclusive so that extent equals end minus first:
// x from 10 to 20 and from 15 to 40 give 10 to 40 and an extent of 30.
TWorldMapCuboid unitedBounds(const TWorldMapCuboid& a, const TWorldMapCuboid& b)
{
    const TWorldMapCoordinate first(std::min(a.first.x, b.first.x), std::min(a.first.y, b.first.y),
                                    std::min(a.first.z, b.first.z));
    const TWorldMapCoordinate end(std::max(a.end.x, b.end.x), std::max(a.end.y, b.end.y), std::max(a.end.z, b.end.z));
    TWorldMapCuboid united;
    united.first = first;
    united.end = end;
    united.extent = TWorldMapExtent(end.x - first.x, end.y - first.y, end.z - first.z);
    return united;
}

TGenericWorldMapAreaData record(const TWorldMapArea& area, TGenericWorldMapAreaData::TData data)
{
    return TGenericWorldMapAreaData{area, std::move(data)};
}

void insert(worldmap::TWorldMapAreaIndex& index, const TGenericWorldMapAreaData& data)
{
    worldmap::insertWorldMapAreaIntoRTree(index, data.area, data);
}

std::vector<TGenericWorldMapAreaData> recordsOf(const std::vector<worldmap::TWorldMapAreaEntry>& entries)
{
    std::vector<TGenericWorldMapAreaData> records;
    records.reserve(entries.size());
    for (const auto& entry : entries)
        records.push_back(entry.second);
    return records;
}

std::vector<TGenericWorldMapAreaData> queryRecords(const worldmap::TWorldMapAreaIndex& index,
                                                   const TWorldMapCuboid& cuboid, int floorCount = 1)
{
    return recordsOf(worldmap::queryWorldMapAreasInRTree(index, cuboid, floorCount));
}

assets::TAsset mapImageAsset(const QString& fileName, bool reportLoadError)
{
    assets::TAsset asset(assets::AssetTypeMapResource, fileName);
    asset.m_Valid = true;
    asset.m_ReportLoadError = reportLoadError;
    return asset;
}

}  // namespace

// areaIndex mixes areas with the label points of sub-areas, while subAreaIndex holds the sub-areas
// by their bounds. mapTileIndexes gains its entry for a tile type when that type is first written.
struct TCyclopediaMapStaticDataStorage::TAreaIndexes
{
    worldmap::TWorldMapAreaIndex npcMarkerIndex;
    worldmap::TWorldMapAreaIndex minimapMarkerIndex;
    worldmap::TWorldMapAreaIndex houseMarkerIndex;
    worldmap::TWorldMapAreaIndex areaIndex;
    worldmap::TWorldMapAreaIndex subAreaIndex;
    std::map<EMinimapTileType, worldmap::TWorldMapAreaIndex> mapTileIndexes;
};

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(QObject* pParent)
    : TCyclopediaMapStaticDataStorage(nullptr, pParent)
{
}

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(
    std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage, QObject* pParent)
    : QObject(pParent)
    , m_pMarkerStorage(std::move(pMarkerStorage))
    , m_pIndexes(std::make_unique<TAreaIndexes>())
{
    if (m_pMarkerStorage)
        connect(m_pMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged, this,
                &TCyclopediaMapStaticDataStorage::rebuildMinimapMarkerIndex);
    // The connection only reports later changes, so markers already in the storage are taken in
    // here.
    rebuildMinimapMarkerIndex();
}

// Defined here because destroying the unique_ptr needs the complete TAreaIndexes.
TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

// Replaces the whole map content. An asset that cannot be parsed still counts as a revision and
// still drops the previous map, so an old map never stays behind a failed one.
void TCyclopediaMapStaticDataStorage::setMapAssetData(const QByteArray& Data)
{
    m_mapAssetByteCount = Data.size();
    ++m_mapRevision;
    clearMapData();
    protobuf::map::Map map;
    if (!map.ParseFromArray(Data.constData(), Data.size())) {
        qWarning().noquote() << "The map asset of" << Data.size()
                             << "bytes could not be read; the cyclopedia map stays empty";
        return;
    }
    loadMap(map);
    buildAreaIndexes();
    // Set only after the indexes are complete, since publishMaskRequestsOnce reads the mask names
    // from subAreaIndex.
    m_mapLoaded = true;
    publishMaskRequestsOnce();
}

// House and minimap markers stay, as they do not come from the asset. Resetting
// m_maskRequestsPublished lets the masks of the next asset be requested again.
void TCyclopediaMapStaticDataStorage::clearMapData()
{
    m_pIndexes->npcMarkerIndex.clear();
    m_pIndexes->areaIndex.clear();
    m_pIndexes->subAreaIndex.clear();
    m_pIndexes->mapTileIndexes.clear();
    m_mapTileScaleFactors.clear();
    m_areas.clear();
    m_subAreas.clear();
    m_mapBounds = TWorldMapArea();
    m_mapLoaded = false;
    m_maskRequestsPublished = false;
}

void TCyclopediaMapStaticDataStorage::loadMap(const protobuf::map::Map& map)
{
    const TWorldMapCoordinate topLeft = worldCoordinate(map.top_left_tile_coordinate());
    const TWorldMapCoordinate bottomRight = worldCoordinate(map.bottom_right_tile_coordinate());
    m_mapBounds.first = topLeft;
    // The bounds are one floor deep, at the top left corner's z; the z of the bottom right corner
    // is not used.
    m_mapBounds.end = TWorldMapCoordinate(bottomRight.x, bottomRight.y, topLeft.z + 1);
    m_mapBounds.extent = TWorldMapExtent(bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, 1);

    for (const protobuf::map::Npc& npc : map.npcs()) {
        const TWorldMapArea field(worldCoordinate(npc.tile_coordinate()));
        // The area id starts as 0 because no sub-area has a parent yet; assignNpcAreas fills it in
        // at the end.
        insert(m_pIndexes->npcMarkerIndex,
               record(field,
                      worldmap::TNPCMarkerWorldMapAreaData{QString::fromStdString(npc.name()), 0,
                                                           low16(npc.subarea_id())}));
    }

    for (const protobuf::map::Area& area : map.areas()) {
        const std::uint16_t id = low16(area.area_id());
        switch (area.area_type()) {
        case protobuf::map::AREA_TYPE_AREA: {
            TStaticAreaRecord areaRecord;
            areaRecord.areaId = id;
            areaRecord.name = QString::fromStdString(area.name());
            areaRecord.alias = QString::fromStdString(area.alias());
            for (const std::uint32_t subAreaId : area.subarea_ids())
                areaRecord.subAreaIds.insert(low16(subAreaId));
            areaRecord.labelCoordinate = labelOf(area);
            areaRecord.rejectDonations = area.reject_donations();
            // emplace keeps the first record when an id occurs again; the same holds for
            // sub-areas.
            m_areas.emplace(id, std::move(areaRecord));
            break;
        }
        case protobuf::map::AREA_TYPE_SUBAREA: {
            TStaticSubAreaRecord subAreaRecord;
            subAreaRecord.subAreaId = id;
            subAreaRecord.name = QString::fromStdString(area.name());
            subAreaRecord.alias = QString::fromStdString(area.alias());
            subAreaRecord.labelCoordinate = labelOf(area);
            m_subAreas.emplace(id, std::move(subAreaRecord));
            break;
        }
        default:
            break;
        }
    }

    // Comes after the areas, because a mask file is attached to a sub-area record that must
    // already exist.
    loadResourceFiles(map);
}

// Indexes the satellite and minimap tiles and gives sub-areas their bounds and mask names. The
// load signals go out in the middle of loading, so a directly connected receiver must not expect
// complete indexes.
void TCyclopediaMapStaticDataStorage::loadResourceFiles(const protobuf::map::Map& map)
{
    for (const protobuf::map::MapFile& file : map.resource_files()) {
        const QString fileName = QString::fromStdString(file.file_name());
        if (fileName.isEmpty())
            continue;
        const TWorldMapArea key(
            worldCoordinate(file.top_left_coordinate()),
            TWorldMapExtent(worldExtent(file.fields_width()), worldExtent(file.fields_height()), 1));
        const float scale = float(file.scale_factor());
        // Fields times pixels per field, with the fraction cut off: 100 fields at a scale of
        // 0.03125 give 3.125 and so 3 pixels.
        const QSize imageSize(truncatedToInt(float(key.extent.x) * scale), truncatedToInt(float(key.extent.y) * scale));
        switch (file.file_type()) {
        case protobuf::map::MAP_FILE_TYPE_SATELLITE:
        case protobuf::map::MAP_FILE_TYPE_MINIMAP: {
            const EMinimapTileType tileType = file.file_type() == protobuf::map::MAP_FILE_TYPE_SATELLITE
                ? EMinimapTileType::Satellite
                : EMinimapTileType::Minimap;
            m_mapTileScaleFactors[tileType].insert(scale);
            insert(m_pIndexes->mapTileIndexes[tileType],
                   record(key, worldmap::TMapTileMapAreaData{fileName, scale, imageSize}));
            Q_EMIT newAssetDataToLoad(mapImageAsset(fileName, false), false);
            break;
        }
        case protobuf::map::MAP_FILE_TYPE_SUBAREA: {
            // A file for an unknown sub-area is skipped without requesting its image. If several
            // files name the same sub-area, the last one sets its bounds and mask name.
            const auto found = m_subAreas.find(low16(file.area_id()));
            if (found == m_subAreas.end())
                break;
            TStaticSubAreaRecord& subArea = found->second;
            subArea.bounds = key;
            subArea.maskFileName = fileName;
            // One pixel per field, the relation isCoordinateInSubArea relies on to address the
            // mask.
            subArea.maskSize = QSize(key.extent.x, key.extent.y);
            Q_EMIT newAssetDataToLoad(mapImageAsset(fileName, true), false);
            break;
        }
        default:
            break;
        }
    }
}

// Runs once the records are complete: it links sub-areas to their parents, settles missing labels
// and fills the indexes. The NPCs come last because they need the parent links.
void TCyclopediaMapStaticDataStorage::buildAreaIndexes()
{
    for (auto& [areaId, area] : m_areas) {
        // The union of the sub-areas' bounds serves to place a missing label, so it is gathered
        // only for areas without one; an area with its own label keeps the starting value.
        const bool hasOwnLabel = area.labelCoordinate != TWorldMapCoordinate(0, 0, 0);
        TWorldMapCuboid united = TWorldMapArea();
        for (const std::uint16_t subAreaId : area.subAreaIds) {
            const auto found = m_subAreas.find(subAreaId);
            if (found == m_subAreas.end())
                continue;
            TStaticSubAreaRecord& subArea = found->second;
            if (!hasOwnLabel && !isEmptyBounds(subArea.bounds))
                united = isEmptyBounds(united) ? subArea.bounds : unitedBounds(united, subArea.bounds);
            // A sub-area listed by several areas ends with the last of them.
            subArea.parentAreaId = areaId;
        }
        area.bounds = TWorldMapArea(united.first,
                                    TWorldMapExtent(united.end.x - united.first.x, united.end.y - united.first.y, 1));
        if (!hasOwnLabel)
            area.labelCoordinate = area.bounds.center();
        const worldmap::TAreaWorldMapAreaData data{areaId, area.name, area.labelCoordinate, 0, Qt::white, 0};
        insert(m_pIndexes->areaIndex, record(TWorldMapArea(area.bounds), data));
        // The label can lie outside the bounds, so the area is also entered at that point to be
        // found by a query around its label.
        insert(m_pIndexes->areaIndex, record(TWorldMapArea(area.labelCoordinate), data));
    }

    for (auto& [subAreaId, subArea] : m_subAreas) {
        if (subArea.labelCoordinate == TWorldMapCoordinate(0, 0, 0))
            subArea.labelCoordinate = subArea.bounds.center();
        const worldmap::TSubAreaWorldMapAreaData data{subAreaId,
                                                      subArea.name,
                                                      subArea.labelCoordinate,
                                                      subArea.bounds,
                                                      subArea.maskFileName,
                                                      subArea.maskSize,
                                                      0,
                                                      Qt::white,
                                                      0};
        insert(m_pIndexes->subAreaIndex, record(TWorldMapArea(subArea.bounds), data));
        // Sub-area labels go into the area index too, so queryAreaLabels returns both kinds of
        // record and a caller has to tell them apart.
        insert(m_pIndexes->areaIndex, record(TWorldMapArea(subArea.labelCoordinate), data));
    }

    buildLocalMinimapTileGrid();
    assignNpcAreas();
}

void TCyclopediaMapStaticDataStorage::buildLocalMinimapTileGrid()
{
    auto& index = m_pIndexes->mapTileIndexes[EMinimapTileType::LocalMinimap];
    // Integer division rounds down to a multiple of 256, so tiles start on fixed positions
    // whatever the bounds are: 1000 / 256 * 256 is 768.
    const int firstX = m_mapBounds.first.x / LOCAL_MINIMAP_TILE_SIDE * LOCAL_MINIMAP_TILE_SIDE;
    const int firstY = m_mapBounds.first.y / LOCAL_MINIMAP_TILE_SIDE * LOCAL_MINIMAP_TILE_SIDE;
    // Bounds as wide as the world's range would make a million tiles; the grid covers at most a
    // square of tiles far larger than any world from the bounds' first corner.
    constexpr int MOST_FIELDS_ACROSS = MAX_LOCAL_MINIMAP_TILES_ACROSS * LOCAL_MINIMAP_TILE_SIDE;
    // The limit counts from the aligned corner: with firstX 768 the grid ends at 8960 at the
    // latest, even if the bounds run to 20000.
    const int endX = std::min(m_mapBounds.end.x, firstX + MOST_FIELDS_ACROSS);
    const int endY = std::min(m_mapBounds.end.y, firstY + MOST_FIELDS_ACROSS);
    if (endX < m_mapBounds.end.x || endY < m_mapBounds.end.y)
        qWarning().noquote() << QStringLiteral("The map asset's bounds from (%1, %2) to (%3, %4) are wider than %5 "
                                               "fields; the local minimap covers (%1, %2) to (%6, %7)")
                                    .arg(m_mapBounds.first.x)
                                    .arg(m_mapBounds.first.y)
                                    .arg(m_mapBounds.end.x)
                                    .arg(m_mapBounds.end.y)
                                    .arg(MOST_FIELDS_ACROSS)
                                    .arg(endX)
                                    .arg(endY);
    for (int x = firstX; x < endX; x += LOCAL_MINIMAP_TILE_SIDE) {
        for (int y = firstY; y < endY; y += LOCAL_MINIMAP_TILE_SIDE) {
            for (int z = 0; z < FLOOR_COUNT; ++z) {
                const TWorldMapCoordinate tile(x, y, z);
                const TWorldMapArea key(tile, TWorldMapExtent(LOCAL_MINIMAP_TILE_SIDE, LOCAL_MINIMAP_TILE_SIDE, 1));
                insert(index,
                       record(key,
                              worldmap::TMinimapTileMapAreaData{tile, LOCAL_MINIMAP_TILE_SCALE,
                                                                QSize(LOCAL_MINIMAP_TILE_SIDE, LOCAL_MINIMAP_TILE_SIDE),
                                                                0}));
            }
        }
    }
    m_mapTileScaleFactors[EMinimapTileType::LocalMinimap].insert(LOCAL_MINIMAP_TILE_SCALE);
}

// Reads all NPC records, sets the parent area on copies and builds a second index from them, which
// then replaces the first. An NPC whose sub-area is unknown gets area 0.
void TCyclopediaMapStaticDataStorage::assignNpcAreas()
{
    worldmap::TWorldMapAreaIndex npcMarkers;
    for (auto [key, data] : worldmap::getAllWorldMapAreasInRTree(m_pIndexes->npcMarkerIndex)) {
        auto& npc = boost::get<worldmap::TNPCMarkerWorldMapAreaData>(data.data);
        npc.areaId = getSubAreaParentAreaId(npc.subAreaId);
        worldmap::insertWorldMapAreaIntoRTree(npcMarkers, key, data);
    }
    m_pIndexes->npcMarkerIndex = std::move(npcMarkers);
}

// Rebuilds the house markers from scratch. The lookup has to be set beforehand: without it, or
// without houses, the index is left empty, and setting the lookup later does not fill it.
void TCyclopediaMapStaticDataStorage::setHouseData(std::shared_ptr<THousesStorage> pHouses)
{
    m_pIndexes->houseMarkerIndex.clear();
    if (!pHouses || !m_staticHouseMapAreaLookup)
        return;
    for (const THouseInformation& house : pHouses->getHouses()) {
        const quint32 houseId = house.getStaticData().m_id;
        const TWorldMapCuboid area = m_staticHouseMapAreaLookup(houseId).m_area;
        const TWorldMapCoordinate& entrance = house.getStaticData().m_entrance;
        // Floors outside the world hold no marker; a damaged area must not loop for long.
        const int firstFloor = std::max(area.first.z, 0);
        const int endFloor = std::min(area.end.z, FLOOR_COUNT);
        for (int floor = firstFloor; floor < endFloor; ++floor) {
            // Each floor of the house gets a marker where the entrance appears from that floor, by
            // the same shift as walkTargetOnViewingFloor: an entrance at (100, 200, 7) is marked
            // on floor 6 at (101, 201, 6).
            const TWorldMapArea field(
                TWorldMapCoordinate(entrance.x + entrance.z - floor, entrance.y + entrance.z - floor, floor));
            insert(m_pIndexes->houseMarkerIndex,
                   record(field, worldmap::THouseMarkerWorldMapAreaData{houseId, quint32(house.getListMarker())}));
        }
    }
}

void TCyclopediaMapStaticDataStorage::setStaticHouseMapAreaLookup(TStaticHouseMapAreaLookup lookup)
{
    m_staticHouseMapAreaLookup = std::move(lookup);
}

// Any change rebuilds the whole index. The signal follows only after the refill, so receivers can
// query the new markers at once; it is also sent when there is no storage.
void TCyclopediaMapStaticDataStorage::rebuildMinimapMarkerIndex()
{
    m_pIndexes->minimapMarkerIndex.clear();
    if (m_pMarkerStorage) {
        for (const auto& pMarker : m_pMarkerStorage->getAllMarkers()) {
            insert(m_pIndexes->minimapMarkerIndex,
                   record(TWorldMapArea(pMarker->coordinate),
                          worldmap::TMinimapMarkerWorldMapAreaData{std::uint8_t(pMarker->icon & 0xffu),
                                                                   pMarker->description}));
        }
    }
    Q_EMIT minimapMarkersChanged();
}

// Joins three indexes in a fixed order: NPCs first, then minimap markers, then houses.
std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::queryPointMarkers(
    const TWorldMapCuboid& cuboid) const
{
    std::vector<TGenericWorldMapAreaData> markers = queryRecords(m_pIndexes->npcMarkerIndex, cuboid);
    for (const auto* pIndex : {&m_pIndexes->minimapMarkerIndex, &m_pIndexes->houseMarkerIndex}) {
        const auto more = queryRecords(*pIndex, cuboid);
        markers.insert(markers.end(), more.begin(), more.end());
    }
    return markers;
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::querySubAreas(
    const TWorldMapCuboid& cuboid) const
{
    return queryRecords(m_pIndexes->subAreaIndex, cuboid);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::queryAreaLabels(
    const TWorldMapCuboid& cuboid) const
{
    return queryRecords(m_pIndexes->areaIndex, cuboid);
}

std::vector<TGenericWorldMapAreaData> TCyclopediaMapStaticDataStorage::queryMapTiles(EMinimapTileType tileType,
                                                                                     const TWorldMapCuboid& cuboid,
                                                                                     int floorCount) const
{
    // Uses find because operator[] would add an empty index even in this const method: constness
    // does not reach through m_pIndexes.
    const auto found = m_pIndexes->mapTileIndexes.find(tileType);
    if (found == m_pIndexes->mapTileIndexes.end())
        return {};
    return queryRecords(found->second, cuboid, floorCount);
}

std::set<float> TCyclopediaMapStaticDataStorage::getMapTileScaleFactors(EMinimapTileType tileType) const
{
    const auto found = m_mapTileScaleFactors.find(tileType);
    return found == m_mapTileScaleFactors.end() ? std::set<float>() : found->second;
}

QString TCyclopediaMapStaticDataStorage::getAreaName(std::uint16_t areaId) const
{
    const auto found = m_areas.find(areaId);
    return found == m_areas.end() ? QString() : found->second.name;
}

QString TCyclopediaMapStaticDataStorage::getSubAreaName(std::uint16_t subAreaId) const
{
    const auto found = m_subAreas.find(subAreaId);
    return found == m_subAreas.end() ? QString() : found->second.name;
}

std::set<std::uint16_t> TCyclopediaMapStaticDataStorage::getSubAreaIdsOfArea(std::uint16_t areaId) const
{
    const auto found = m_areas.find(areaId);
    return found == m_areas.end() ? std::set<std::uint16_t>() : found->second.subAreaIds;
}

// Returns 0 for an unknown sub-area. The parent is filled in by buildAreaIndexes, so the answer is
// meaningful only after that step.
std::uint16_t TCyclopediaMapStaticDataStorage::getSubAreaParentAreaId(std::uint16_t subAreaId) const
{
    const auto found = m_subAreas.find(subAreaId);
    return found == m_subAreas.end() ? 0 : found->second.parentAreaId;
}

std::vector<std::uint16_t> TCyclopediaMapStaticDataStorage::getAreaIds() const
{
    std::vector<std::uint16_t> ids;
    ids.reserve(m_areas.size());
    for (const auto& entry : m_areas)
        ids.push_back(entry.first);
    return ids;
}

std::optional<TStaticAreaRecord> TCyclopediaMapStaticDataStorage::getAreaRecord(std::uint16_t areaId) const
{
    const auto found = m_areas.find(areaId);
    if (found == m_areas.end())
        return std::nullopt;
    return found->second;
}

// Hands out a copy, which keeps the mask as it was at the time of the call; a mask resolved later
// appears only in a new copy.
std::optional<TStaticSubAreaRecord> TCyclopediaMapStaticDataStorage::getSubAreaRecord(std::uint16_t subAreaId) const
{
    const auto found = m_subAreas.find(subAreaId);
    if (found == m_subAreas.end())
        return std::nullopt;
    return found->second;
}

// Tests the rectangle first and then the mask, since a sub-area can have any outline within its
// bounds.
bool TCyclopediaMapStaticDataStorage::isCoordinateInSubArea(std::uint16_t subAreaId,
                                                            const TWorldMapCoordinate& coordinate) const
{
    const auto found = m_subAreas.find(subAreaId);
    if (found == m_subAreas.end())
        return false;
    const TStaticSubAreaRecord& subArea = found->second;
    const TWorldMapCuboid& bounds = subArea.bounds;
    if (coordinate.z != bounds.first.z)
        return false;
    // A coordinate on bounds.end still passes here; the mask's own size decides about it below. A
    // mask 50 pixels wide has columns 0 to 49, so an offset of 50 is outside.
    if (coordinate.x < bounds.first.x || coordinate.x > bounds.end.x || coordinate.y < bounds.first.y
        || coordinate.y > bounds.end.y)
        return false;
    const QPoint inMask(coordinate.x - bounds.first.x, coordinate.y - bounds.first.y);
    // Before its mask has arrived a sub-area has an empty image, whose rectangle contains no
    // point.
    if (!subArea.maskImage.rect().contains(inMask))
        return false;
    return subArea.maskImage.pixel(inMask) == QColor(Qt::white).rgb();
}

void TCyclopediaMapStaticDataStorage::onGameClientMainWindowInitialized()
{
    m_mainWindowInitialized = true;
    publishMaskRequestsOnce();
}

// Published once both the sprite system (with the main window) and the map asset are there,
// whichever came last.
void TCyclopediaMapStaticDataStorage::publishMaskRequestsOnce()
{
    if (!m_mainWindowInitialized || !m_mapLoaded || m_maskRequestsPublished)
        return;
    // Set before the signals, so that a receiver calling back into this class cannot start a
    // second round.
    m_maskRequestsPublished = true;
    for (const auto& entry : worldmap::getAllWorldMapAreasInRTree(m_pIndexes->subAreaIndex)) {
        const auto& subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(entry.second.data);
        if (subArea.maskFileName.isEmpty())
            continue;
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionResolveSprite>(
            std::make_unique<sprites::TAssetSpritesheetIdentifier>(subArea.maskFileName, MASK_SCALE)));
    }
}

// Takes only resolved sprites that belong to a sprite sheet asset and carry a sprite; a null
// action or any other type falls through the checks. The handled signal is emitted in each case,
// whether or not the action was used.
void TCyclopediaMapStaticDataStorage::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    const auto* pResolved = pGameAction && pGameAction->getType() == gameactions::TGameActionSpriteResolved::TYPE_ID
        ? dynamic_cast<const gameactions::TGameActionSpriteResolved*>(pGameAction.get())
        : nullptr;
    const auto* pIdentifier = pResolved
        ? dynamic_cast<const sprites::TAssetSpritesheetIdentifier*>(pResolved->getSpriteIdentifier())
        : nullptr;
    if (pIdentifier != nullptr && pResolved->getSprite())
        storeResolvedMask(pIdentifier->getSpritesheetID(), pResolved->getSprite()->toImage());
    Q_EMIT gameActionHandled(pGameAction);
}

// Finds the sub-area by the mask's file name. Sheets that belong to no sub-area find no match and
// are ignored.
void TCyclopediaMapStaticDataStorage::storeResolvedMask(const QString& fileName, const QImage& image)
{
    for (auto& entry : m_subAreas) {
        TStaticSubAreaRecord& subArea = entry.second;
        if (subArea.maskFileName != fileName)
            continue;
        // Builds a one-bit image from the alpha channel alone, so the colours of the source do not
        // matter.
        QImage mask = image.createAlphaMask(Qt::MonoOnly);
        // Opaque source pixels come out black; the test reads white as inside.
        mask.invertPixels();
        subArea.maskImage = mask;
        return;
    }
}

}  // namespace marok::cyclopedia
