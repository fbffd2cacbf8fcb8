#pragma once

#include "minimap/worldmaparea.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <boost/variant.hpp>

#include <cstdint>
#include <vector>

namespace marok::worldmap {

// The eleven kinds of information that the cyclopedia map and the minimap place on the world.
// The order of the alternatives in TGenericWorldMapAreaData is the kind's number; every
// visitor switches on it.

struct TNPCMarkerWorldMapAreaData
{
    QString name;
    std::uint16_t areaId = 0;  // 0 while the sub-area's parent is unknown
    std::uint16_t subAreaId = 0;
};

struct TSubAreaWorldMapAreaData
{
    std::uint16_t subAreaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    TWorldMapCuboid bounds;  // what the mask image covers
    QString maskFileName;
    QSize maskSize;  // in fields
    // Decorations that the render information sets later.
    std::uint8_t imminentRaidCount = 0;
    QColor color = Qt::white;
    std::uint8_t donationFlag = 0;
};

struct TMapTileMapAreaData
{
    QString fileName;
    float scaleFactor = 0.0f;
    QSize imageSize;  // in pixels
};

struct TMinimapTileMapAreaData
{
    TWorldMapCoordinate tileCoordinate;  // the tile's first field
    float scaleFactor = 0.0f;
    QSize imageSize;
    std::int32_t imageIndex = 0;
};

struct TMinimapMarkerWorldMapAreaData
{
    std::uint8_t icon = 0;
    QString description;
};

struct TAreaWorldMapAreaData
{
    std::uint16_t areaId = 0;
    QString name;
    TWorldMapCoordinate labelCoordinate;
    std::uint8_t imminentRaidCount = 0;
    QColor color = Qt::white;
    std::uint8_t donationFlag = 0;
};

struct TPassageMapAreaData
{
    std::uint8_t selected = 0;
    std::vector<std::uint16_t> reachableSubAreaIds;  // as the server sends them
    TWorldMapCoordinate coordinate;
};

struct TViewpointMapAreaData
{
    std::uint8_t reached = 0;
};

struct TActiveRaidMapAreaData
{
};

struct TPlayerPositionMapAreaData
{
};

struct THouseMarkerWorldMapAreaData
{
    std::uint32_t houseId = 0;
    std::uint32_t status = 0;
};

enum EWorldMapAreaDataKind {
    WORLD_MAP_AREA_DATA_NPC_MARKER = 0,
    WORLD_MAP_AREA_DATA_SUB_AREA = 1,
    WORLD_MAP_AREA_DATA_MAP_TILE = 2,
    WORLD_MAP_AREA_DATA_MINIMAP_TILE = 3,
    WORLD_MAP_AREA_DATA_MINIMAP_MARKER = 4,
    WORLD_MAP_AREA_DATA_AREA = 5,
    WORLD_MAP_AREA_DATA_PASSAGE = 6,
    WORLD_MAP_AREA_DATA_VIEWPOINT = 7,
    WORLD_MAP_AREA_DATA_ACTIVE_RAID = 8,
    WORLD_MAP_AREA_DATA_PLAYER_POSITION = 9,
    WORLD_MAP_AREA_DATA_HOUSE_MARKER = 10,
};

// One piece of map information and the area it covers. Typed access to another kind than the
// record holds throws boost::bad_get.
struct TGenericWorldMapAreaData
{
    using TData = boost::variant<TNPCMarkerWorldMapAreaData, TSubAreaWorldMapAreaData, TMapTileMapAreaData,
                                 TMinimapTileMapAreaData, TMinimapMarkerWorldMapAreaData, TAreaWorldMapAreaData,
                                 TPassageMapAreaData, TViewpointMapAreaData, TActiveRaidMapAreaData,
                                 TPlayerPositionMapAreaData, THouseMarkerWorldMapAreaData>;

    TWorldMapArea area;
    TData data;

    EWorldMapAreaDataKind kind() const { return static_cast<EWorldMapAreaDataKind>(data.which()); }
};

}  // namespace marok::worldmap
