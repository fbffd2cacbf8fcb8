/*
 * Maps a map record to its icon image and the square within it, by visiting the variant the record
 * carries. Drawing uses minimapIconOf directly, and the hit test builds on it with one exception
 * for passages.
 */
#include "cyclopedia/minimapicons.h"

#include <algorithm>

namespace marok::minimap {

namespace {

// The exact overloads win over the template at the end, so a record type without its own overload
// gets no icon and still compiles.
struct TMinimapIconVisitor : boost::static_visitor<std::optional<TMinimapIcon>>
{
    std::optional<TMinimapIcon> operator()(const worldmap::TNPCMarkerWorldMapAreaData&) const
    {
        return TMinimapIcon{MINIMAP_ICON_NPC, 0};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::TMinimapMarkerWorldMapAreaData& marker) const
    {
        // The marker's icon number is passed on unchecked as the square.
        return TMinimapIcon{MINIMAP_ICON_MARKERS, marker.icon};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::TPassageMapAreaData& passage) const
    {
        return TMinimapIcon{passage.selected ? MINIMAP_ICON_PASSAGE_SELECTED : MINIMAP_ICON_PASSAGE_IDLE, 0};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::TViewpointMapAreaData&) const
    {
        return TMinimapIcon{MINIMAP_ICON_POINT_OF_INTEREST, 0};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::TActiveRaidMapAreaData&) const
    {
        return TMinimapIcon{MINIMAP_ICON_RAID, 0};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::TPlayerPositionMapAreaData&) const
    {
        return TMinimapIcon{MINIMAP_ICON_PLAYER, 0};
    }
    std::optional<TMinimapIcon> operator()(const worldmap::THouseMarkerWorldMapAreaData& house) const
    {
        // A status beyond the strip's squares draws nothing visible; it never indexes memory.
        return TMinimapIcon{MINIMAP_ICON_HOUSE_STATUS, int(std::min<std::uint32_t>(house.status, 255))};
    }
    template <typename TOther>
    std::optional<TMinimapIcon> operator()(const TOther&) const
    {
        return std::nullopt;
    }
};

}  // namespace

std::optional<TMinimapIcon> minimapIconOf(const worldmap::TGenericWorldMapAreaData& record)
{
    return boost::apply_visitor(TMinimapIconVisitor(), record.data);
}

std::optional<int> minimapHitIconResourceOf(const worldmap::TGenericWorldMapAreaData& record)
{
    // Answered before the lookup, so selecting a passage never changes the image its hit area is
    // measured by.
    if (record.kind() == worldmap::WORLD_MAP_AREA_DATA_PASSAGE)
        return MINIMAP_ICON_PASSAGE_IDLE;
    const std::optional<TMinimapIcon> icon = minimapIconOf(record);
    // Kinds without an icon cannot be hit this way.
    if (!icon)
        return std::nullopt;
    return icon->resourceId;
}

}  // namespace marok::minimap
