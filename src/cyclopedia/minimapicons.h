#pragma once

#include "minimap/worldmapareadata.h"

#include <optional>

namespace marok::minimap {

// The resource icon images of the map views (ids of the resource sprites manager).
enum EMinimapIconResource : int {
    MINIMAP_ICON_MARKERS = 2,
    MINIMAP_ICON_NPC = 3,
    MINIMAP_ICON_PASSAGE_IDLE = 4,
    MINIMAP_ICON_PASSAGE_SELECTED = 5,
    MINIMAP_ICON_POINT_OF_INTEREST = 6,
    MINIMAP_ICON_RAID = 7,
    MINIMAP_ICON_PLAYER = 8,
    MINIMAP_ICON_HOUSE_STATUS = 9,
};

// Which square of which icon strip draws a point-like record.
struct TMinimapIcon
{
    int resourceId = 0;
    int frame = 0;
};

// The icon a record is drawn with: a selected passage has its own image, a marker and a house
// pick their square by icon number and status. None for the kinds without an icon.
std::optional<TMinimapIcon> minimapIconOf(const worldmap::TGenericWorldMapAreaData& record);
// The icon whose size the record covers on screen for hit tests: the same, but every passage
// counts with the idle image.
std::optional<int> minimapHitIconResourceOf(const worldmap::TGenericWorldMapAreaData& record);

}  // namespace marok::minimap
